#pragma once
// The line pieces a path cell shows, and how each is turned. The pictures are drawn
// for rotation 0: the end piece runs from the centre down, the straight piece is
// vertical and the corner joins the top and right sides. Rotations are in degrees,
// clockwise.
#include <string>

namespace flow {

enum class Side { Up, Right, Down, Left, None };

enum class PieceKind { None, Straight, Corner, End };

struct Piece {
  PieceKind kind = PieceKind::None;
  int rotation = 0;
  int colour = -1;
  bool operator==(const Piece& o) const {
    return kind == o.kind && rotation == o.rotation && colour == o.colour;
  }
};

// The side of `from` on which `to` lies on an n x n board; None unless they are neighbours.
Side sideTowards(int from, int to, int n);

// An end piece from the centre towards one side.
Piece endPiece(Side towards, int colour);
// The piece joining two sides of a cell: straight when they are opposite, else the corner.
Piece joiningPiece(Side a, Side b, int colour);

// "game_online/line%d_%d.png" of a piece (0 straight, 1 corner, 2 end); "" for none.
std::string piecePicture(const Piece& p);

}  // namespace flow
