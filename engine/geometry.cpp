/*
 * Computes overlaps and bounding boxes of rectangles and inverts affine transforms, returning new
 * values and changing nothing in place.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace eng {

Rect Rect::intersection(const Rect& o) const {
  float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
  float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
  // Rectangles that do not meet give zero size; ones that only share an edge pass this test and
  // keep their shared length.
  if (x1 < x0 || y1 < y0) return Rect(x0, y0, 0, 0);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Rect::unite(const Rect& o) const {
  float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
  float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

Affine Affine::inverse() const {
  float det = a * d - b * c;
  // A transform that flattens the plane has no inverse; the identity comes back instead.
  if (det == 0) return {};
  float id = 1.0f / det;
  Affine r;
  r.a = d * id;
  r.b = -b * id;
  r.c = -c * id;
  r.d = a * id;
  // Undoes the translation in the inverted axes: scale 2 with tx 10 gives -5, so x = 10 maps back
  // to 0.
  r.tx = (c * ty - d * tx) * id;
  r.ty = (b * tx - a * ty) * id;
  return r;
}

Rect Affine::applyRect(const Rect& r) const {
  // Rotation can make any corner the outermost, so all four are transformed.
  Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
               apply({r.maxX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace eng
