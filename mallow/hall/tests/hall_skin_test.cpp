// The skin shop: prices, buying, choosing, the notice when short of diamonds,
// and skin numbers and lock flags that the store holds damaged.
#include <gtest/gtest.h>

#include "mallow/hall/tests/hall_test_support.h"

namespace hall_test {
namespace {

constexpr const char* kSelect = "mallowBlock/mallowHall/popup/select.png";
constexpr const char* kUse = "mallowBlock/mallowHall/popup/use.png";

// Every test goes through openShop, so the shop is checked in a freshly built hall with a known
// balance.
class SkinTest : public HallTest {
 protected:
  // Stores the balance before the hall is built, so the hall starts with it. Lock flags and the
  // chosen skin stay as stored, so a test that opens the shop twice must erase what it does not
  // want carried over. A failed ASSERT in here ends only this helper, not the calling test.
  void openShop(int balance) {
    returningPlayer();
    h.settings().setInt("mallow_zuanshi", balance);
    openHall();
    ASSERT_TRUE(tapVisible("pifu"));
    ASSERT_NE(h.find("Panel_pifu"), nullptr);
  }
  // Skins count from 0 and buttons from 1: skin 2 has the button "pifu_3".
  static std::string skinButton(int skin) { return "pifu_" + std::to_string(skin + 1); }
};

TEST_F(SkinTest, AtFirstOnlyTheFreeSkinIsOursAndInUse) {
  openShop(0);
  EXPECT_EQ(buttonPicture("pifu_1"), kUse);
  EXPECT_EQ(buttonPicture("pifu_2"), "mallowBlock/mallowHall/popup/buy_150.png");
  EXPECT_EQ(buttonPicture("pifu_3"), "mallowBlock/mallowHall/popup/buy_200.png");
  EXPECT_EQ(buttonPicture("pifu_4"), "mallowBlock/mallowHall/popup/buy_300.png");
}

TEST_F(SkinTest, EachSkinCostsItsPriceToTheDiamond) {
  const struct {
    int skin, price;
  } skins[] = {{1, 150}, {2, 200}, {3, 300}};
  for (auto s : skins) {
    SCOPED_TRACE("skin " + std::to_string(s.skin));
    const std::string lock = "skyArray" + std::to_string(s.skin);
    // One diamond short: nothing changes.
    h.settings().erase(lock);
    openShop(s.price - 1);
    const std::string before = buttonPicture(skinButton(s.skin));
    // tapVisible only reports that the button was found, so the refusal has to be read from the
    // balance, the flag and the picture.
    ASSERT_TRUE(tapVisible(skinButton(s.skin)));
    EXPECT_EQ(stored("mallow_zuanshi"), s.price - 1);
    // Asks for the key itself: a refused purchase must not even write a 0.
    EXPECT_FALSE(h.settings().has(lock));
    EXPECT_EQ(buttonPicture(skinButton(s.skin)), before);
    EXPECT_NE(h.find("tips"), nullptr);
    // Exactly the price: bought, all of it spent, not chosen yet.
    openShop(s.price);
    ASSERT_TRUE(tapVisible(skinButton(s.skin)));
    EXPECT_EQ(stored("mallow_zuanshi"), 0);
    EXPECT_EQ(h.text("Text_1"), "0");
    EXPECT_EQ(stored(lock), 1);
    EXPECT_EQ(h.settings().getInt("mallow_skinNum", 0), 0);
    EXPECT_EQ(buttonPicture(skinButton(s.skin)), kSelect);
    EXPECT_EQ(buttonPicture("pifu_1"), kUse);
    h.settings().erase(lock);
  }
}

TEST_F(SkinTest, ASecondPressChoosesTheBoughtSkinAndTheFreeOneCanBeChosenBack) {
  // 200 is exactly the price of skin 2, so the first press empties the balance and the second can
  // only choose.
  openShop(200);
  ASSERT_TRUE(tapVisible("pifu_3"));
  ASSERT_TRUE(tapVisible("pifu_3"));
  EXPECT_EQ(stored("mallow_skinNum"), 2);
  EXPECT_EQ(stored("mallow_zuanshi"), 0);
  EXPECT_EQ(buttonPicture("pifu_3"), kUse);
  EXPECT_EQ(buttonPicture("pifu_1"), kSelect);
  ASSERT_TRUE(tapVisible("pifu_1"));
  EXPECT_EQ(stored("mallow_skinNum"), 0);
  EXPECT_EQ(buttonPicture("pifu_1"), kUse);
  EXPECT_EQ(buttonPicture("pifu_3"), kSelect);
  // A marked button keeps its mark while the finger is on it.
  h.down(h.centreOf("pifu_1"));
  h.frame();
  // buttonPicture reads the normal picture, which need not be the one on show under a finger, so
  // the test asks picture() between down and up.
  auto* b = dynamic_cast<eng::Button*>(h.find("pifu_1"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->picture(), kUse);
  h.up(h.centreOf("pifu_1"));
}

TEST_F(SkinTest, BoughtSkinsStayBoughtInTheNextHall) {
  openShop(500);
  ASSERT_TRUE(tapVisible("pifu_4"));
  ASSERT_TRUE(tapVisible("pifu_4"));
  // The next hall has only the store to go by: 500 less 300 leaves 200, with skin 3 bought and
  // chosen.
  h.reopenStore();
  openHall();
  EXPECT_EQ(buttonPicture("pifu_4"), kUse);
  EXPECT_EQ(buttonPicture("pifu_2"), "mallowBlock/mallowHall/popup/buy_150.png");
  EXPECT_EQ(stored("mallow_zuanshi"), 200);
}

TEST_F(SkinTest, TheShortNoticeFadesInOverOneSecondAndOutOverOneAndAHalf) {
  openShop(10);
  ASSERT_TRUE(tapVisible("pifu_2"));
  eng::Node* tips = h.find("tips");
  ASSERT_NE(tips, nullptr);
  EXPECT_LT(tips->opacity(), 30);
  h.advance(0.5);
  // Half of the one-second fade in: 255 * 0.5 is about 127, and the margin of 12 allows for about
  // 0.05 seconds of frame timing.
  EXPECT_NEAR(tips->opacity(), 127, 12);
  h.advance(0.5);
  EXPECT_GT(tips->opacity(), 240);
  // 0.75 is half of the 1.5-second fade out, so the opacity is back near 127. The 0.8 after it
  // brings the total to 1.55 seconds, just past the end.
  h.advance(0.75);
  EXPECT_NEAR(tips->opacity(), 127, 12);
  h.advance(0.8);
  EXPECT_EQ(h.find("tips"), nullptr);
}

TEST_F(SkinTest, AStoredSkinNumberThatIsNoUnlockedSkinShowsSkinZero) {
  // Below the range, just above the last skin (3), far above, the largest int, no number at all,
  // and a real skin that is still locked.
  for (const char* value : {"-1", "4", "99", "2147483647", "blue", "2"}) {
    SCOPED_TRACE(value);
    h.settings().setString("mallow_skinNum", value);  // skin 2 is not bought here
    h.forget();
    openShop(0);
    EXPECT_EQ(buttonPicture("pifu_1"), kUse);
    for (const char* other : {"pifu_2", "pifu_3", "pifu_4"}) EXPECT_NE(buttonPicture(other), kUse) << other;
    // One line for each value, so this needs the lines of earlier rounds to be gone.
    EXPECT_EQ(logsContaining("skin 0 is chosen"), 1u);
    // The repair is written back: stored() gives -12345 for a missing key, so 0 was really saved.
    EXPECT_EQ(stored("mallow_skinNum"), 0);
  }
}

TEST_F(SkinTest, OnlyALockFlagOfOneUnlocksASkin) {
  h.settings().setString("skyArray1", "7");
  h.settings().setString("skyArray2", "yes");
  h.settings().setInt("skyArray3", 1);
  h.settings().setInt("skyArray0", 0);  // skin 0 is free whatever is stored
  openShop(0);
  EXPECT_EQ(buttonPicture("pifu_1"), kUse);
  EXPECT_EQ(buttonPicture("pifu_2"), "mallowBlock/mallowHall/popup/buy_150.png");
  EXPECT_EQ(buttonPicture("pifu_3"), "mallowBlock/mallowHall/popup/buy_200.png");
  EXPECT_EQ(buttonPicture("pifu_4"), kSelect);
  // The two are "7" and "yes"; the 0 stored for skin 0 is a valid flag and is not reported.
  EXPECT_EQ(logsContaining("is not 0 or 1"), 2u);
}

}  // namespace
}  // namespace hall_test
