/*
 * Follows a text from the bytes of a compiled catalogue to its translation: parsing, lookup with
 * and without a context, then the plain and format translations the engine hands out. moFile
 * builds catalogues in memory, so only the last two tests go through setLanguage to a catalogue on
 * disk. The language and the asset root are shared by the whole process: the fixture sets the
 * language back after each of its tests, and the test that moves the asset root restores it
 * itself.
 */
#include "engine/text_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/files.h"

namespace {

// A compiled catalogue as msgfmt writes one: header, two tables of (length,
// offset), the texts with their NULs. `big` writes it big-endian.
std::string moFile(const std::vector<std::pair<std::string, std::string>>& entries, bool big = false) {
  std::string out;
  auto put = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(big ? (v >> (24 - 8 * i)) & 0xff : (v >> (8 * i)) & 0xff);
  };
  const uint32_t n = static_cast<uint32_t>(entries.size());
  // The header is seven 4-byte fields, so the first table starts at byte 28, and each table takes
  // 8 bytes an entry. With two entries the tables start at 28 and 44 and the texts at 60.
  const uint32_t sources = 28, translations = sources + 8 * n;
  uint32_t at = translations + 8 * n;
  put(0x950412de);
  put(0);
  put(n);
  put(sources);
  put(translations);
  put(0);
  put(0);
  std::string texts;
  std::vector<std::pair<uint32_t, uint32_t>> src, dst;
  for (auto& [s, t] : entries) {
    // The offset is taken before the text is appended, and the length leaves out the closing NUL.
    // With two entries, "得分" is (6, 60) and the next source starts at 67.
    src.emplace_back(static_cast<uint32_t>(s.size()), at + static_cast<uint32_t>(texts.size()));
    texts += s + '\0';
  }
  for (auto& [s, t] : entries) {
    dst.emplace_back(static_cast<uint32_t>(t.size()), at + static_cast<uint32_t>(texts.size()));
    texts += t + '\0';
  }
  // Sources, translations, texts: the offsets above were worked out for this order. Entries stay
  // in the order given, not sorted.
  for (auto [l, o] : src) put(l), put(o);
  for (auto [l, o] : dst) put(l), put(o);
  return out + texts;
}

// EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
eng::TextCatalogue catalogue(const std::vector<std::pair<std::string, std::string>>& entries) {
  eng::TextCatalogue c;
  std::string error;
  EXPECT_TRUE(c.parse(moFile(entries), error)) << error;
  return c;
}

// Every test leaves the process speaking Chinese, as the other tests expect.
class Texts : public ::testing::Test {
 protected:
  void TearDown() override { eng::setLanguage("zh"); }
};

TEST_F(Texts, FindsTextsInBothByteOrdersWithAndWithoutContext) {
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"", "Content-Type: text/plain; charset=UTF-8\n"},
      {"得分", "Score"},
      {std::string("switch") + '\x04' + "关", "Off"},
      {"关", "Level"}};
  for (bool big : {false, true}) {
    eng::TextCatalogue c;
    std::string error;
    ASSERT_TRUE(c.parse(moFile(entries, big), error)) << error;
    EXPECT_EQ(c.size(), 3u) << "the header is no text";
    ASSERT_NE(c.find("得分"), nullptr);
    EXPECT_EQ(*c.find("得分"), "Score");
    EXPECT_EQ(*c.find("关"), "Level");
    // A context is stored in the source text itself, before a \x04 byte, so the two entries for
    // "关" don't collide.
    EXPECT_EQ(*c.find("关", "switch"), "Off");
    EXPECT_EQ(c.find("开"), nullptr);
  }
}

