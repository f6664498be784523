// Pencil mode: flagged entries, accept, discard and the help picture.
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

using sudu::KindId;

// Counts the flag pictures hung on the cell backgrounds, not the cells' flagged fields, so a test
// can check the two separately. A cell carrying two flags counts twice, which is how piled-up
// flags would show. The picture name must match the asset's spelling exactly.
size_t flagsOnBoard(SuduGameScene* g) {
  size_t n = 0;
  for (int i = 0; i < g->kind().cells(); ++i) {
    for (const auto& child : g->childByTag(SuduGameScene::kCellBgTag + i)->childList())
      if (child->shownPicture() == "suduGame/red_falg.png") ++n;
  }
  return n;
}

TEST_F(SuduTest, ThePencilIsOfferedOnlyOnTheNineByNineKinds) {
  for (auto [kind, shown] : {std::pair{KindId::Four, false}, {KindId::Six, false}, {KindId::Nine, true},
                             {KindId::X, true}}) {
    openGame(kind, 1);
    EXPECT_EQ(h.find("sudu_sign") != nullptr, shown) << static_cast<int>(kind);
    // Accept and discard appear only once pencil mode has begun.
    EXPECT_EQ(h.find("sudu_yes"), nullptr);
    EXPECT_EQ(h.find("sudu_esc"), nullptr);
  }
}

TEST_F(SuduTest, PencilEntriesAreFlaggedAndAcceptKeepsThem) {
  SuduGameScene* g = openGame(KindId::Nine, 1);
  const std::vector<int> cells = editableCells();
  h.tapNode("sudu_sign");
  EXPECT_TRUE(g->pencilMode());
  EXPECT_NE(h.find("sudu_yes"), nullptr);
  EXPECT_NE(h.find("sudu_esc"), nullptr);
  EXPECT_EQ(h.find("sudu_sign"), nullptr);
  enter(cells[0], 5);
  enter(cells[1], 6);
  enter(cells[2], 7);
  // The selected cell when pencil mode began is flagged too; flags never pile up.
  EXPECT_EQ(flagsOnBoard(g), 4u);
  // Merely selecting a cell in pencil mode must not flag it, so the count stays at four.
  tapCell(cells[3]);
  tapCell(cells[4]);
  EXPECT_EQ(flagsOnBoard(g), 4u);
  h.tapNode("sudu_yes");
  EXPECT_FALSE(g->pencilMode());
  EXPECT_EQ(flagsOnBoard(g), 0u);
  EXPECT_EQ(cellDigit(cells[0]), "5");
  EXPECT_EQ(cellDigit(cells[2]), "7");
  // The pictures are gone already; this makes sure the state behind them is cleared too, or a
  // later discard could empty accepted cells.
  for (const SuduCell& c : g->cells()) EXPECT_FALSE(c.flagged);
  EXPECT_NE(h.find("sudu_sign"), nullptr);
}

TEST_F(SuduTest, DiscardEmptiesThePencilledCellsButNeverAGivenOne) {
  SuduGameScene* g = openGame(KindId::X, 2);
  const std::vector<int> cells = editableCells();
  enter(cells[0], 1);  // an ordinary entry stays
  tapCell(cells[5]);   // pencil mode flags the cell selected when it begins
  h.tapNode("sudu_sign");
  enter(cells[1], 2);
  enter(cells[2], 3);
  // Even if a given cell were ever flagged, discarding leaves it alone.
  int given = -1;
  // Stops at the first given cell.
  for (int i = 0; i < 81 && given < 0; ++i)
    if (g->cells()[i].given) given = i;
  const int givenDigit = g->cells()[given].value;
  // cells() is read-only to callers, so the cast is needed to plant a flag that play itself would
  // not set.
  const_cast<SuduCell&>(g->cells()[given]).flagged = true;
  h.tapNode("sudu_esc");
  EXPECT_EQ(cellDigit(cells[0]), "1");
  EXPECT_EQ(cellDigit(cells[1]), "");
  EXPECT_EQ(cellDigit(cells[2]), "");
  EXPECT_EQ(g->cells()[given].value, givenDigit);
  EXPECT_EQ(cellDigit(given), std::to_string(givenDigit));
  EXPECT_EQ(flagsOnBoard(g), 0u);
  // The emptied cells are saved as empty.
  const sudu::Kind& x = sudu::kind(KindId::X);
  // Entries are stored as they are made, so discard has to write 0 over them or they would return
  // when the level is continued.
  EXPECT_EQ(stored(suduStore::cellKey(x, cells[1] / 9, cells[1] % 9, 2)), 0);
  EXPECT_EQ(stored(suduStore::cellKey(x, given / 9, given % 9, 2)), givenDigit);
}

TEST_F(SuduTest, LeavingInPencilModeCarriesNoFlagsIntoTheNextPuzzle) {
  openGame(KindId::Nine, 1);
  h.tapNode("sudu_sign");
  enter(editableCells()[0], 4);
  // Leaves with pencil mode still on, neither accepted nor discarded.
  h.back();
  SuduGameScene* g = openGame(KindId::Nine, 2);
  for (const SuduCell& c : g->cells()) EXPECT_FALSE(c.flagged);
  EXPECT_EQ(flagsOnBoard(g), 0u);
  EXPECT_FALSE(g->pencilMode());
}

TEST_F(SuduTest, HoldingThePencilForASecondShowsItsHelp) {
  openGame(KindId::Nine, 1);
  eng::Node* pencil = h.find("sudu_sign");
  ASSERT_NE(pencil, nullptr);
  // Pressed without a release, so the two advances add up to one hold: nothing at 0.5 seconds, the
  // help at 1.1.
  h.down(pencil->worldPosition());
  h.advance(0.5);
  EXPECT_EQ(h.find("sudu_sign_logo"), nullptr);
  h.advance(0.6);
  EXPECT_NE(h.find("sudu_sign_logo"), nullptr);
  // The press has to end before the close button can be tapped as a touch of its own.
  h.up(pencil->worldPosition());
  h.frame();
  h.tapNode("sudu_sign_close");
  EXPECT_EQ(h.find("sudu_sign_logo"), nullptr);
}

}  // namespace
}  // namespace sudu_test
