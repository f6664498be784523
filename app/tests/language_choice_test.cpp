/*
 * Pins down which of the two languages, "zh" or "en", is chosen from locale variables, from a
 * phone's ordered locale list and from the --lang option. The first two reduce full locale names
 * to a language and fall back to "en"; the option takes exact codes and reports anything else as
 * an error.
 */
#include "app/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/options.h"

namespace {

// A variable missing from `env` counts as unset, which differs from one present but empty; `what`
// labels the row in a failure.
struct EnvCase {
  const char* what;
  std::map<std::string, std::string> env;
  const char* want;
};

TEST(LanguageChoice, TheLocaleVariablesAsGettextReadsThem) {
  // Order matters inside LANGUAGE: in "fr:en:zh_CN" fr is passed over and en wins before zh_CN is
  // reached, while "fr:de" offers nothing spoken, so LANG decides.
  const EnvCase cases[] = {
      {"nothing set", {}, "en"},
      {"LANG Chinese", {{"LANG", "zh_CN.UTF-8"}}, "zh"},
      {"LANG Taiwanese", {{"LANG", "zh_TW.UTF-8"}}, "zh"},
      {"LANG English", {{"LANG", "en_GB.UTF-8"}}, "en"},
      {"LANG another language", {{"LANG", "de_DE.UTF-8"}}, "en"},
      {"LANG C", {{"LANG", "C.UTF-8"}}, "en"},
      {"a name that only starts like zh", {{"LANG", "zhx"}}, "en"},
      {"LC_MESSAGES over LANG", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, "zh"},
      {"LC_ALL over LC_MESSAGES", {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, "en"},
      {"empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "zh_CN.UTF-8"}}, "zh"},
      {"LANGUAGE over the rest", {{"LANGUAGE", "zh_CN"}, {"LC_ALL", "en_US.UTF-8"}}, "zh"},
      {"LANGUAGE's first spoken entry", {{"LANGUAGE", "fr:en:zh_CN"}, {"LANG", "zh_CN.UTF-8"}}, "en"},
      {"LANGUAGE skips what the game does not speak", {{"LANGUAGE", "fr:zh"}, {"LANG", "en_US.UTF-8"}}, "zh"},
      {"LANGUAGE with nothing spoken defers", {{"LANGUAGE", "fr:de"}, {"LANG", "zh_CN.UTF-8"}}, "zh"},
  };
  for (const EnvCase& c : cases) {
    // Answers like getenv, with null for an unset name; the pointers stay valid because `cases`
    // outlives the call.
    auto env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(languageFromEnvironment(env), c.want) << c.what;
  }
}

TEST(LanguageChoice, APhonesPreferredLocales) {
  EXPECT_EQ(languageFromPreferred({}), "en");
  EXPECT_EQ(languageFromPreferred({"zh_CN", "en"}), "zh");
  EXPECT_EQ(languageFromPreferred({"ja", "zh_TW"}), "zh");
  EXPECT_EQ(languageFromPreferred({"de", "fr"}), "en");
  // The first spoken entry wins, so a later zh does not override en_US.
  EXPECT_EQ(languageFromPreferred({"en_US", "zh"}), "en");
}

TEST(LanguageChoice, LangOptionTakesOnlyTheLanguagesSpoken) {
  for (const char* lang : {"zh", "en"}) {
    Options o;
    std::string error;
    ASSERT_TRUE(parseOptions({"--lang", lang}, o, error)) << error;
    EXPECT_EQ(o.language, lang);
  }
  // Matching is exact: case counts, and zh_CN is refused here although the locale variables accept
  // it.
  for (const char* bad : {"fr", "EN", "zh_CN"}) {
    Options o;
    std::string error;
    EXPECT_FALSE(parseOptions({"--lang", bad}, o, error)) << bad;
    EXPECT_NE(error.find("--lang"), std::string::npos);
  }
  Options o;
  std::string error;
  // The option as last argument, with no value after it, must fail too.
  EXPECT_FALSE(parseOptions({"--lang"}, o, error));
}

}  // namespace