TEST_F(Texts, DamagedCataloguesAreRefusedWhole) {
  const std::string good = moFile({{"得分", "Score"}, {"目标", "Goal"}});
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a catalogue", std::string(64, 'x')},
      {"header cut short", good.substr(0, 12)},
      {"texts cut off", good.substr(0, good.size() - 3)},
      {"a count larger than the file", [&] {
         std::string b = good;
         // The count becomes 0x7fffffff. Eight times that wraps to 0xfffffff8 in 32 bits, so a
         // table end reckoned that way would be 20, inside the file.
         b[8] = '\xff', b[9] = '\xff', b[10] = '\xff', b[11] = '\x7f';
         return b;
       }()},
      {"an offset past the end", [&] {
         std::string b = good;
         // The first source's length is at byte 28 and its offset at 32, which becomes 0xfffffff0
         // in a file of 85 bytes.
         b[28 + 4] = '\xf0', b[28 + 5] = '\xff', b[28 + 6] = '\xff', b[28 + 7] = '\xff';
         return b;
       }()},
      {"an unknown revision", [&] {
         std::string b = good;
         // The revision is in bytes 4 to 7, its major part in the upper half: this makes it
         // 0x00050000, major revision 5.
         b[6] = 5;
         return b;
       }()},
  };
  for (const Case& c : cases) {
    eng::TextCatalogue cat;
    std::string error;
    EXPECT_FALSE(cat.parse(c.bytes, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(cat.size(), 0u) << c.name;
  }
}

TEST_F(Texts, TranslatesInTheLanguageSpokenOnly) {
  eng::speak("en", catalogue({{"得分", "Score"}, {std::string("switch") + '\x04' + "关", "Off"}}));
  EXPECT_EQ(eng::tr("得分"), "Score");
  EXPECT_EQ(eng::tr("switch", "关"), "Off");
  EXPECT_EQ(eng::tr("关"), "关") << "no context, no such text";
  EXPECT_EQ(eng::tr("123"), "123");
  eng::setLanguage("zh");
  EXPECT_TRUE(eng::speaksSourceLanguage());
  EXPECT_EQ(eng::tr("得分"), "得分");
}

TEST_F(Texts, AFormatIsTranslatedOnlyWithTheSameConversions) {
  eng::speak("en", catalogue({{"剩余%d颗星星,奖励:%d", "%d stars left, bonus: %d"},
                              {"消除%d颗星星,得分:%d", "%s stars cleared"},
                              {"用时%d秒", "%d%% done in %d s"}}));
  // Both sides list "dd", so the translation is used. The next two pairs compare "dd" with "s" and
  // "d" with "dd"; there the source comes back, since printf would read values of the wrong type
  // or ones never passed.
  EXPECT_STREQ(eng::trFormat("剩余%d颗星星,奖励:%d"), "%d stars left, bonus: %d");
  EXPECT_STREQ(eng::trFormat("消除%d颗星星,得分:%d"), "消除%d颗星星,得分:%d") << "a %s for an int";
  EXPECT_STREQ(eng::trFormat("用时%d秒"), "用时%d秒") << "one value more";
  EXPECT_STREQ(eng::trFormat("没有的"), "没有的");
}

// Flags, width, precision and length modifiers drop out, so "%lld" gives "d". A "*" is listed
// because it takes an int of its own.
TEST(FormatConversions, ListsTheValuesAFormatTakes) {
  const std::pair<const char*, const char*> cases[] = {
      {"no values", ""},          {"%d and %d", "dd"},     {"100%% of %s", "s"},
      {"%-3d|%05.2f|%lld", "dfd"}, {"%*d", "*d"},          {"%", ""},
      {"%%%d%%", "d"},            {"%s %d", "sd"},
  };
  for (auto [format, want] : cases) EXPECT_EQ(eng::formatConversions(format), want) << format;
}

// Being outside ASCII is not enough: "×" and "·" take several bytes and still count as Latin.
TEST(HoldsCjk, TellsChineseFromLatinText) {
  const std::pair<const char*, bool> cases[] = {
      {"Score", false},           {"", false},          {"5×5  Choose · a level", false},
      {"得分", true},             {"Level 关", true},   {"OK！", true} /* a full-width mark */,
      {"「Tip」", true},          {"\xe3\x81\x82", true} /* kana */,
      {"\xf0\xa0\x80\x80", true} /* beyond the first plane */, {"\xe4\xb8", false} /* cut short */,
  };
  for (auto [text, want] : cases) EXPECT_EQ(eng::holdsCjk(text), want) << text;
}

TEST_F(Texts, TheLanguagesPicturesComeFirstAndTheSharedOnesAfter) {
  namespace fs = std::filesystem;
  const std::string old = eng::assetRoot();
  const fs::path root = fs::temp_directory_path() / ("text-catalog-test-" + std::to_string(::getpid()));
  fs::create_directories(root / "lang/en/ui");
  fs::create_directories(root / "ui");
  for (const fs::path& p : {root / "ui/ok.png", root / "ui/plain.png", root / "lang/en/ui/ok.png"}) std::ofstream(p) << "x";
  // The temporary stream closes at the end of this statement, so the catalogue is complete on disk
  // before setLanguage reads it.
  std::ofstream(root / "lang/en/texts.mo", std::ios::binary) << moFile({{"确定", "OK"}});
  eng::setAssetRoot(root.string());

  EXPECT_EQ(eng::assetPath("ui/ok.png"), (root / "ui/ok.png").string()) << "Chinese";
  ASSERT_TRUE(eng::setLanguage("en"));
  EXPECT_EQ(eng::tr("确定"), "OK");
  EXPECT_EQ(eng::assetPath("ui/ok.png"), (root / "lang/en/ui/ok.png").string());
  EXPECT_EQ(eng::assetPath("ui/plain.png"), (root / "ui/plain.png").string()) << "no words in it: shared";
  EXPECT_FALSE(eng::setLanguage("fr")) << "no catalogue";
  EXPECT_EQ(eng::language(), "en") << "a refused language changes nothing";
  EXPECT_FALSE(eng::setLanguage("../en"));
  // The source language needs no catalogue: nothing was written for "zh" under this root.
  ASSERT_TRUE(eng::setLanguage("zh"));
  EXPECT_EQ(eng::assetPath("ui/ok.png"), (root / "ui/ok.png").string());

  eng::setAssetRoot(old);
  fs::remove_all(root);
}

// Needs the usual asset root, and fails if these entries of the real catalogue are reworded.
TEST_F(Texts, TheShippedEnglishCatalogueLoads) {
  ASSERT_TRUE(eng::setLanguage("en"));
  EXPECT_EQ(eng::tr("得分"), "Score");
  EXPECT_EQ(eng::tr("switch", "关"), "Off");
  EXPECT_STREQ(eng::trFormat("剩余%d颗星星,奖励:%d"), "%d stars left, bonus: %d");
}

}  // namespace
