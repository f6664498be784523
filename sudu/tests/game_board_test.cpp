// The board: what a new game shows, which touches select a cell, and the conflict colours.
#include "sudu/sudu_board_geometry.h"
#include "engine/invariants.h"
#include "sudu/sudu_rules.h"
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

using sudu::KindId;

TEST_F(SuduTest, ANewGameShowsTheQuestionAndSelectsItsLastEmptyCell) {
  SuduGameScene* g = openGame(KindId::Four, 1);
  ASSERT_NE(g, nullptr);
  // Four level 1: .21. 4..3 23.1 .43.
  const std::string question = ".21.4..323.1.43.";
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(cellDigit(i), question[i] == '.' ? "" : std::string(1, question[i])) << i;
    EXPECT_EQ(g->cells()[i].given, question[i] != '.') << i;
  }
  EXPECT_EQ(g->selected(), 15);
  EXPECT_EQ(cellPicture(15), "suduGame/select1.png");
  EXPECT_EQ(cellPicture(0), "suduGame/select.png");
  EXPECT_EQ(cellPicture(1), "suduGame/numBg.png");
  EXPECT_EQ(h.text("sudu_title"), "四宫");
  EXPECT_EQ(h.text("sudu_level"), "1");
  EXPECT_EQ(h.text("sudu_minutes"), "00");
  EXPECT_EQ(h.text("sudu_seconds"), "00");
  EXPECT_EQ(hostCallCount("showBannerStatic"), 1);
}

TEST_F(SuduTest, CellsSitWhereEachKindPutsThem) {
  // The expected sums are step times index, plus the origin, plus the gaps between boxes. Nine at
  // r = 8, c = 4 has x = 55 * 8 + 45 + 8, having crossed two gaps of 4, and y = 160 + 84 + 55 * 4
  // + 4, having crossed one. The first index runs along x and the second along y.
  struct Case {
    KindId kind;
    int r, c;
    float x, y;
  };
  // h = 960, so h / 6 = 160.
  for (Case k : {Case{KindId::Four, 3, 2, 124 * 3 + 82 + 3, 160 + 121 + 248 + 3},
                 {KindId::Six, 4, 5, 83 * 4 + 60 + 3, 160 + 99 + 415 + 6},
                 {KindId::Nine, 8, 4, 55 * 8 + 45 + 8, 160 + 84 + 220 + 4},
                 {KindId::X, 0, 0, 45, 244}}) {
    openGame(k.kind, 1);
    EXPECT_EQ(cellAt(k.r, k.c), eng::Vec2(k.x, k.y)) << static_cast<int>(k.kind);
    EXPECT_FLOAT_EQ(SuduGameScene::gridSetScale(sudu::kind(k.kind).code), suduBoard::cellScale(sudu::kind(k.kind)));
  }
  // The check in the loop only shows that the two functions agree; these literals fix the values
  // themselves.
  EXPECT_FLOAT_EQ(SuduGameScene::gridSetScale(202), 0.49f);
  EXPECT_FLOAT_EQ(SuduGameScene::gridSetScale(200), 0.74f);
  EXPECT_FLOAT_EQ(SuduGameScene::gridSetScale(204), 0.32f);
  EXPECT_FLOAT_EQ(SuduGameScene::gridSetScale(206), 0.32f);
}

