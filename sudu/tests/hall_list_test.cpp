// The sudoku hall and the level list, reached from the hub.
#include "engine/audio.h"
#include "sudu/sudu_hall_scene.h"
#include "sudu/sudu_select_level.h"
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

using sudu::KindId;

// There are two ways out of the hall, and they differ in one effect: the back key makes no
// "showNativeStatic" call, while the "hall_back" button makes one. The count runs over the whole
// test, so it goes from 0 to 1.
TEST_F(SuduTest, TheHubOpensTheHallAndTheHallGoesBack) {
  store().setBool("mallow_newPlayer", true);
  ASSERT_TRUE(screens::open(screens::kHub));
  h.frame();
  ASSERT_TRUE(h.tapNode("sudu"));
  h.frame();
  EXPECT_EQ(screenName(), "SuduHallScene");
  h.back();
  h.frame();
  EXPECT_EQ(screenName(), "mallowHallScene");
  EXPECT_EQ(hostCallCount("showNativeStatic"), 0);
  h.tapNode("sudu");
  h.frame();
  h.tapNode("hall_back");
  h.frame();
  EXPECT_EQ(screenName(), "mallowHallScene");
  EXPECT_EQ(hostCallCount("showNativeStatic"), 1);
}

TEST_F(SuduTest, AFreshInstallGivesThreeHintsAndLevelOneEverywhere) {
  h.run(SuduHallScene::create());
  EXPECT_EQ(stored("give_present"), 3);
  EXPECT_TRUE(store().getBool("newPlayer", false));
  for (const char* key : {"su_four_max_level", "su_six_max_level", "su_nine_max_level", "su_x_max_level"})
    EXPECT_EQ(stored(key), 1) << key;
  for (const char* text : {"Text_1", "Text_2", "Text_3", "Text_4"}) EXPECT_EQ(h.text(text), "1") << text;
  EXPECT_EQ(h.find("lock_1_1"), nullptr);
  EXPECT_EQ(h.audio().music, "music/bg.wma");
  EXPECT_TRUE(h.audio().musicLoop);
  EXPECT_FALSE(h.audio().musicPaused);
  // A later opening keeps the hints the player has.
  store().setInt("give_present", 0);
  store().setInt("su_nine_max_level", 17);
  store().setBool("musicOff", true);
  h.run(SuduHallScene::create());
  // Zero is the telling value: a hall that refilled whenever the hints ran out would show 3 again.
  // The gift belongs to the first opening, which leaves "newPlayer" set.
  EXPECT_EQ(stored("give_present"), 0);
  EXPECT_EQ(h.text("Text_3"), "17");
  EXPECT_TRUE(h.audio().musicPaused);
}

TEST_F(SuduTest, TheIntroductionOpensAndCloses) {
  h.run(SuduHallScene::create());
  // find() passes over nodes that are not shown, whereas findAny() returns them as well, so null
  // here means closed and not necessarily absent from the layout.
  EXPECT_EQ(h.find("panel_jieshao"), nullptr);
  h.tapNode("hall_jieshao");
  EXPECT_NE(h.find("panel_jieshao"), nullptr);
  h.tapNode("jieshao_back");
  EXPECT_EQ(h.find("panel_jieshao"), nullptr);
}

TEST_F(SuduTest, EachKindButtonOpensItsList) {
  struct Case {
    const char* button;
    int code;
    const char* title;
    int levels;
  };
  for (Case k : {Case{"Button_1", 200, "Text_1", 160}, {"Button_2", 202, "Text_2", 100},
                 {"Button_3", 204, "Text_3", 100}, {"Button_4", 206, "Text_4", 100}}) {
    h.run(SuduHallScene::create());
    ASSERT_TRUE(h.tapNode(k.button)) << k.button;
    h.frame();
    // The stored code is how the choice reaches the list, which takes no argument for the kind;
    // tests below open the list by writing this key themselves.
    EXPECT_EQ(stored("su_WhichGame"), k.code);
    ASSERT_EQ(screenName(), "SuduSelectLevel");
    EXPECT_NE(h.find(k.title), nullptr);
    for (const char* other : {"Text_1", "Text_2", "Text_3", "Text_4"}) {
      if (std::string(other) != k.title) {
        EXPECT_EQ(h.find(other), nullptr) << other;
      }
    }
    // Every offered level has its item; none beyond.
    EXPECT_NE(h.findAny("sudu_item_" + std::to_string(k.levels)), nullptr) << k.code;
    // For code 200, item 160 exists and 161 must not. The catalogue builder makes 162 levels for
    // that kind, so the length of the list cannot be taken from the number of puzzles.
    EXPECT_EQ(h.findAny("sudu_item_" + std::to_string(k.levels + 1)), nullptr) << k.code;
  }
}

