// Hints and their refills with coins and advertisements.
#include "app/gold_coin.h"
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

using sudu::KindId;

TEST_F(SuduTest, AHintFillsTheSelectedCellWithItsAnswer) {
  store().setInt("give_present", 2);
  SuduGameScene* g = openGame(KindId::Six, 4);
  const int cell = g->selected();
  h.tapNode("tishi");
  EXPECT_EQ(g->cells()[cell].value, answer()[cell]);
  EXPECT_EQ(cellDigit(cell), std::to_string(answer()[cell]));
  EXPECT_EQ(g->hints(), 1);
  EXPECT_EQ(stored("give_present"), 1);
  // A hint on a cell already holding its answer is used up all the same.
  h.tapNode("tishi");
  EXPECT_EQ(g->hints(), 0);
  EXPECT_EQ(stored("give_present"), 0);
  // The hint was saved like any entry.
  EXPECT_EQ(stored(suduStore::cellKey(sudu::kind(KindId::Six), cell / 6, cell % 6, 4)), answer()[cell]);
}

TEST_F(SuduTest, WithoutHintsTheRefillPopupOpens) {
  for (int storedHints : {0, -5}) {  // a negative count gives no endless hints
    store().setInt("give_present", storedHints);
    SuduGameScene* g = openGame(KindId::Four, 1);
    const int cell = g->selected();
    h.tapNode("tishi");
    EXPECT_NE(h.find("tips_coin"), nullptr) << storedHints;
    EXPECT_EQ(cellDigit(cell), "") << storedHints;
    EXPECT_EQ(g->hints(), 0);
    EXPECT_EQ(h.find("Text_1"), nullptr);
    EXPECT_EQ(h.find("Text_2"), nullptr);
    h.tapNode("tips_back");
    EXPECT_EQ(h.find("tips_coin"), nullptr);
  }
}

TEST_F(SuduTest, CoinsBuyHintsAtTwentyEach) {
  store().setInt("give_present", 0);
  store().setInt("gold_coin", 79);
  SuduGameScene* g = openGame(KindId::Four, 1);
  for (int bought = 1; bought <= 3; ++bought) {
    h.tapNode("tishi");
    h.tapNode("tips_coin");
    EXPECT_EQ(g->hints(), 1);
    EXPECT_EQ(stored("gold_coin"), 79 - 20 * bought);
    EXPECT_EQ(stored("give_present"), 1);
    EXPECT_EQ(h.find("tips_coin"), nullptr) << "the popup closes";
    h.tapNode("tishi");  // spend it
    EXPECT_EQ(g->hints(), 0);
  }
  // 19 coins: the coin button only shows "Text_1" rising, and changes nothing.
  h.tapNode("tishi");
  eng::Node* text = h.findAny("Text_1");
  ASSERT_NE(text, nullptr);
  const float y = text->y();
  h.tapNode("tips_coin");
  EXPECT_NE(h.find("Text_1"), nullptr);
  h.advance(0.3);
  EXPECT_GT(text->y(), y);
  h.advance(0.5);
  EXPECT_EQ(h.find("Text_1"), nullptr);
  EXPECT_FLOAT_EQ(text->y(), y);
  EXPECT_EQ(stored("gold_coin"), 19);
  EXPECT_EQ(g->hints(), 0);
  EXPECT_NE(h.find("tips_coin"), nullptr);
}

TEST_F(SuduTest, ThreeAdvertisementHintsPerScene) {
  store().setInt("give_present", 0);
  SuduGameScene* g = openGame(KindId::Four, 1);
  for (int i = 1; i <= 3; ++i) {
    h.tapNode("tishi");
    h.tapNode("tips_shiping");
    EXPECT_EQ(g->hints(), 1);
    EXPECT_EQ(hostCallCount("showNativeStatic"), i);
    EXPECT_EQ(g->advertHintsLeft(), 3 - i);
    h.tapNode("tishi");
  }
  h.tapNode("tishi");
  h.tapNode("tips_shiping");
  EXPECT_NE(h.find("Text_2"), nullptr);
  EXPECT_EQ(g->hints(), 0);
  EXPECT_EQ(hostCallCount("showNativeStatic"), 3);
  // A new scene has three again.
  SuduGameScene* again = openGame(KindId::Four, 1);
  EXPECT_EQ(again->advertHintsLeft(), 3);
}

}  // namespace
}  // namespace sudu_test