// Heavy box borders: one between every two neighbouring cells of different boxes
// and at both outer edges, none between cells of one box, none over a cell.
TEST_F(SuduTest, BoxBordersStandBetweenTheBoxesOfEveryKind) {
  struct Case {
    KindId kind;
    int boxAlongX, boxAlongY;  // cells of a box along the screen's x and y
  };
  for (Case k : {Case{KindId::Four, 2, 2}, {KindId::Six, 3, 2}, {KindId::Nine, 3, 3}, {KindId::X, 3, 3}}) {
    const sudu::Kind& kind = sudu::kind(k.kind);
    SCOPED_TRACE(kind.name);
    const int n = kind.n;
    const std::vector<suduBoard::BoxLine> lines = suduBoard::boxLines(kind, 960);
    auto pos = [&](int r, int c) { return suduBoard::cellPosition(kind, r, c, 960); };
    const float pitch = pos(1, 0).x - pos(0, 0).x;
    // Lines lying across the stretch from a to b of one axis (x when alongX).
    auto linesBetween = [&](float a, float b, bool alongX) {
      int count = 0;
      for (const auto& l : lines) {
        const float at = alongX ? l.centre.x : l.centre.y;
        const float half = (alongX ? l.size.width : l.size.height) / 2;
        const float length = alongX ? l.size.height : l.size.width;
        if (length > pitch * n && at - half > a && at + half < b) ++count;
      }
      return count;
    };
    const float body = 0.45f * pitch;  // the drawn part of a cell, short of its pitch
    for (int i = -1; i < n; ++i) {
      const float ax = i < 0 ? -1e4f : pos(i, 0).x + body, bx = i + 1 == n ? 1e4f : pos(i + 1, 0).x - body;
      const float ay = i < 0 ? -1e4f : pos(0, i).y + body, by = i + 1 == n ? 1e4f : pos(0, i + 1).y - body;
      EXPECT_EQ(linesBetween(ax, bx, true), (i + 1) % k.boxAlongX == 0 ? 1 : 0) << "after x " << i;
      EXPECT_EQ(linesBetween(ay, by, false), (i + 1) % k.boxAlongY == 0 ? 1 : 0) << "after y " << i;
    }
    EXPECT_EQ(lines.size(), static_cast<size_t>(n / k.boxAlongX + n / k.boxAlongY + 2));
    for (const auto& l : lines) EXPECT_GE(std::min(l.size.width, l.size.height), 4.0f) << "heavier than a cell's rim";
    openGame(k.kind, 1);
    int shown = 0;
    eng::Stage::get().visit([&](eng::Node* node, int) { shown += node->name() == "sudu_box_line"; });
    EXPECT_EQ(shown, static_cast<int>(lines.size()));
  }
}

TEST_F(SuduTest, ATouchSelectsOnlyStrictlyInsideAnEditableCell) {
  SuduGameScene* g = openGame(KindId::Four, 1);
  const eng::Vec2 at = cellAt(0, 0);  // editable; its half-size is 60
  struct Case {
    eng::Vec2 offset;
    bool hit;
  };
  // Exactly 60 from the centre is a miss on each side tried, while 59.5 is a hit. The offset
  // (-59.5, 59.5) lies about 84 from the centre, so the hit area has to be a square and not a
  // circle.
  for (Case k : {Case{{0, 0}, true}, {{59.5f, 0}, true}, {{60, 0}, false}, {{0, -60}, false},
                 {{-59.5f, 59.5f}, true}, {{-60, 0}, false}}) {
    // get_tag answers with the cell's index, here 0, or -1 when no editable cell is hit.
    EXPECT_EQ(g->get_tag(at + k.offset), k.hit ? 0 : -1) << k.offset.x << "," << k.offset.y;
  }
  // A given cell is never hit, and touching it leaves the selection where it was.
  EXPECT_EQ(g->get_tag(cellAt(0, 1)), -1);
  h.tap(cellAt(0, 1));
  EXPECT_EQ(g->selected(), 15);
  h.tap(at);
  // Selecting cell 0 must also give cell 15 its plain picture back, as the last check shows.
  EXPECT_EQ(g->selected(), 0);
  EXPECT_EQ(cellPicture(0), "suduGame/select1.png");
  EXPECT_EQ(cellPicture(15), "suduGame/select.png");
}

