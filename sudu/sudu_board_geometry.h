#pragma once
// Where the game scene draws each cell of a board kind: the first grid index
// runs along the screen's x axis, the second up the y axis, with a small gap
// between boxes. Touches hit a cell strictly inside a square around its centre.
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

}  // namespace suduBoard
