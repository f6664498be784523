#pragma once
// Our layout and particle files are JSON, read with nlohmann's library (Debian's
// nlohmann-json3-dev). Malformed text is refused whole with a message naming
// where; numbers reach the engine only through the checked conversions below,
// so a NaN or a 1e30 from a file is refused, never converted. Only the readers
// include the library's full header (<nlohmann/json.hpp>).
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace eng {

using Json = nlohmann::json;

// The document, or nothing with *error naming the offset, line and column.
std::optional<Json> parseJson(const std::string& text, std::string* error = nullptr);

// A member of an object: a shared null when absent or when j is not an object.
const Json& member(const Json& j, const char* key);
// A string member, or def when absent or not a string.
std::string stringMember(const Json& j, const char* key, const std::string& def = "");

// False when v is not a number or does not fit: a float must be finite and
// within float range, an int a whole number within int range.
bool toFloat(const Json& v, float& out);
bool toDouble(const Json& v, double& out);
bool toInt(const Json& v, int& out);

}  // namespace eng
