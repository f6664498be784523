// Playing with the desktop keys: digits, erase keys, arrows and Escape.
#include "engine/input.h"
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

using sudu::KindId;
using eng::Key;

TEST_F(SuduTest, DigitKeysEnterAndEraseKeysClear) {
  SuduGameScene* g = openGame(KindId::Six, 1);
  const int cell = g->selected();
  h.key(Key::Digit4);
  EXPECT_EQ(cellDigit(cell), "4");
  h.key(Key::Digit7);  // beyond the six board's digits
  EXPECT_EQ(cellDigit(cell), "4");
  for (Key erase : {Key::Digit0, Key::Delete, Key::Backspace}) {
    h.key(Key::Digit2);
    EXPECT_EQ(cellDigit(cell), "2");
    h.key(erase);
    EXPECT_EQ(cellDigit(cell), "") << static_cast<int>(erase);
  }
  EXPECT_EQ(screenName(), "SuduGameScene") << "Backspace is no back key";
}

TEST_F(SuduTest, ArrowsMoveOverEditableCellsOnly) {
  // Four level 1 (first index along x): .21. / 4..3 / 23.1 / .43.
  SuduGameScene* g = openGame(KindId::Four, 1);
  tapCell(0);
  struct Step {
    Key key;
    int to;
  };
  // Up raises the second index: (0,0) -> (0,3) jumps the givens at (0,1) and (0,2);
  // at the board's edge the selection stays.
  auto walk = [&](std::initializer_list<Step> steps) {
    for (Step s : steps) {
      h.key(s.key);
      EXPECT_EQ(g->selected(), s.to) << static_cast<int>(s.key);
      EXPECT_EQ(cellPicture(s.to), "suduGame/select1.png");
    }
  };
  walk({{Key::Up, 3}, {Key::Up, 3}, {Key::Right, 15}, {Key::Down, 12}, {Key::Down, 12}, {Key::Left, 0},
        {Key::Right, 12}, {Key::Up, 15}});
  tapCell(5);
  walk({{Key::Up, 6}, {Key::Right, 10}, {Key::Right, 10}, {Key::Left, 6}, {Key::Down, 5}});
}

TEST_F(SuduTest, APuzzleIsPlayedWholeFromTheKeyboard) {
  SuduGameScene* g = openGame(KindId::Nine, 9);
  // The selection moves by arrows where they reach, by touch where they do not.
  for (int index : editableCells()) {
    for (int step = 0; step < 20 && g->selected() != index; ++step) {
      const int r = g->selected() / 9, c = g->selected() % 9;
      const int tr = index / 9, tc = index % 9;
      const int before = g->selected();
      h.key(tr > r ? Key::Right : tr < r ? Key::Left : tc > c ? Key::Up : Key::Down);
      if (g->selected() == before) break;
    }
    if (g->selected() != index) tapCell(index);
    h.key(eng::keyOfDigit(answer()[index]));
  }
  EXPECT_TRUE(g->gameOver());
}

TEST_F(SuduTest, EscapeIsTheBackKey) {
  openGame(KindId::Nine, 1);
  h.key(Key::Back);
  EXPECT_EQ(screenName(), "SuduSelectLevel");
}

}  // namespace
}  // namespace sudu_test
