#include "engine/backend/sdl/premultiplied_image.h"

#include <algorithm>
#include <new>

#include "engine/backend/sdl/blend_spans.h"

namespace eng::sdl {
namespace {
enum Kind { Clear, Blended, Opaque };

Kind kindOf(uint32_t pixel) {
  uint32_t a = pixel >> 24;
  return a == 0 ? Clear : a == 255 ? Opaque : Blended;
}

struct Segment {
  Kind kind;
  int x, length;
};
}  // namespace

std::unique_ptr<PremultipliedImage> PremultipliedImage::from(SDL_Surface* s) {
  if (!s || s->w <= 0 || s->h <= 0) return nullptr;
  const Uint32 format = s->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return nullptr;
  const size_t count = static_cast<size_t>(s->w) * static_cast<size_t>(s->h);
  if (count > kLargestPixels) return nullptr;
  auto image = std::unique_ptr<PremultipliedImage>(new PremultipliedImage);
  try {
    image->pixels_.resize(count);
    image->rowRuns_.reserve(static_cast<size_t>(s->h) + 1);
  } catch (const std::bad_alloc&) {
    return nullptr;  // the renderer draws it from its own copy
  }
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return nullptr;
  image->width_ = s->w;
  image->height_ = s->h;
  image->rowRuns_.push_back(0);
  for (int y = 0; y < s->h; ++y) {
    const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    uint32_t* out = image->pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(s->w);
    if (format == SDL_PIXELFORMAT_RGB888) {
      for (int x = 0; x < s->w; ++x) out[x] = in[x] | 0xFF000000;
      image->runs_.push_back(Run{0, s->w, s->w >= kShortestCopy});
      image->rowRuns_.push_back(static_cast<uint32_t>(image->runs_.size()));
      continue;
    }
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = in[x], a = p >> 24;
      out[x] = (a << 24) | (spans::mulDiv255((p >> 16) & 0xFF, a) << 16) | (spans::mulDiv255((p >> 8) & 0xFF, a) << 8) |
               spans::mulDiv255(p & 0xFF, a);
    }
    image->addRow(out);
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return image;
}

void PremultipliedImage::addRow(const uint32_t* row) {
  static thread_local std::vector<Segment> segments;
  static thread_local std::vector<Run> runs;
  segments.clear();
  runs.clear();
  for (int x = 0; x < width_;) {
    Kind kind = kindOf(row[x]);
    int end = x + 1;
    while (end < width_ && kindOf(row[end]) == kind) ++end;
    segments.push_back({kind, x, end - x});
    x = end;
  }
  // Short opaque runs and short gaps inside the row are blended with what is around them.
  for (size_t i = 0; i < segments.size(); ++i) {
    Segment& s = segments[i];
    bool inside = i > 0 && i + 1 < segments.size();
    if ((s.kind == Opaque && s.length < kShortestCopy) || (s.kind == Clear && inside && s.length < kShortestGap))
      s.kind = Blended;
  }
  for (const Segment& s : segments) {
    if (s.kind == Clear) continue;
    bool opaque = s.kind == Opaque;
    if (!runs.empty() && !opaque && !runs.back().opaque && runs.back().x + runs.back().length == s.x)
      runs.back().length += s.length;  // two blended runs side by side
    else
      runs.push_back(Run{s.x, s.length, opaque});
  }
  padBlendedRuns(runs);
  runs_.insert(runs_.end(), runs.begin(), runs.end());
  rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
}

// Blending goes four pixels at a time: a blended run grows to a multiple of
// four over the transparent pixels beside it, or over the end of an opaque
// run (blending an opaque or a transparent pixel gives what copying or
// skipping it does).
void PremultipliedImage::padBlendedRuns(std::vector<Run>& row) const {
  for (size_t i = 0; i < row.size(); ++i) {
    Run& r = row[i];
    int need = r.opaque ? 0 : (4 - r.length % 4) % 4;
    if (need == 0) continue;
    // To the right: transparent pixels, then the start of an opaque run.
    int limit = i + 1 < row.size() ? row[i + 1].x : width_;
    int take = std::min(need, limit - (r.x + r.length));
    r.length += take;
    need -= take;
    if (need > 0 && i + 1 < row.size() && row[i + 1].opaque && row[i + 1].length > need) {
      row[i + 1].x += need;
      row[i + 1].length -= need;
      r.length += need;
      need = 0;
    }
    // To the left, the same.
    int start = i > 0 ? row[i - 1].x + row[i - 1].length : 0;
    take = std::min(need, r.x - start);
    r.x -= take;
    r.length += take;
    need -= take;
    if (need > 0 && i > 0 && row[i - 1].opaque && row[i - 1].length > need) {
      row[i - 1].length -= need;
      r.x -= need;
      r.length += need;
    }
    // Grown up to a blended neighbour: one run.
    if (i + 1 < row.size() && !row[i + 1].opaque && r.x + r.length == row[i + 1].x) {
      r.length += row[i + 1].length;
      row.erase(row.begin() + static_cast<ptrdiff_t>(i) + 1);
      --i;  // pad the joined run again
    }
  }
}

}  // namespace eng::sdl