// Two empty cells of nine level 1 that share only the house asked for, and a digit
// that either may hold without clashing with anything else on the board.
struct ConflictPair {
  // The -1 defaults mean that no pair was found, so callers must check a before using it as an
  // index.
  int a = -1, b = -1, digit = 0;
};
// Tries each pair with a < b and returns the first whose shared houses match all three flags
// exactly. With only sameRow set, for example, two cells in one row but also in one box are passed
// over, so a conflict can come from the row alone.
ConflictPair findPair(const std::vector<SuduCell>& cells, bool sameRow, bool sameColumn, bool sameBox) {
  const sudu::Kind& nine = sudu::kind(KindId::Nine);
  std::vector<int> v(81);
  // The trial digits go into this copy, so the search never touches the scene's cells.
  for (int i = 0; i < 81; ++i) v[i] = cells[i].value;
  for (int a = 0; a < 81; ++a)
    for (int b = a + 1; b < 81; ++b) {
      if (cells[a].given || cells[b].given) continue;
      const bool row = a / 9 == b / 9, column = a % 9 == b % 9;
      const bool box = a / 9 / 3 == b / 9 / 3 && a % 9 / 3 == b % 9 / 3;
      if (row != sameRow || column != sameColumn || box != sameBox) continue;
      for (int d = 1; d <= 9; ++d) {
        // Each cell is tried with the other one empty, then set back to 0. The digit is therefore
        // legal in either place alone, and only entering it in both causes the clash.
        v[a] = d;
        const bool aAlone = !sudu::isIllegal(nine, v, a / 9, a % 9);
        v[a] = 0;
        v[b] = d;
        const bool bAlone = !sudu::isIllegal(nine, v, b / 9, b % 9);
        v[b] = 0;
        if (aAlone && bAlone) return {a, b, d};
      }
    }
  return {};
}

TEST_F(SuduTest, EqualDigitsInOneHouseTurnRedAndErasingOneClearsBoth) {
  struct Case {
    const char* house;
    bool row, column, box;
  };
  for (Case k : {Case{"row", true, false, false}, {"column", false, true, false}, {"box", false, false, true}}) {
    // Each round opens a new game, so the digits entered for the previous house are gone.
    SuduGameScene* g = openGame(KindId::Nine, 1);
    const ConflictPair p = findPair(g->cells(), k.row, k.column, k.box);
    ASSERT_GE(p.a, 0) << k.house;
    const int elsewhere = editableCells().back() == p.b ? editableCells().front() : editableCells().back();
    enter(p.a, p.digit);
    enter(p.b, p.digit);
    tapCell(elsewhere);  // the selection's own picture would hide the red
    EXPECT_EQ(cellPicture(p.a), "suduGame/red.png") << k.house;
    EXPECT_EQ(cellPicture(p.b), "suduGame/red.png") << k.house;
    EXPECT_TRUE(g->isIllegal(p.a / 9, p.a % 9)) << k.house;
    // Erasing b is enough to clear a as well, because findPair chose a digit that a can hold
    // without any other clash.
    enter(p.b, 0);
    tapCell(elsewhere);
    EXPECT_EQ(cellPicture(p.a), "suduGame/select.png") << k.house;
    EXPECT_EQ(cellPicture(p.b), "suduGame/select.png") << k.house;
    EXPECT_EQ(cellDigit(p.b), "") << k.house;
  }
}

TEST_F(SuduTest, AGivenCellTakesPartInAConflict) {
  openGame(KindId::Four, 1);
  enter(0, 2);  // cell 1 holds a given 2 in the same row
  // Moves the selection off cell 0, whose selected picture would otherwise stand in place of the
  // red one.
  tapCell(15);
  EXPECT_EQ(cellPicture(0), "suduGame/red.png");
  EXPECT_EQ(cellPicture(1), "suduGame/red.png");
}

