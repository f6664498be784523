// Saving, leaving and continuing a level; stored values that are out of range.
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

using sudu::KindId;

// The clock counts whole seconds, so 65.01 seconds come back as 65 and show as 01:05. The extra
// hundredth keeps the result from hanging on rounding at the edge of a second.
TEST_F(SuduTest, ALeftGameContinuesWithItsCellsAndClock) {
  openGame(KindId::Nine, 5);
  const std::vector<int> cells = editableCells();
  enter(cells[0], 3);
  enter(cells[10], 8);
  h.advance(65.01);
  h.back();
  ASSERT_EQ(screenName(), "SuduSelectLevel");
  SuduGameScene* g = openGame(KindId::Nine, 5, /*saved=*/true);
  EXPECT_EQ(cellDigit(cells[0]), "3");
  EXPECT_EQ(cellDigit(cells[10]), "8");
  // This cell lies between the two entries and got none, so a restore that shifted digits would
  // show up here.
  EXPECT_EQ(cellDigit(cells[1]), "");
  EXPECT_EQ(g->elapsed(), 65);
  EXPECT_EQ(h.text("sudu_minutes"), "01");
  EXPECT_EQ(h.text("sudu_seconds"), "05");
  h.advance(1.01);
  EXPECT_EQ(g->elapsed(), 66);
}

TEST_F(SuduTest, EverySaveKeepsTheMarkerAndTheTimeSoAKilledGameContinues) {
  SuduGameScene* g = openGame(KindId::Six, 2);
  h.advance(12.01);
  // The clock runs before the entry because the save made with the entry has to store the 12
  // seconds; no later step here would do it.
  enter(editableCells()[0], 1);
  // The app is killed here: no back key.
  EXPECT_EQ(stored("six_isContinue_2_level_2"), suduStore::kSavedGame);
  EXPECT_EQ(stored("six_2_level_time"), 12);
  h.reopenStore();
  g = openGame(KindId::Six, 2, true);
  EXPECT_EQ(g->elapsed(), 12);
  EXPECT_EQ(cellDigit(editableCells()[0]), "1");
}

TEST_F(SuduTest, ANewGameOverASaveStartsFromTheQuestion) {
  openGame(KindId::Four, 7);
  enter(editableCells()[0], 2);
  h.advance(9.01);
  h.back();
  // Same kind and level as the game just left, so a start that read its save would show the 2 and
  // 9 seconds.
  SuduGameScene* g = openGame(KindId::Four, 7, /*saved=*/false);
  for (int i : editableCells()) EXPECT_EQ(cellDigit(i), "") << i;
  EXPECT_EQ(g->elapsed(), 0);
  EXPECT_EQ(h.text("sudu_seconds"), "00");
}

TEST_F(SuduTest, ARestoredGameNeverOverwritesAGivenCell) {
  const sudu::Kind& four = sudu::kind(KindId::Four);
  // Four level 1: cell (0, 1) holds a given 2. A stored 4 there is ignored.
  store().setInt(suduStore::cellKey(four, 0, 1, 1), 4);
  // The editable neighbour gets a stored digit too. Its 3 must appear, which proves that the
  // restore ran and passed over the given alone.
  store().setInt(suduStore::cellKey(four, 0, 0, 1), 3);
  SuduGameScene* g = openGame(KindId::Four, 1, true);
  EXPECT_EQ(cellDigit(1), "2");
  EXPECT_EQ(g->cells()[1].value, 2);
  EXPECT_TRUE(g->cells()[1].given);
  EXPECT_EQ(cellDigit(0), "3");
}

TEST_F(SuduTest, AFullRestoredGameSelectsItsLastEditableCell) {
  const sudu::Kind& four = sudu::kind(KindId::Four);
  // Opened first so that the board's editable cells can be listed; the digits stored afterwards
  // are read by the second opening.
  openGame(KindId::Four, 1);
  const std::vector<int> cells = editableCells();
  // Every editable cell filled, one of them wrong, so the game is not won.
  for (int i : cells) store().setInt(suduStore::cellKey(four, i / 4, i % 4, 1), i == cells[0] ? 1 : 3);
  SuduGameScene* g = openGame(KindId::Four, 1, true);
  // No empty cell is left to select, so the selection falls on the last editable one, index 15 on
  // this board.
  EXPECT_EQ(g->selected(), cells.back());
  EXPECT_FALSE(g->cells()[g->selected()].given);
  EXPECT_EQ(cellPicture(cells.back()), "suduGame/select1.png");
  // A digit goes to that cell.
  tapDigit(2);
  EXPECT_EQ(cellDigit(cells.back()), "2");
}

TEST_F(SuduTest, StoredValuesOutOfRangeAreClampedWithOneLogLine) {
  struct Case {
    const char* key;
    const char* value;
    int which, level;
  };
  for (Case k : {Case{"su_WhichGame", "banana", 200, 3}, {"su_WhichGame", "-1", 200, 3},
                 {"sudu_present_level", "99999999", 204, 100}, {"sudu_present_level", "-4", 204, 1},
                 {"sudu_present_level", "x", 206, 1}}) {
    h.forget();
    // Both keys start out valid, then the case spoils one of them, so a failure points to that
    // key. The order matters: the bad string must be written last.
    store().setInt("su_WhichGame", 204);
    store().setInt("sudu_present_level", 3);
    store().setString(k.key, k.value);
    h.run(SuduGameScene::createScene());
    SuduGameScene* g = game();
    ASSERT_NE(g, nullptr) << k.key << "=" << k.value;
    // Just the field belonging to the spoiled key is compared: the kind's code for "su_WhichGame",
    // the level otherwise.
    if (std::string(k.key) == "su_WhichGame") {
      EXPECT_EQ(g->kind().code, k.which) << k.value;
    } else {
      EXPECT_EQ(g->level(), k.level) << k.value;
    }
    EXPECT_TRUE(h.logged(k.key)) << k.key << "=" << k.value;
  }
  // A stored cell or time beyond the board's range.
  const sudu::Kind& four = sudu::kind(KindId::Four);
  store().setInt(suduStore::cellKey(four, 0, 0, 1), 77);
  store().setInt(suduStore::timeKey(four, 1), -50);
  SuduGameScene* g = openGame(KindId::Four, 1, true);
  // 77 comes down to 4, the board's highest digit, and -50 seconds come up to 0.
  EXPECT_EQ(g->cells()[0].value, 4);
  EXPECT_EQ(g->elapsed(), 0);
}

}  // namespace
}  // namespace sudu_test
