#pragma once
// Where the game scene draws each cell of a board kind: the first grid index
// runs along the screen's x axis, the second up the y axis, with a small gap
// between boxes. Touches hit a cell strictly inside a square around its centre.
#include <vector>

#include "engine/geometry.h"
#include "sudu/sudu_kind.h"

namespace suduBoard {

// Centre of cell (r, c) on a screen of visible height h.
eng::Vec2 cellPosition(const sudu::Kind& kind, int r, int c, float h);
// Scale of the 160-pixel cell backgrounds.
float cellScale(const sudu::Kind& kind);
// Half the side of the square a touch must lie strictly inside.
float touchHalfSize(const sudu::Kind& kind);
// Scale of the digit labels, so a digit fills about the same part of a cell on every kind.
float digitScale(const sudu::Kind& kind);
// Centre of the whole board, where its frame is drawn.
eng::Vec2 boardCentre(const sudu::Kind& kind, float h);

// One heavy line of the board, a rectangle by its centre and size.
struct BoxLine {
  eng::Vec2 centre;
  eng::Size size;
};
// The box borders: along each axis a line at both outer edges and one in the
// middle of every gap between two boxes, across the whole board. They are
// clearly heavier than the cells' own borders and never cross a cell.
std::vector<BoxLine> boxLines(const sudu::Kind& kind, float h);

}  // namespace suduBoard
