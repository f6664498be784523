#pragma once
// Which language the game speaks: Chinese for a Chinese locale, English for
// any other. --lang overrides for one run; the choice is never stored, so the
// next run follows the locale again.
#include <functional>
#include <string>
#include <vector>

// "zh" for a locale or language name starting with zh ("zh_CN.UTF-8",
// "zh-Hant"), "en" for any other name, "" for none ("", "C", "POSIX": they
// name no language).
std::string languageOfLocale(const std::string& locale);

// The desktop's choice, as gettext reads it: the first zh or en entry of
// LANGUAGE's list, else the first of LC_ALL, LC_MESSAGES and LANG that is set;
// English when nothing names a language. env reads a variable (null when unset).
std::string languageFromEnvironment(const std::function<const char*(const char*)>& env);

// A phone's choice from its preferred locales, most preferred first ("fr",
// "zh_CN"): the first Chinese or English one, else English.
std::string languageFromPreferred(const std::vector<std::string>& locales);