TEST_F(SuduTest, OnlyUnlockedLevelsCanBeChosenAndTheNewestIsMarked) {
  store().setInt("su_WhichGame", 202);
  store().setInt("su_six_max_level", 3);
  h.run(SuduSelectLevel::createScene());
  // The node's class tells locked from unlocked: with 3 as the highest unlocked level, item 3 is a
  // Button and item 4 a plain Sprite. Checking both sides of the limit catches an error of one.
  EXPECT_EQ(h.findAny("sudu_item_3")->className(), "Button");
  EXPECT_EQ(h.findAny("sudu_item_4")->className(), "Sprite");
  EXPECT_EQ(h.findAny("sudu_item_4")->shownPicture(), "suduHall/sudulel_item2.png");
  // The mark is a child picture of the item, so the item's own picture would not reveal it.
  auto marked = [&](int level) {
    for (const auto& child : h.findAny("sudu_item_" + std::to_string(level))->childList())
      if (child->shownPicture() == "suduHall/sudulel_hall_1.png") return true;
    return false;
  };
  EXPECT_TRUE(marked(3));
  EXPECT_FALSE(marked(2));
  // A locked level does nothing.
  h.tap(h.findAny("sudu_item_5")->worldPosition());
  EXPECT_EQ(screenName(), "SuduSelectLevel");
  // An unlocked one without a saved game starts at once.
  h.tap(h.findAny("sudu_item_2")->worldPosition());
  h.frame();
  ASSERT_EQ(screenName(), "SuduGameScene");
  EXPECT_EQ(game()->level(), 2);
  // A new game's marker holds the level's own number, here 2. A save replaces it with kSavedGame,
  // and that is what makes the list ask before opening the level.
  EXPECT_EQ(stored("six_isContinue_2_level_2"), 2);
}

TEST_F(SuduTest, ASavedLevelOffersToContinueOrStartAnew) {
  for (sudu::KindId id : sudu::kAllKinds) {
    const sudu::Kind& k = sudu::kind(id);
    openGame(id, 1);
    const int cell = editableCells().front();
    // The entry makes the save; without one the level would start at once and no dialog would
    // open. The digit need not be the right answer, as it is only looked for again later.
    enter(cell, 1);
    h.back();
    h.frame();
    ASSERT_EQ(screenName(), "SuduSelectLevel");
    h.tap(h.findAny("sudu_item_1")->worldPosition());
    ASSERT_NE(h.find("sudu_continue"), nullptr) << k.name;
    // The dialog takes every touch: the list's back button below it does nothing.
    h.tap(h.findAny("lel_back")->worldPosition());
    h.frame();
    ASSERT_EQ(screenName(), "SuduSelectLevel");
    // Closing the dialog leaves the player on the list with the save untouched, so the next tap on
    // the item brings the same question again.
    h.tapNode("continue_back");
    EXPECT_EQ(h.find("sudu_continue"), nullptr);
    h.tap(h.findAny("sudu_item_1")->worldPosition());
    h.tapNode("continue_jixu");
    h.frame();
    ASSERT_EQ(screenName(), "SuduGameScene");
    EXPECT_EQ(cellDigit(cell), "1") << k.name;
    // Continuing leaves the marker as it was, so going back and tapping the item offers the choice
    // a second time, now for "continue_new".
    EXPECT_EQ(stored(suduStore::markerKey(k, 1)), suduStore::kSavedGame);
    h.back();
    h.frame();
    h.tap(h.findAny("sudu_item_1")->worldPosition());
    h.tapNode("continue_new");
    h.frame();
    ASSERT_EQ(screenName(), "SuduGameScene");
    EXPECT_EQ(cellDigit(cell), "") << k.name;
    // This 1 is the level's number, not the digit entered above: starting anew has turned the
    // saved level back into a plain new game.
    EXPECT_EQ(stored(suduStore::markerKey(k, 1)), 1);
  }
}

TEST_F(SuduTest, BackFromTheListIsTheHall) {
  store().setInt("su_WhichGame", 204);
  h.run(SuduSelectLevel::createScene());
  // The list was opened directly, with no hall before it, so back must lead to the hall by itself
  // and not by returning to an earlier screen. The second round checks the "lel_back" button the
  // same way.
  h.back();
  h.frame();
  EXPECT_EQ(screenName(), "SuduHallScene");
  h.tapNode("Button_1");
  h.frame();
  h.tapNode("lel_back");
  h.frame();
  EXPECT_EQ(screenName(), "SuduHallScene");
}

}  // namespace
}  // namespace sudu_test
