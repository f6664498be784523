/*
 * Turns the text of a font map into a name-to-path table and answers name queries against it.
 * Parsing adds to the table, so entries from an earlier call stay unless overwritten. A lookup
 * goes from exact keys to a scan comparing bare stems, and an empty string means no match.
 */
#include "engine/backend/sdl/font_map.h"

#include <sstream>

#include "engine/log.h"

namespace eng::sdl {
namespace {
std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::string withoutFolders(const std::string& name) {
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string withoutExtension(const std::string& name) {
  size_t dot = name.find_last_of('.');
  // A dot at the very start is part of the name, so ".ttf" stays whole instead of becoming an
  // empty stem.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}
}  // namespace

void FontMap::parse(const std::string& text, const std::string& origin) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    // Names may hold spaces ("Marker Felt.ttf"), so split at the first '='.
    size_t eq = t.find('=');
    std::string name = eq == std::string::npos ? "" : trim(t.substr(0, eq));
    std::string file = eq == std::string::npos ? "" : trim(t.substr(eq + 1));
    if (name.empty() || file.empty()) {
      log("%s:%d: not a font line (NAME = PATH), skipped", origin.c_str(), number);
      continue;
    }
    files_[name] = file;
  }
}

std::string FontMap::lookup(const std::string& name) const {
  if (name.empty()) return "";
  for (const std::string& key : {name, withoutFolders(name)}) {
    auto it = files_.find(key);
    if (it != files_.end()) return it->second;
  }
  // "Marker Felt" for "Marker Felt.ttf", and the other way round.
  std::string stem = withoutExtension(withoutFolders(name));
  // The map iterates in key order, not file order: with both "Arial.otf" and "Arial.ttf" listed,
  // "Arial" gets the otf entry.
  for (const auto& [key, file] : files_)
    if (withoutExtension(withoutFolders(key)) == stem) return file;
  return "";
}

}  // namespace eng::sdl
