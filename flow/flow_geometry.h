#pragma once
// Where the cells of a line-connect board sit on the screen and which cell a point
// hits. The board is about 435 units across, centred on the visible area; pieces
// and balls are drawn at 5/N of their 5 x 5 size.
namespace flow {

struct BoardLook {
  int n;                    // cells per side
  float cell;               // distance between cell centres
  float hitHalfX, hitHalfY;  // half-widths of a cell's hit square
  float pieceScale;         // squares and line pieces
  float ballScale;
  const char* gridPicture;
  float gridScale;
};

// The look of an n x n board (5-9); null for any other side.
const BoardLook* boardLook(int n);

// A touch starts a drag only strictly inside this band above and below the centre.
constexpr float kTouchBandHalfHeight = 217.5f;

struct Point {
  float x = 0, y = 0;
};

// Centre of a cell on a board of the visible size w x h (row 0 at the top).
Point cellCentre(const BoardLook& look, int cell, float w, float h);

// The first cell, in index order, whose centre is less than the hit half-widths away
// from p in x and, separately, in y; -1 when none is.
int hitCell(const BoardLook& look, Point p, float w, float h);

}  // namespace flow
