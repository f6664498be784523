/*
 * Turns the steps of a path into line pictures: sideTowards finds the side a neighbour lies on,
 * endPiece and joiningPiece choose kind and rotation from such sides, and piecePicture names the
 * image. No state is kept between calls.
 */
#include "flow/flow_pieces.h"

#include "flow/flow_grid.h"

namespace flow {

Side sideTowards(int from, int to, int n) {
  // This test must precede the index differences: on a 5 x 5 board 14 and 15 differ by 1 but lie
  // in different rows.
  if (!areNeighbours(from, to, n)) return Side::None;
  if (to == from - n) return Side::Up;
  if (to == from + n) return Side::Down;
  return to == from + 1 ? Side::Right : Side::Left;
}

// A quarter turn clockwise takes the downward picture to the left, hence 90 for Left and -90 for
// Right. Side::None gives the unturned piece.
Piece endPiece(Side towards, int colour) {
  switch (towards) {
    case Side::Down:
      return {PieceKind::End, 0, colour};
    case Side::Left:
      return {PieceKind::End, 90, colour};
    case Side::Up:
      return {PieceKind::End, 180, colour};
    case Side::Right:
      return {PieceKind::End, -90, colour};
    case Side::None:
      break;
  }
  return {PieceKind::End, 0, colour};
}

Piece joiningPiece(Side a, Side b, int colour) {
  // The order of the two sides does not matter: Down with Left and Left with Down both give the
  // corner turned by 180.
  auto has = [&](Side s) { return a == s || b == s; };
  if (has(Side::Up) && has(Side::Down)) return {PieceKind::Straight, 0, colour};
  if (has(Side::Left) && has(Side::Right)) return {PieceKind::Straight, 90, colour};
  if (has(Side::Up) && has(Side::Right)) return {PieceKind::Corner, 0, colour};
  if (has(Side::Right) && has(Side::Down)) return {PieceKind::Corner, 90, colour};
  if (has(Side::Down) && has(Side::Left)) return {PieceKind::Corner, 180, colour};
  if (has(Side::Left) && has(Side::Up)) return {PieceKind::Corner, -90, colour};
  // One side unknown: a straight piece along the other.
  const bool vertical = has(Side::Up) || has(Side::Down);
  return {PieceKind::Straight, vertical ? 0 : 90, colour};
}

std::string piecePicture(const Piece& p) {
  // A colour outside the picture set yields no name. A corner of colour 0 gives
  // "game_online/line0_1.png".
  if (p.kind == PieceKind::None || p.colour < 0 || p.colour >= kMaxPairs) return "";
  const int variant = p.kind == PieceKind::Straight ? 0 : p.kind == PieceKind::Corner ? 1 : 2;
  return "game_online/line" + std::to_string(p.colour) + "_" + std::to_string(variant) + ".png";
}

}  // namespace flow
