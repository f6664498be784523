// Every screen in both languages. From each game's entry screen (and the hub)
// every touch target is tapped, and every target of the screen that opens, on
// a fresh store: each screen reached shows no Chinese in English, and no
// English text overflows the box, button or picture it is drawn in where the
// Chinese text fits (measured with the fonts the window draws with). A monkey
// then plays each game in English, failing on any Chinese shown.
//
//   STAR_SCREEN_SHOTS=DIR every_screen_language_tests   also writes each screen it reaches
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/game_screens.h"
#include "app/screens.h"
#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/files.h"
#include "engine/invariants.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/layout.h"
#include "engine/menu.h"
#include "engine/picture.h"
#include "engine/script.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/text_catalog.h"
#include "engine/widgets.h"

namespace {

// Taps followed from an entry screen: at most this many in a row.
constexpr size_t kDepth = 2;
constexpr double kSettle = 1.5;  // virtual seconds after each tap: fades and popups are in

// What can be tapped, in drawing order; the back key comes after them.
std::vector<eng::Node*> targets(eng::Node* root) {
  std::vector<eng::Node*> out;
  auto walk = [&](auto&& self, eng::Node* n) -> void {
    if (!n->visible()) return;
    if (dynamic_cast<eng::Button*>(n) || dynamic_cast<eng::MenuItem*>(n)) {
      eng::Rect b = n->worldBounds();
      if (b.midX() >= 0 && b.midX() <= 540 && b.midY() >= 0 && b.midY() <= 960) out.push_back(n);
    }
    for (auto& c : n->children()) self(self, c.get());
  };
  walk(walk, root);
  return out;
}

std::string pathOf(const eng::Node* n) {
  std::string p;
  for (; n; n = n->parent()) p = (n->name().empty() ? n->className() : n->name()) + (p.empty() ? "" : "/" + p);
  return p;
}

struct Shown {
  std::string text, font;
  float size = 0;
};

// The system-font text a node draws, if any.
bool systemText(eng::Node* n, Shown& out) {
  if (auto* l = dynamic_cast<eng::Label*>(n); l && !l->isCharMap()) {
    out = {l->text(), l->font(), l->fontSize()};
  } else if (auto* t = dynamic_cast<eng::Text*>(n)) {
    out = {t->text(), t->font(), t->fontSize()};
  } else if (auto* b = dynamic_cast<eng::Button*>(n)) {
    out = {b->title(), b->titleFont(), b->titleSize()};
  } else {
    return false;
  }
  return !out.text.empty();
}

// How far in from the edge of a popup's panel picture its frame reaches (the
// shadow round the panel and its border), in layout points.
constexpr float kPanelFrame = 32;

// Texts too big for their place: "path: what". A text must fit its own box
// (a label or layout text with a fixed area), a button its title, and a text
// drawn on a picture must stay on it.
void overflows(eng::Node* n, std::set<std::string>& out) {
  if (!n->visible()) return;
  Shown s;
  if (systemText(n, s)) {
    eng::Size room = n->size();
    eng::Size need = eng::measureText(s.text, s.font, s.size);
    // A text in a box of its own breaks its lines at the box's width.
    bool boxed = !dynamic_cast<eng::Button*>(n) && (std::abs(need.width - room.width) > 1 || std::abs(need.height - room.height) > 1);
    if (boxed) {
      eng::Size broken = eng::sdl::measureBoxedTextTtf(s.text, s.font, s.size, room.width);
      // Lines written whole and broken by the box read badly, even where they fit.
      if (broken.height > need.height + 1)
        out.insert(pathOf(n) + ": \"" + s.text + "\" breaks lines written whole, at " +
                   std::to_string(int(room.width)) + " wide");
      need = broken;
    }
    // Below the last line a font keeps blank room for descenders and leading:
    // a text that much taller than its box shows nothing outside it.
    if (need.width > room.width + 1 || (boxed && need.height > room.height * 1.05f + 1)) {
      out.insert(pathOf(n) + ": \"" + s.text + "\" needs " + std::to_string(int(need.width)) + " x " +
                 std::to_string(int(need.height)) + ", has " + std::to_string(int(room.width)) + " x " +
                 std::to_string(int(room.height)));
    }
    eng::Node* p = n->parent();
    if (p && !dynamic_cast<eng::Button*>(n) && (!p->shownPicture().empty() || dynamic_cast<eng::Button*>(p))) {
      eng::Rect in = n->worldBounds(), on = p->worldBounds();
      if (in.minX() < on.minX() - 2 || in.maxX() > on.maxX() + 2)
        out.insert(pathOf(n) + ": \"" + s.text + "\" runs off its picture " + p->shownPicture());
      // A popup's panel has a frame round its edge: a text on it keeps clear of the frame.
      else if (on.size.width >= 300 && (in.minX() < on.minX() + kPanelFrame || in.maxX() > on.maxX() - kPanelFrame))
        out.insert(pathOf(n) + ": \"" + s.text + "\" touches the frame of its panel " + p->shownPicture());
    }
    // Nor may it run into what stands beside it: a picture or text next to
    // it (one it lies wholly on is its backdrop).
    if (p && !dynamic_cast<eng::Button*>(n)) {
      eng::Rect in = n->worldBounds();
      // A line's box holds room above and below the letters; only the letters count.
      const float inset = in.size.height * 0.15f;
      in = eng::Rect(in.minX() + 2, in.minY() + inset, in.size.width - 4, in.size.height - 2 * inset);
      for (auto& c : p->children()) {
        eng::Node* o = c.get();
        if (o == n || !o->visible() || (o->shownPicture().empty() && o->shownText().empty())) continue;
        eng::Rect by = o->worldBounds();
        bool backdrop = by.minX() <= in.minX() && by.maxX() >= in.maxX() && by.minY() <= in.minY() && by.maxY() >= in.maxY();
        if (!backdrop && in.size.width > 0 && in.size.height > 0 && in.intersects(by))
          out.insert(pathOf(n) + ": \"" + s.text + "\" runs into " + pathOf(o));
        else if (backdrop && !o->shownPicture().empty() && by.size.width >= 300 &&
                 (in.minX() < by.minX() + kPanelFrame || in.maxX() > by.maxX() - kPanelFrame))
          out.insert(pathOf(n) + ": \"" + s.text + "\" touches the frame of its panel " + pathOf(o));
      }
    }
  }
  for (auto& c : n->children()) overflows(c.get(), out);
}

// What a screen shows, to tell screens apart: its visible pictures and texts.
std::string looks(eng::Node* n) {
  if (!n->visible()) return "";
  std::string out = n->shownPicture() + "|" + n->shownText() + ";";
  for (auto& c : n->children()) out += looks(c.get());
  return out;
}

struct Seen {
  std::map<std::string, std::set<std::string>> overflows;  // by the taps that led there
  std::vector<std::string> chinese;                        // Chinese shown in English
  int screens = 0;
  std::set<std::string> looks;  // of the screens written for STAR_SCREEN_SHOTS
};

// Every screen within kDepth taps of the entry, on a fresh store each time.
Seen explore(const std::string& entry, const std::string& language) {
  Seen seen;
  EXPECT_TRUE(eng::setLanguage(language));
  std::vector<std::vector<size_t>> queue{{}};
  while (!queue.empty()) {
    std::vector<size_t> path = queue.back();
    queue.pop_back();
    eng::Harness h;
    h.run(screens::make(entry));
    h.advance(kSettle);
    std::string key = entry;
    bool reached = true;
    for (size_t i : path) {
      std::vector<eng::Node*> can = targets(eng::Stage::get().scene());
      if (i > can.size()) {
        reached = false;
        break;
      }
      if (i == can.size()) {
        key += " > back";
        h.back();
      } else {
        key += " > " + pathOf(can[i]);
        eng::Rect b = can[i]->worldBounds();
        h.tap(eng::Vec2(b.midX(), b.midY()));
      }
      h.advance(kSettle);
    }
    if (!reached || !eng::Stage::get().scene()) continue;
    ++seen.screens;
    // STAR_SCREEN_SHOTS=DIR writes each different screen once, to look at.
    if (const char* dir = std::getenv("STAR_SCREEN_SHOTS"); dir && *dir) {
      if (seen.looks.insert(looks(eng::Stage::get().scene())).second) {
        std::string name = entry + "-" + language + "-" + std::to_string(seen.looks.size()) + ".png";
        eng::sdl::saveScreenshot(std::string(dir) + "/" + name);
        std::FILE* index = std::fopen((std::string(dir) + "/index.txt").c_str(), "a");
        if (index) std::fprintf(index, "%s %s\n", name.c_str(), key.c_str()), std::fclose(index);
      }
    }
    overflows(eng::Stage::get().scene(), seen.overflows[key]);
    for (const std::string& problem : eng::checkInvariants())
      if (problem.find("Chinese shown") != std::string::npos) seen.chinese.push_back(key + ": " + problem);
    if (path.size() < kDepth) {
      size_t n = targets(eng::Stage::get().scene()).size();
      for (size_t i = 0; i <= n; ++i) {
        std::vector<size_t> next = path;
        next.push_back(i);
        queue.push_back(next);
      }
    }
  }
  eng::setLanguage("zh");
  return seen;
}

class EveryScreen : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    registerGameScreens();
    // The window's fonts, so widths are the drawn ones.
    eng::sdl::installTextMetrics();
  }
  static void TearDownTestSuite() {
    eng::setTextMeasure(nullptr);
    eng::setLanguage("zh");
  }
};

