/*
 * Turns XML text or an asset into a root element for a caller's parse function, and converts
 * attribute text to int. The asset path reads the file and then goes through the text path, so
 * both report faults alike.
 */
#include "mallow/game/mallow_xml_file.h"

#include <tinyxml2.h>

#include <cctype>
#include <climits>

#include "engine/files.h"
#include "engine/log.h"

namespace mallow {

bool parseXmlText(const std::string& xml, const char* what,
                  const std::function<bool(const tinyxml2::XMLElement*)>& parse) {
  tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
  // The files are read again each time the hall is built: the same fault in
  // the same file is said once a run.
  if (doc.Parse(xml.c_str()) != tinyxml2::XML_SUCCESS) {
    const std::string error = doc.ErrorStr();
    // The error text is part of the key, so a different fault in the same file is still logged.
    if (eng::firstReport("unreadable XML", std::string(what) + "\n" + error)) {
      eng::log("%s is not readable XML: %s", what, error.c_str());
    }
    return false;
  }
  const tinyxml2::XMLElement* root = doc.FirstChildElement();
  if (!root) {
    if (eng::firstReport("empty XML", what)) eng::log("%s holds no element", what);
    return false;
  }
  // The element belongs to doc, which is destroyed on return, so parse must copy whatever it
  // keeps.
  return parse(root);
}

bool parseXmlAsset(const char* path, const std::function<bool(const tinyxml2::XMLElement*)>& parse) {
  std::optional<std::string> text = eng::readAsset(path);
  if (!text) return false;  // readAsset has logged the missing file
  return parseXmlText(*text, path, parse);
}

int decimalInt(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  long long value = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    value = value * 10 + (*p++ - '0');
    // Capping at 2147483648 on each digit keeps long input from overflowing, yet leaves room for
    // "-2147483648" to come out exactly as INT_MIN.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace mallow
