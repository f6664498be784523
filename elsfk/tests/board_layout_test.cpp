// The pre-filled layouts each mode starts from, as the grid holds them and
// as they are drawn.
#include "elsfk/tests/board_fixture.h"
#include "engine/settings.h"

namespace elsfktest {
namespace {

struct ModeCase {
  const char* what;
  int mode;
  int endgame, challenge;
  const char* storedLevel;  // null: nothing stored
  std::vector<int> rows;    // the grid, bottom row first
  int specials;             // special blocks drawn
};

TEST_F(BoardTest, EachModeStartsOnItsLayout) {
  // Each row is a bit mask with bit 0 at the right edge: 16 is a single cell at bit 4, 1023 a full
  // row of ten.
  const ModeCase cases[] = {
      {"classic: an empty board", 0, 1, 1, nullptr, {}, 0},
      {"level 1 by default", 1, 1, 1, nullptr, {0, 0b1111001111, 0, 0b0001111000}, 0},
      {"level 6 with two special blocks", 1, 1, 1, "6", {0, 0b1111001111, 0, 0b0001111000, 0b0001001000}, 2},
      {"a stored level that is no number plays level 1", 1, 1, 1, "abc", {0, 0b1111001111, 0, 0b0001111000}, 0},
      {"endgame 1", 2, 1, 1, nullptr, {0b0000111000, 16, 16, 16, 0b0000110000, 16}, 0},
      {"challenge 2", 3, 1, 2, nullptr, {1023, 0b1100000011, 0b1100000011, 0b1100000011}, 0},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.what);
    selectGameType = c.mode;
    canju_level = c.endgame;
    manda_level = c.challenge;
    if (c.storedLevel) {
      h.settings().setString("Elsfk_at_present_level", c.storedLevel);
    } else {
      // The settings outlive a case, so a level such as "abc" would otherwise carry over into the
      // cases that expect none.
      h.settings().erase("Elsfk_at_present_level");
    }
    makeBoard();
    int drawnSpecials = 0;
    for (int r = 0; r < elsfk::kGridRows; ++r) {
      // Rows beyond the listed ones must be empty, so a layout that fills too many rows fails as
      // well.
      const int want = r < static_cast<int>(c.rows.size()) ? c.rows[r] : 0;
      EXPECT_EQ(board->model().rowAt(r), want) << "row " << r;
      if (eng::Node* n = board->rowNode(r)) {
        for (const auto& block : n->childList()) {
          const bool special = block->tag() == kElsfkSpecialTag;
          drawnSpecials += special;
          EXPECT_EQ(block->shownPicture(), special ? kElsfkSpecialBlockPicture : kElsfkLayoutBlockPicture);
        }
      }
    }
    EXPECT_EQ(drawnSpecials, c.specials);
    EXPECT_EQ(board->checkDrawn(), "");
    // The scene is shared by all cases; without this the old boards would pile up on it.
    board->removeFromParent();
  }
  EXPECT_TRUE(h.logged("Elsfk_at_present_level"));
}

TEST_F(BoardTest, AFullRowOfTheLayoutGoesWithTheFirstLock) {
  selectGameType = 3;
  manda_level = 2;
  // Mode and level are set before this call, as the layout depends on them.
  makeBoard({O, O, O});
  board->dropInterval = 0.05f;
  for (int n = 0; n < 4; ++n) board->left();  // the O falls into the slot at bits 4..5
  ASSERT_TRUE(untilLock());
  EXPECT_EQ(cleared, std::vector<int>{1});
  // The full row 0 stops the O at row 1, where it turns 1100000011 into 1100110011. The lock then
  // removes row 0, and the filled row falls into its place.
  EXPECT_EQ(board->model().rowAt(0), 0b1100110011);
  EXPECT_EQ(board->checkDrawn(), "");
}

TEST_F(BoardTest, LayoutBlocksFillTheirCellsFromTheLeftmostColumn) {
  makeBoard();
  // The first character is bit 9 and the last is bit 0; the 2 makes that last cell a special one.
  board->setLayoutRows({"1000000002"});
  eng::Node* row = board->rowNode(0);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->childCount(), 2u);
  // Bit 9 covers x -200..-180; bit 0 covers -20..0.
  const eng::Rect left = row->childList()[0]->bounds();
  const eng::Rect right = row->childList()[1]->bounds();
  EXPECT_NEAR(left.minX(), -200, 1e-3);
  EXPECT_NEAR(left.maxX(), -180, 1e-3);
  EXPECT_NEAR(right.minX(), -20, 1e-3);
  EXPECT_NEAR(right.maxX(), 0, 1e-3);
  EXPECT_EQ(row->childList()[1]->tag(), kElsfkSpecialTag);
  // A mask, not a count: the 1 is bit 0, the column of the special block.
  EXPECT_EQ(board->model().specialsAt(0), 1);
}

}  // namespace
}  // namespace elsfktest