TEST_P(EveryScreen, EnglishShowsNoChineseAndFitsWhereChineseFits) {
  const Seen zh = explore(GetParam(), "zh");
  const Seen en = explore(GetParam(), "en");
  EXPECT_EQ(en.screens, zh.screens) << "the same taps reach the same screens";
  EXPECT_GT(en.screens, 3);
  EXPECT_TRUE(zh.chinese.empty());
  // Each fault once, with the first taps that showed it.
  std::map<std::string, std::string> faults;
  for (const std::string& c : en.chinese) faults.emplace(c.substr(c.find(": ") + 2), c.substr(0, c.find(": ")));
  for (const auto& [key, over] : en.overflows) {
    auto it = zh.overflows.find(key);
    std::set<std::string> chinese;
    if (it != zh.overflows.end())
      for (const std::string& o : it->second) chinese.insert(o.substr(0, o.find(": ")));
    for (const std::string& o : over)
      if (!chinese.count(o.substr(0, o.find(": ")))) faults.emplace(o, key);
  }
  for (const auto& [fault, key] : faults) ADD_FAILURE() << fault << "\n  (reached by: " << key << ")";
}

INSTANTIATE_TEST_SUITE_P(Games, EveryScreen,
                         ::testing::Values(screens::kHub, screens::kMallowGame, screens::kStarHall,
                                           screens::kSuduHall, screens::kElsfkHall, screens::kFlowEntry),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });

