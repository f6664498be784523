#pragma once
// Reading one of the main game's XML data files: the whole text, parsed, and
// its first element handed on.
#include <functional>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

namespace mallow {

// Parses the text and calls parse with the document's first element, whatever
// its name. Text that is not XML or holds no element logs one line and returns
// false without calling parse.
bool parseXmlText(const std::string& xml, const char* what,
                  const std::function<bool(const tinyxml2::XMLElement*)>& parse);

// Reads the asset and does the same; an unreadable file leaves parse uncalled.
bool parseXmlAsset(const char* path, const std::function<bool(const tinyxml2::XMLElement*)>& parse);

// Decimal conversion of a stored value: leading white space, optional sign, the
// digits that follow; the rest is ignored and no digits give 0. Values beyond
// the range of int are clamped.
int decimalInt(const char* text);

}  // namespace mallow
