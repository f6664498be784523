#include "app/language_choice.h"

#include <cctype>

namespace {

// True when name is lang itself or lang followed by a region, script or
// encoding ("en", "en_GB.UTF-8", "zh-Hans"), whatever the case.
bool names(const std::string& name, const char* lang) {
  if (name.size() < 2) return false;
  for (int i = 0; i < 2; ++i)
    if (std::tolower(static_cast<unsigned char>(name[static_cast<size_t>(i)])) != lang[i]) return false;
  return name.size() == 2 || !std::isalpha(static_cast<unsigned char>(name[2]));
}

// The first entry of a list of preferences that the game speaks, or "".
std::string firstSpoken(const std::vector<std::string>& entries) {
  for (const std::string& e : entries) {
    if (names(e, "zh")) return "zh";
    if (names(e, "en")) return "en";
  }
  return "";
}

}  // namespace

std::string languageOfLocale(const std::string& locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "";
  return names(locale, "zh") ? "zh" : "en";
}

std::string languageFromEnvironment(const std::function<const char*(const char*)>& env) {
  if (const char* list = env("LANGUAGE"); list && *list) {
    std::vector<std::string> entries;
    std::string all = list;
    for (size_t start = 0; start <= all.size();) {
      size_t end = all.find(':', start);
      if (end == std::string::npos) end = all.size();
      entries.push_back(all.substr(start, end - start));
      start = end + 1;
    }
    // Only what the game speaks counts here: "fr:zh_CN" reads Chinese.
    std::string lang = firstSpoken(entries);
    if (!lang.empty()) return lang;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env(name);
    if (!value || !*value) continue;
    std::string lang = languageOfLocale(value);
    return lang.empty() ? "en" : lang;
  }
  return "en";
}

std::string languageFromPreferred(const std::vector<std::string>& locales) {
  std::string lang = firstSpoken(locales);
  return lang.empty() ? "en" : lang;
}