TEST_P(EveryScreen, AMonkeyInEnglishSeesNoChinese) {
  ASSERT_TRUE(eng::setLanguage("en"));
  eng::Harness h;
  const std::string entry = GetParam();
  h.run(screens::make(entry));
  EXPECT_TRUE(eng::runMonkey(7, 400, h, [&] { screens::open(entry); }));
  eng::setLanguage("zh");
}

// Every layout file as it loads in each language, popups no walk reaches
// included: the same checks as for the screens.
void showAll(eng::Node* n) {
  n->setVisible(true);
  for (auto& c : n->children()) showAll(c.get());
}

TEST(EveryLayout, EnglishShowsNoChineseAndFitsWhereChineseFits) {
  eng::sdl::installTextMetrics();
  namespace fs = std::filesystem;
  const fs::path root = eng::assetRoot();
  std::vector<std::string> layouts;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it->path().filename() == "lang") it.disable_recursion_pending();
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".csb" || ext == ".ExportJson"))
      layouts.push_back(fs::relative(it->path(), root).string());
  }
  std::sort(layouts.begin(), layouts.end());
  ASSERT_GT(layouts.size(), 20u);
  std::map<std::string, std::set<std::string>> zh;
  for (const char* language : {"zh", "en"}) {
    ASSERT_TRUE(eng::setLanguage(language));
    for (const std::string& file : layouts) {
      eng::Harness h;
      auto* scene = eng::Scene::make();
      eng::Node* layout = eng::loadLayout(file);
      ASSERT_NE(layout, nullptr) << file;
      // A layout keeps its popups hidden until play shows them: show them all.
      showAll(layout);
      scene->add(layout, 0);
      h.run(scene);
      std::set<std::string> over;
      overflows(scene, over);
      if (std::string(language) == "zh") {
        for (const std::string& o : over) zh[file].insert(o.substr(0, o.find(": ")));
        continue;
      }
      for (const std::string& o : over)
        if (!zh[file].count(o.substr(0, o.find(": ")))) ADD_FAILURE() << file << "\n  " << o;
      for (const std::string& problem : eng::checkInvariants())
        if (problem.find("Chinese shown") != std::string::npos) ADD_FAILURE() << file << ": " << problem;
    }
  }
  eng::setLanguage("zh");
  eng::setTextMeasure(nullptr);
}

