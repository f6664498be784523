// Fonts, line breaking and text on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/font_map.h"
#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/tests/screen_fixture.h"
#include "engine/backend/sdl/text_layout.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/picture.h"
#include "engine/text_catalog.h"
#include "engine/widgets.h"

namespace eng::sdl::testing {
namespace {

using Lines = std::vector<std::string>;

// ---------------------------------------------------------------- the font map

TEST(FontMap, LooksNamesUpAsTheGameWritesThem) {
  FontMap map;
  std::vector<std::string> logs;
  // The sink writes to a local vector by reference, so the old sink has to be put back before the
  // vector goes away.
  LogSink old = setLogSink([&](const std::string& l) { logs.push_back(l); });
  map.parse(
      "# a comment\n"
      "\n"
      "Marker Felt.ttf = /fonts/marker.otf\n"
      "  Arial=/fonts/sans.ttf  \r\n"
      "just a name\n"
      "= /fonts/nameless.ttf\n"
      "Courier = \n"
      "system = /fonts/cjk.ttc\n"
      "Arial = /fonts/sans-later.ttf\n",
      "fonts.map");
  setLogSink(old);
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {
      {"Marker Felt.ttf", "/fonts/marker.otf"},
      {"fonts/Marker Felt.ttf", "/fonts/marker.otf"},  // without its folder
      {"Marker Felt", "/fonts/marker.otf"},            // without its extension
      {"Arial", "/fonts/sans-later.ttf"},              // the later line wins
      {"Arial.ttf", "/fonts/sans-later.ttf"},
      {"Courier", ""},
      {"Helvetica", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(map.lookup(c.name), c.file) << c.name;
  EXPECT_EQ(map.system(), "/fonts/cjk.ttc");
  ASSERT_EQ(logs.size(), 3u);  // the three malformed lines, each by its number
  // Comment and blank lines count towards the number, so the first malformed line is 5 and not 3.
  EXPECT_NE(logs[0].find("fonts.map:5"), std::string::npos) << logs[0];
  EXPECT_NE(logs[1].find("fonts.map:6"), std::string::npos) << logs[1];
  EXPECT_NE(logs[2].find("fonts.map:7"), std::string::npos) << logs[2];
}

// Font lookups against a map on disk. A test that never calls writeMap runs without one.
class FontFiles : public ScreenTest {
 protected:
  void writeMap(const std::string& text) {
    std::filesystem::create_directories(root_ + "/fonts");
    // Opening the stream truncates the file, so a second call replaces the earlier map instead of
    // adding to it.
    std::ofstream(root_ + "/fonts/fonts.map") << text;
  }
};

TEST_F(FontFiles, UnknownAndBrokenNamesFallBackToTheSystemFont) {
  // Only whether the file is there counts when a name is resolved.
  const std::string sans = root_ + "/fonts/sans.ttf";
  std::filesystem::create_directories(root_ + "/fonts");
  std::ofstream(sans) << "a font";
  writeMap("Arial = " + sans + "\nGone = /no/such/font.ttf\n");
  std::vector<std::string> logs;
  LogSink old = setLogSink([&](const std::string& l) { logs.push_back(l); });
  EXPECT_EQ(fontFile("Arial"), sans);
  EXPECT_EQ(fontFile(""), kFallbackSystemFont);  // the map names no system font
  EXPECT_EQ(fontFile("Gone"), kFallbackSystemFont);
  EXPECT_EQ(fontFile("Nobody"), kFallbackSystemFont);
  // The same unknown name is asked for twice on purpose: the count below expects a single log line
  // about it.
  EXPECT_EQ(fontFile("Nobody"), kFallbackSystemFont);
  setLogSink(old);
  size_t aboutNobody = 0, aboutGone = 0;
  for (const std::string& l : logs) {
    // Each comparison adds 1 for a log line that mentions the name and 0 for one that does not.
    aboutNobody += l.find("Nobody") != std::string::npos;
    aboutGone += l.find("/no/such/font.ttf") != std::string::npos;
  }
  EXPECT_EQ(aboutNobody, 1u);
  EXPECT_EQ(aboutGone, 1u);
}

TEST_F(FontFiles, WithoutAMapEveryNameUsesTheSystemFont) {
  EXPECT_EQ(fontFile("Marker Felt.ttf"), kFallbackSystemFont);
  EXPECT_EQ(systemFontFile(), kFallbackSystemFont);
}

TEST_F(FontFiles, EachLanguageDrawsTheSystemFontsTextsInItsOwnFont) {
  const std::string cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  const std::string latin = "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf";
  writeMap("system = " + cjk + "\nsystem[en] = " + latin + "\n");
  // Checked before English is chosen, so the plain system line applies and not the one marked
  // [en].
  EXPECT_EQ(fontFile(""), cjk);
  speak("en", TextCatalogue());
  EXPECT_EQ(fontFile(""), latin);
  EXPECT_EQ(fontFile("system"), latin);
  // A Chinese text shown in English anyway still has its characters.
  TTF_Font* font = fontFor("", "得分", 20);
  ASSERT_NE(font, nullptr);
  // 0x5F97 is the second character of the text, 得 being the first one checked for in the font.
  // fontFor is given the text as well as the name, so it can choose a font that has the
  // characters.
  EXPECT_TRUE(TTF_GlyphIsProvided32(font, 0x5F97));
  EXPECT_GT(measureTextTtf("Score", "", 20).width, 0);
  writeMap("system = " + cjk + "\n");
  // The earlier map has already been used for lookups, so the fonts are closed between rewriting
  // it and asking again.
  closeFonts();
  // The language is still English here; only its line in the map is gone.
  EXPECT_EQ(fontFile(""), cjk) << "no font of its own: the system font";
  setLanguage("zh");
}

// ---------------------------------------------------------------- line breaking

// Every character 10 wide.
float tenEach(const std::string& s) {
  // The loop has no step of its own, because nextCodePoint moves i past one character. "你好" is six
  // bytes but two characters, so it measures 20.
  float w = 0;
  for (size_t i = 0; i < s.size();) {
    nextCodePoint(s, i);
    w += 10;
  }
  return w;
}

TEST(BreakLines, BreaksAtNewlinesAndWhereALineOverflows) {
  // Widths count in tens, one per character. At 25 a line holds two characters: "你好，" would need
  // 30, and since a comma may not start a line, 好 moves down with it. At 40, "我爱a" would fit, but
  // the Latin word is kept whole and goes to the next line.
  struct Case {
    const char* name;
    std::string text;
    // A width of 0 turns wrapping off, leaving only the newlines to break the text.
    float width;
    Lines lines;
  } cases[] = {
      {"newlines only", "one\n\ntwo three", 0, {"one", "", "two three"}},
      {"fits exactly", "abcdef", 60, {"abcdef"}},
      {"between words", "hello big world", 90, {"hello big", "world"}},
      {"spaces do not start a line", "aa   bb", 30, {"aa", "bb"}},
      {"between CJK characters", "你好世界再见", 25, {"你好", "世界", "再见"}},
      {"closing punctuation stays behind", "你好，世界。", 25, {"你", "好，", "世", "界。"}},
      {"latin word inside CJK", "我爱abc", 40, {"我爱", "abc"}},
      {"a word longer than the line", "abcdefghij", 35, {"abc", "def", "ghi", "j"}},
      {"each paragraph on its own", "你好世界\nab", 25, {"你好", "世界", "ab"}},
  };
  for (const Case& c : cases) EXPECT_EQ(breakLines(c.text, c.width, tenEach), c.lines) << c.name;
}

TEST(BreakLines, MalformedUtf8NeitherCrashesNorLosesBytes) {
  // The literal is split because a hex escape takes in every hex digit that follows, and c and d
  // are hex digits. The bytes are a three-byte character missing its last byte, then one that is
  // never valid in UTF-8.
  std::string text =
      "ab\xE4\xBD"
      "cd\xFF";
  // A width of 20 forces breaks among the bad bytes. The text has no spaces or newlines that
  // breaking could drop, so the joined lines must equal it exactly.
  Lines lines = breakLines(text, 20, tenEach);
  std::string joined;
  for (const auto& l : lines) joined += l;
  EXPECT_EQ(joined, text);
}

// ---------------------------------------------------------------- text on screen

// Pixels brighter than the background inside and outside a design rectangle.
struct Ink {
  int inside = 0, outside = 0;
  // The extremes start inverted, so the first inside pixel sets both.
  float minX = 1e9f, maxX = -1e9f;
};

Ink inkAround(const OffscreenCanvas& c, const Rect& box) {
  Ink ink;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      Color4 p = c.pixel(x, y);
      if (p.r + p.g + p.b < 120) continue;
      // Pixel rows run down from the top while design y runs up from the bottom, and the half
      // takes the pixel's centre: pixel (0, 0) becomes (0.5, 959.5). This holds for a canvas of
      // 540 by 960, one pixel to a design point.
      Vec2 d(static_cast<float>(x) + 0.5f, 960 - static_cast<float>(y) - 0.5f);
      if (box.contains(d)) {
        ++ink.inside;
        ink.minX = std::min(ink.minX, d.x);
        ink.maxX = std::max(ink.maxX, d.x);
      } else {
        ++ink.outside;
      }
    }
  return ink;
}

// Serves both TEST_P and TEST_F cases. GetParam may be called only in the TEST_P ones, as the
// others have no parameter.
class TextTest : public ScreenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    std::filesystem::create_directories(root_ + "/fonts");
    std::ofstream(root_ + "/fonts/fonts.map")
        << "Marker Felt.ttf = /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf\n"
        << "system = " << kFallbackSystemFont << "\n";
    // Labels are then measured with the real fonts, which the tests need to compare a label's
    // bounds with its drawn pixels.
    installTextMetrics();
  }
  void TearDown() override {
    // Undone before the base class tears down, in the reverse order of SetUp.
    setTextMeasure(nullptr);
    ScreenTest::TearDown();
  }
};

// Chinese in the system font, in a font without Chinese (the system font
// stands in), and in a font the map does not know.
TEST_P(TextTest, ChineseTextDrawsInsideItsRect) {
  Node* root = scene();
  Label* label = Label::system("你好世界", GetParam(), 40);
  label->setPosition(270, 480);
  root->add(label);
  Rect box = label->worldBounds();
  // Four characters of about 40 make about 160, so 120 leaves room for a font's narrower advances.
  EXPECT_GT(box.size.width, 120);  // four full-width characters at 40 points
  draw();
  Ink ink = inkAround(*canvas_, box);
  EXPECT_GT(ink.inside, 300);
  EXPECT_EQ(ink.outside, 0);
  // The measured size is the drawn size: ink spans most of the label.
  EXPECT_GT(ink.maxX - ink.minX, box.size.width * 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Text, TextTest, ::testing::Values("", "Marker Felt.ttf", "No Such Font"),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and may not
                           // be empty, so "Marker Felt.ttf" becomes "Marker_Felt_ttf" and the
                           // empty name becomes "system".
                           std::string n = info.param;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n.empty() ? std::string("system") : n;
                         });

TEST_F(TextTest, AlignsLinesInsideItsBox) {
  // Two characters at 30 points are about 60 wide, so the ink lies near 70..130, 240..300 or
  // 410..470. Each range holds its own placement and rules out the other two.
  struct Case {
    HAlign h;
    float inkFrom, inkTo;  // where the ink may be, x in the 400-wide box at 70..470
  } cases[] = {{HAlign::Left, 70, 270}, {HAlign::Center, 170, 370}, {HAlign::Right, 270, 470}};
  for (const Case& c : cases) {
    Node* root = scene();
    Label* label = Label::system("左右\n上下", "", 30, Size(400, 200), c.h, VAlign::Center);
    label->setPosition(270, 480);
    root->add(label);
    draw();
    // The label is placed by its centre and the rectangle by its corner: 270 - 200 is 70 and 480 -
    // 100 is 380.
    Ink ink = inkAround(*canvas_, Rect(70, 380, 400, 200));
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GT(ink.inside, 200);
    EXPECT_GE(ink.minX, c.inkFrom) << static_cast<int>(c.h);
    EXPECT_LE(ink.maxX, c.inkTo) << static_cast<int>(c.h);
  }
}

TEST_F(TextTest, LongTextWrapsInsideItsBox) {
  Node* root = scene();
  // Nineteen characters at 30 points run to about 570, nearly three times the width of the box, so
  // one line cannot hold them.
  Text* text = Text::make("这是一段很长的说明文字，放不进一行里面", "", 30);
  text->setArea(Size(200, 300), HAlign::Left, VAlign::Top);
  text->setPosition(270, 480);
  root->add(text);
  draw();
  Ink ink = inkAround(*canvas_, Rect(170, 330, 200, 300));
  EXPECT_GT(ink.inside, 500);
  EXPECT_EQ(ink.outside, 0);
}

TEST_F(TextTest, UnchangedLabelIsRenderedOnceAndRecolouredForFree) {
  Node* root = scene();
  Label* label = Label::system("得分 123", "", 30);
  label->setPosition(270, 480);
  root->add(label);
  // A canvas of its own starts with an empty text cache, so the render counts below are exact.
  OffscreenCanvas canvas(540, 960);
  canvas.drawStage();
  canvas.drawStage();
  EXPECT_EQ(canvas.renderer().texts().renders(), 1u);
  // Colour and opacity are not part of the cache key, so changing them finds the same white image
  // and only tints it differently.
  label->setTextColor(Color4(255, 0, 0, 255));
  label->setOpacity(200);
  canvas.drawStage();
  EXPECT_EQ(canvas.renderer().texts().renders(), 1u);
  int red = 0;
  // The scanned rows are centred on 480, the middle of the canvas, so they cover the label without
  // turning y over.
  for (int y = 440; y < 520; ++y)
    for (int x = 150; x < 390; ++x) {
      Color4 p = canvas.pixel(x, y);
      // Full red at opacity 200 comes to about 200 over a dark background, which clears 150.
      if (p.r > 150 && p.g < 10 && p.b < 10) ++red;
    }
  EXPECT_GT(red, 50);
  // The text is part of the key, so a single changed digit is a miss and costs one more render.
  label->setText("得分 124");
  canvas.drawStage();
  EXPECT_EQ(canvas.renderer().texts().renders(), 2u);
}

TEST_F(TextTest, TextIsSharpAtTheWindowsScale) {
  // The same label on a canvas twice the size: rendered at twice the pixels,
  // not stretched, so it has about four times the ink and crisp edges.
  Node* root = scene();
  Label* label = Label::system("清晰", "", 30);
  label->setPosition(270, 480);
  root->add(label);
  // Returns the pixels that are at least partly lit and sets full to those that are nearly solid
  // white, which tells crisp strokes from blurred ones.
  auto count = [](const OffscreenCanvas& c, int& full) {
    int lit = 0;
    full = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        Color4 p = c.pixel(x, y);
        lit += p.r > 60;
        full += p.r > 240;
      }
    return lit;
  };
  OffscreenCanvas small(540, 960), big(1080, 1920);
  small.drawStage();
  big.drawStage();
  int fullSmall = 0, fullBig = 0;
  int lit1 = count(small, fullSmall), lit2 = count(big, fullBig);
  // Twice the width and twice the height give four times the area; the tolerance allows for soft
  // edges and hinting that differ between sizes.
  EXPECT_NEAR(static_cast<double>(lit2) / lit1, 4.0, 0.8);
  // Stretched text would smear: solid pixels would be rare at the bigger size.
  EXPECT_GT(static_cast<double>(fullBig) / lit2, 0.3);
}

}  // namespace
}  // namespace eng::sdl::testing