TEST_F(SuduTest, OnXTheDiagonalsAreHousesToo) {
  SuduGameScene* g = openGame(KindId::X, 1);
  const auto& cells = g->cells();
  // Two empty cells on the anti-diagonal (r + c = 8) sharing no row, column or box,
  // and two on the main diagonal.
  auto pairOn = [&](auto onDiagonal) {
    std::vector<int> free;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (onDiagonal(r, c) && !cells[r * 9 + c].given) free.push_back(r * 9 + c);
    // The cells must differ in their band of three along both indices. That rules out a shared
    // box, and also a shared row or column, since cells in one row or column have one of these
    // bands in common.
    for (int a : free)
      for (int b : free)
        if (a / 9 / 3 != b / 9 / 3 && a % 9 / 3 != b % 9 / 3) return std::pair<int, int>(a, b);
    return std::pair<int, int>(-1, -1);
  };
  // Both pairs are worked out before the first pass of the loop, so the reference to the first
  // scene's cells is no longer used once the body opens another game.
  for (auto [a, b] : {pairOn([](int r, int c) { return r + c == 8; }), pairOn([](int r, int c) { return r == c; })}) {
    ASSERT_GE(a, 0);
    openGame(KindId::X, 1);
    // A digit that neither cell's row, column or box already holds elsewhere.
    int digit = 0;
    for (int d = 1; d <= 9 && digit == 0; ++d) {
      // Entering the next d replaces the previous digit in both cells. The loop stops as soon as
      // one fits, which leaves that digit on the board for the picture checks.
      enter(a, d);
      enter(b, d);
      if (!game()->isIllegal(a / 9, a % 9) ) continue;
      // Only the diagonal may be the reason: check without it.
      std::vector<int> v(81);
      for (int i = 0; i < 81; ++i) v[i] = game()->cells()[i].value;
      // The Nine rules ignore the diagonals. If a is illegal under them too, d already clashes in
      // a row, column or box and the next digit is tried.
      if (!sudu::isIllegal(sudu::kind(KindId::Nine), v, a / 9, a % 9)) digit = d;
    }
    ASSERT_NE(digit, 0) << a << " " << b;
    const int other = editableCells().front() == a || editableCells().front() == b ? editableCells()[1]
                                                                                   : editableCells().front();
    tapCell(other);
    EXPECT_EQ(cellPicture(a), "suduGame/red.png");
    EXPECT_EQ(cellPicture(b), "suduGame/red.png");
  }
}

TEST_F(SuduTest, XDiagonalCellsHaveTheirOwnBackground) {
  openGame(KindId::X, 1);
  std::vector<int> v(81);
  for (int i = 0; i < 81; ++i) v[i] = game()->cells()[i].value;
  // Cells 0, 10 and 40 lie on the main diagonal; 8, 16 and again 40 lie on the other.
  for (int i : {0, 10, 8, 16, 40}) {
    // A selected or conflicting cell shows its own picture instead of the diagonal background, so
    // it proves nothing here.
    if (i == game()->selected() || sudu::isIllegal(sudu::kind(KindId::X), v, i / 9, i % 9)) continue;
    EXPECT_EQ(cellPicture(i), "suduGame/bg_1.png") << i;
  }
  // Cell 1 is row 0, column 1, on neither diagonal.
  EXPECT_NE(cellPicture(1), "suduGame/bg_1.png");
}

TEST_F(SuduTest, OnlyTheStoredAnswerEndsTheGame) {
  SuduGameScene* g = openGame(KindId::Nine, 1);
  std::vector<int> cells = editableCells();
  // Everything right but one cell: still playing.
  for (size_t i = 0; i + 1 < cells.size(); ++i) enter(cells[i], answer()[cells[i]]);
  const int last = cells.back();
  // Always a different digit within 1-9: 4 becomes 5 and 9 wraps to 1. The board is now full but
  // wrong, which must not end the game.
  enter(last, answer()[last] % 9 + 1);
  EXPECT_FALSE(g->gameOver());
  EXPECT_EQ(h.find("panel_over"), nullptr);
  enter(last, answer()[last]);
  EXPECT_TRUE(g->gameOver());
  EXPECT_NE(h.find("panel_over"), nullptr);
}

}  // namespace
}  // namespace sudu_test

namespace sudu_test {
namespace {

TEST_F(SuduTest, TheBoardChecksCatchAGivenCellThatLostItsDigit) {
  SuduGameScene* g = openGame(sudu::KindId::Four, 1);
  EXPECT_TRUE(eng::checkInvariants().empty());
  // Cell 1 holds a given 2.
  static_cast<eng::Label*>(g->childByTag(SuduGameScene::kDigitTag + 1))->setText("");
  // Only the label was emptied; the cell behind it still holds 2, and the check has to notice that
  // the two differ.
  std::vector<std::string> problems = eng::checkInvariants();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("given cell 1"), std::string::npos) << problems[0];
  // Puts the digit back first, so that the next check reports the coins alone.
  static_cast<eng::Label*>(g->childByTag(SuduGameScene::kDigitTag + 1))->setText("2");
  store().setInt("gold_coin", -3);
  problems = eng::checkInvariants();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("gold_coin"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace sudu_test
