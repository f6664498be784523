/*
 * Parses JSON text and reads values out of it with checks on kind and range. The text passes a
 * nesting count before the parser sees it, and parse errors come back as nothing plus an optional
 * message. The number readers answer false on a bad value and then leave out untouched.
 */
#include "engine/json.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace eng {
namespace {
// Deeper than any layout; refused so that nothing recursive meets a hostile file.
constexpr int kMaxDepth = 200;

// How deep arrays and objects nest, strings skipped: one pass, far cheaper than
// asking the parser at every value.
int nesting(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // "[[1],[2]]" gives 2, since depth falls back to 1 between the inner arrays.
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}
}  // namespace

std::optional<Json> parseJson(const std::string& text, std::string* error) {
  if (nesting(text) > kMaxDepth) {
    if (error) *error = "malformed JSON: nested deeper than " + std::to_string(kMaxDepth);
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    if (error) {
      // "[json.exception.parse_error.101] parse error at line 1, column 9: ..." without its tag.
      std::string what = e.what();
      size_t tag = what.find("] ");
      *error = "malformed JSON at offset " + std::to_string(e.byte) + ": " +
               (tag == std::string::npos ? what : what.substr(tag + 2));
    }
  } catch (const Json::exception& e) {
    if (error) *error = std::string("malformed JSON: ") + e.what();
  }
  return std::nullopt;
}

const Json& member(const Json& j, const char* key) {
  // Static, so the returned reference stays valid and lookups can be chained: a missing outer
  // member simply gives null for the inner one too.
  static const Json null;
  if (!j.is_object()) return null;
  auto it = j.find(key);
  return it == j.end() ? null : *it;
}

std::string stringMember(const Json& j, const char* key, const std::string& def) {
  const Json& v = member(j, key);
  return v.is_string() ? v.get_ref<const std::string&>() : def;
}

bool toDouble(const Json& v, double& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  if (!std::isfinite(d)) return false;
  out = d;
  return true;
}

bool toFloat(const Json& v, float& out) {
  double d = 0;
  // Compared as a double before the cast: 1e39 is finite as a double but beyond FLT_MAX.
  if (!toDouble(v, d) || std::fabs(d) > FLT_MAX) return false;
  out = static_cast<float>(d);
  return true;
}

bool toInt(const Json& v, int& out) {
  if (v.is_number_integer()) {
    // Read as unsigned first, because a value above the int64_t range could turn negative and pass
    // the check below.
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(INT_MAX)) return false;
      out = static_cast<int>(u);
      return true;
    }
    auto n = v.get<std::int64_t>();
    if (n < INT_MIN || n > INT_MAX) return false;
    out = static_cast<int>(n);
    return true;
  }
  double d = 0;
  // Whole numbers written as fractions or with exponents pass, such as 3.0 or 1e3; 2.5 is refused.
  if (!toDouble(v, d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX) return false;
  out = static_cast<int>(d);
  return true;
}

}  // namespace eng