// A text of each game, as each language shows it.
TEST(ShownLanguage, EachGameShowsItsTextsInTheLanguageSpoken) {
  registerGameScreens();
  const struct {
    const char* entry;
    std::vector<const char*> taps;
    const char* node;
    const char* zh;
    const char* en;
  } cases[] = {
      {screens::kHub, {}, "jieshao_rules", "· 左右拖动方块，让它滑进空位", "· Slide a block sideways into a gap"},
      {screens::kSuduHall, {"Button_1"}, "Text_1", "四宫数独", "4 × 4 Sudoku"},
      {screens::kElsfkHall, {"jingdian"}, "NowP_title", "得分", "Score"},
      {screens::kFlowEntry, {"size_0"}, "Text_1", "5×5  选择关卡", "5×5  Levels"},
  };
  for (const auto& c : cases) {
    for (const char* language : {"zh", "en"}) {
      ASSERT_TRUE(eng::setLanguage(language));
      eng::Harness h;
      h.run(screens::make(c.entry));
      h.advance(kSettle);
      for (const char* tap : c.taps) {
        EXPECT_TRUE(h.tapNode(tap)) << c.entry << " " << tap;
        h.advance(kSettle);
      }
      std::string shownText = h.text(c.node);
      shownText = shownText.substr(0, shownText.find('\n'));
      EXPECT_EQ(shownText, std::string(language) == "zh" ? c.zh : c.en) << c.entry << " " << c.node;
    }
  }
  eng::setLanguage("zh");
}

TEST(ShownLanguage, ChineseOnAnEnglishScreenFailsTheChecksAndTheMonkey) {
  eng::Harness h;
  auto* scene = eng::Scene::make();
  auto* shown = eng::Label::system("Score", "", 20);
  auto* missed = eng::Label::system("得分", "", 20);
  missed->setName("missed");
  auto* hidden = eng::Label::system("目标", "", 20);
  hidden->setVisible(false);
  scene->add(shown, 0);
  scene->add(missed, 0);
  scene->add(hidden, 0);
  h.run(scene);
  auto chinese = [] {
    std::vector<std::string> out;
    for (const std::string& p : eng::checkInvariants())
      if (p.find("Chinese shown") != std::string::npos) out.push_back(p);
    return out;
  };
  EXPECT_TRUE(chinese().empty()) << "Chinese is the game's own language";
  ASSERT_TRUE(eng::setLanguage("en"));
  ASSERT_EQ(chinese().size(), 1u);
  EXPECT_NE(chinese()[0].find("\"missed\": \"得分\""), std::string::npos) << chinese()[0];
  EXPECT_FALSE(eng::runMonkey(1, 2, h, [] {}));
  eng::setLanguage("zh");
}

}  // namespace
