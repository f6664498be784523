// The frame renderer drawing upright pictures itself: the same frame the
// software renderer draws on its own, and in list order with what the
// renderer still draws (solids, gradients, turned pictures).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/frame_renderer.h"
#include "engine/backend/sdl/tests/screen_fixture.h"
#include "engine/draw_list.h"

namespace eng::sdl::testing {
namespace {

const Color4 kWhite(255, 255, 255, 255);

// A picture item covering design (x, y) to (x + w, y + h).
DrawItem pictureItem(const std::string& name, float x, float y, float w, float h, Color4 color = kWhite) {
  DrawItem d;
  d.kind = DrawItem::Picture;
  d.picture = name;
  d.transform.tx = x;
  d.transform.ty = y;
  d.rect = Rect(0, 0, w, h);
  d.color = color;
  return d;
}

// The item turned by `degrees` about its middle.
DrawItem turned(DrawItem d, float degrees) {
  const float w = d.rect.size.width, h = d.rect.size.height, r = degrees * kPi / 180;
  Affine turn;
  turn.a = std::cos(r);
  turn.b = std::sin(r);
  turn.c = -turn.b;
  turn.d = turn.a;
  turn.tx = d.transform.tx + w / 2 - (turn.a * w / 2 + turn.c * h / 2);
  turn.ty = d.transform.ty + h / 2 - (turn.b * w / 2 + turn.d * h / 2);
  d.transform = turn;
  return d;
}

DrawItem solidItem(float x, float y, float w, float h, Color4 color) {
  DrawItem d = pictureItem("", x, y, w, h, color);
  d.kind = DrawItem::Solid;
  return d;
}

DrawItem clipItem(DrawItem::Kind kind, float x = 0, float y = 0, float w = 0, float h = 0) {
  DrawItem d = pictureItem("", x, y, w, h);
  d.kind = kind;
  return d;
}

// A software renderer on its own 540 x 960 surface; `direct`: the frame
// renderer is told the surface, and so draws into it itself.
class SoftwareCanvas {
 public:
  explicit SoftwareCanvas(bool direct) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    frame_ = std::make_unique<FrameRenderer>(renderer_, direct ? surface_ : nullptr);
  }
  ~SoftwareCanvas() {
    frame_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void draw(const DrawList& list) {
    frame_->draw(list, 540, 960);
    SDL_RenderFlush(renderer_);
  }
  FrameRenderer& renderer() { return *frame_; }
  SDL_Rect drawChanges(const DrawList& list, const DrawList& previous) {
    SDL_Rect area = frame_->drawChanges(list, previous, 540, 960);
    SDL_RenderFlush(renderer_);
    return area;
  }
  std::vector<Uint32> pixels() const {
    std::vector<Uint32> out;
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x) out.push_back(pixel(x, y));
    return out;
  }
  Uint32 pixel(int x, int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x];
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
};

int channelOff(Uint32 a, Uint32 b, int shift) {
  return std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
}

// The renderer truncates at each step of a blend, so it may come out up to
// three short of ours (pixman's), which rounds; and where a picture is scaled
// or stretched, pixman samples pixel centres and filters premultiplied
// colours where the renderer filters straight ones, which moves a sharp edge
// by a part of a pixel. So most channels are within three steps, none is
// further off than `worst`, and a picture one pixel out of place (its
// neighbouring pixels tens of steps apart) breaks both. Returns how many
// channels are within three steps.
long channelsWithinThreeSteps(const SoftwareCanvas& theirs, const SoftwareCanvas& ours, int worst) {
  int seen = 0;
  long near = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x)
      for (int shift : {16, 8, 0}) {
        int off = channelOff(theirs.pixel(x, y), ours.pixel(x, y), shift);
        if (off > seen) {
          seen = off;
          EXPECT_LE(off, worst) << "at " << x << ", " << y;
        }
        near += off <= 3;
      }
  return near;
}

class DirectDrawTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    picture("bg.png", 540, 960, [](int x, int y) {
      return Color4(static_cast<uint8_t>(90 + y / 8), static_cast<uint8_t>(150 + x / 10), 230, 255);
    });
    // A round piece with a soft edge, its colours far apart from pixel to
    // pixel, so a picture one pixel out of place shows.
    picture("piece.png", 63, 63, [](int x, int y) {
      float d = std::hypot(static_cast<float>(x) - 31, static_cast<float>(y) - 31);
      float a = std::clamp((31.0f - d) / 3.0f, 0.0f, 1.0f);
      return Color4(static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 53), static_cast<uint8_t>((x + y) * 29),
                    static_cast<uint8_t>(std::lround(a * 255)));
    });
    solidPicture("red.png", 40, 40, Color4(255, 0, 0, 255));
    solidPicture("green.png", 40, 40, Color4(0, 255, 0, 255));
  }
};

// The same list on both paths, drawn three times (scaled pictures come from
// copies from the second frame on): every picture lands where the renderer
// puts it, the right way round, tinted and faded alike. The renderer
// truncates at each step of a blend, so it comes out up to three short of
// ours, which rounds.
TEST_F(DirectDrawTest, FramesMatchTheRenderersOwn) {
  DrawList list;
  list.push(pictureItem("bg.png", 0, 0, 540, 960));
  const Color4 colours[] = {kWhite, Color4(255, 255, 255, 128), Color4(255, 128, 40, 255), Color4(90, 200, 255, 200)};
  for (int i = 0; i < 60; ++i) {
    float size = i % 3 == 0 ? 47.25f : 63;  // 47 pixels: a scaled copy
    // Side by side, not overlapping (errors of two blends would add up), the
    // outer ones partly off the target; x at half pixels.
    DrawItem d = pictureItem("piece.png", -20.5f + static_cast<float>(i % 9) * 68,
                             -25 + static_cast<float>(i / 9) * 150, size, size, colours[i % 4]);
    d.flipX = i % 5 == 1;
    d.flipY = i % 7 == 2;
    d.additive = i % 9 == 4;
    if (i % 11 == 3) d.source = Rect(10, 5, 40, 50);
    if (i == 30) list.push(clipItem(DrawItem::ClipBegin, 100, 300, 200, 170));
    list.push(d);
    if (i == 40) list.push(clipItem(DrawItem::ClipEnd));
  }
  SoftwareCanvas theirs(false), ours(true);
  for (int frame = 0; frame < 3; ++frame) {
    theirs.draw(list);
    ours.draw(list);
  }
  EXPECT_GT(channelsWithinThreeSteps(theirs, ours, 24), 540L * 960 * 3 * 99 / 100);
}

// A text drawn a little larger than it was rendered (font sizes come in
// steps) is stretched once, kept, and drawn as our own copies are: where the
// renderer puts it, tinted and faded alike, within the renderer's truncation
// of its blends, the same bytes frame after frame, and cut by a clip.
TEST_F(DirectDrawTest, StretchedTextsMatchTheRenderersOwn) {
  DrawList list;
  list.push(solidItem(0, 0, 540, 960, Color4(30, 60, 90, 255)));
  const float sizes[] = {33, 41, 57, 70};  // none a size a text is rendered at
  const Color4 colours[] = {kWhite, Color4(255, 200, 40, 255), Color4(255, 255, 255, 120), Color4(90, 200, 255, 200)};
  for (int i = 0; i < 8; ++i) {
    DrawItem d;
    d.kind = DrawItem::Text;
    d.text = "得分 12345";
    d.fontSize = sizes[i % 4];
    d.color = colours[i % 4 == 0 ? i / 4 : i % 4];
    d.transform.tx = 20 + static_cast<float>(i % 2) * 150.5f;
    d.transform.ty = 100 + static_cast<float>(i) * 95.25f;
    d.rect = Rect(0, 0, 360, 90);
    if (i == 5) list.push(clipItem(DrawItem::ClipBegin, 0, 560, 280, 60));
    list.push(d);
    if (i == 5) list.push(clipItem(DrawItem::ClipEnd));
  }
  SoftwareCanvas theirs(false), ours(true);
  std::vector<Uint32> first;
  for (int frame = 0; frame < 2; ++frame) {
    theirs.draw(list);
    ours.draw(list);
    if (frame == 0) first = ours.pixels();
  }
  EXPECT_TRUE(first == ours.pixels()) << "the second frame differs from the first";
  // Glyph edges are sharp: a text stretched by a few per cent moves them most.
  EXPECT_GT(channelsWithinThreeSteps(theirs, ours, 72), 540L * 960 * 3 * 97 / 100);
  const std::vector<Uint32> shown = ours.pixels();
  EXPECT_GT(std::count_if(shown.begin(), shown.end(), [&](Uint32 p) { return p != shown.front(); }), 2000)
      << "the texts drew almost nothing";
}

// Quarter turns of pictures drawn at their own size take every pixel from
// where the renderer takes it: the same picture, the right way round,
// mirrored, tinted, faded, added and clipped alike.
TEST_F(DirectDrawTest, QuarterTurnsMatchTheRenderersOwn) {
  DrawList list;
  list.push(pictureItem("bg.png", 0, 0, 540, 960));
  const Color4 colours[] = {kWhite, Color4(255, 255, 255, 128), Color4(255, 128, 40, 255), Color4(90, 200, 255, 200)};
  for (int i = 0; i < 36; ++i) {
    DrawItem d = pictureItem("piece.png", 10 + static_cast<float>(i % 6) * 88, 20 + static_cast<float>(i / 6) * 150,
                             63, 63, colours[i % 4]);
    d.flipX = i % 5 == 1;
    d.flipY = i % 7 == 2;
    d.additive = i % 9 == 4;
    if (i == 13) list.push(clipItem(DrawItem::ClipBegin, 130, 310, 190, 130));
    list.push(turned(d, 90.0f * static_cast<float>(1 + i % 3 * (i % 2 ? 1 : -1))));
    if (i == 20) list.push(clipItem(DrawItem::ClipEnd));
  }
  SoftwareCanvas theirs(false), ours(true);
  theirs.draw(list);
  ours.draw(list);
  EXPECT_GT(channelsWithinThreeSteps(theirs, ours, 24), 540L * 960 * 3 * 99 / 100);
}

// At any angle, scaled and mirrored, a turned picture covers the area it
// should, centred where it should be and the right way round: each of its
// red, green and blue quarters weighs what it should, where it should, to
// within the half pixel each of its edges may be out. (The renderer's own
// turned copies are cut to whole pixels, so they come out up to a pixel short
// and off.)
TEST_F(DirectDrawTest, TurnedPicturesLandWhereTheyShould) {
  picture("quarters.png", 40, 40, [](int x, int y) {
    if (x >= 20 && y >= 20) return Color4(0, 0, 0, 0);
    return y < 20 ? (x < 20 ? Color4(255, 0, 0, 255) : Color4(0, 255, 0, 255)) : Color4(0, 0, 255, 255);
  });
  SoftwareCanvas ours(true);
  for (float degrees : {20.0f, 45.0f, 90.0f, 133.0f, 250.0f})
    for (float size : {40.0f, 57.5f, 31.0f})
      for (int flips = 0; flips < 4; ++flips) {
        const bool flipX = flips & 1, flipY = flips & 2;
        DrawList list;
        list.push(solidItem(0, 0, 540, 960, Color4(0, 0, 0, 255)));
        DrawItem d = turned(pictureItem("quarters.png", 200.3f, 400.6f, size, size), degrees);
        d.flipX = flipX;
        d.flipY = flipY;
        list.push(d);
        ours.draw(list);
        ours.draw(list);  // a quarter turn now takes its pixels from a scaled copy
        SCOPED_TRACE(::testing::Message() << degrees << " degrees, " << size << " wide, flips " << flips);
        // The quarters in node space: red the picture's top left, green its top right, blue its bottom left.
        const float half = size / 2;
        const Vec2 centres[3] = {{flipX ? size - half / 2 : half / 2, flipY ? half / 2 : size - half / 2},
                                 {flipX ? half / 2 : size - half / 2, flipY ? half / 2 : size - half / 2},
                                 {flipX ? size - half / 2 : half / 2, flipY ? size - half / 2 : half / 2}};
        const int shifts[3] = {16, 8, 0};
        for (int q = 0; q < 3; ++q) {
          double sum = 0, x = 0, y = 0;
          for (int py = 300; py < 660; ++py)
            for (int px = 100; px < 360; ++px) {
              const double w = (ours.pixel(px, py) >> shifts[q]) & 0xFF;
              sum += w;
              x += w * (px + 0.5);
              y += w * (py + 0.5);
            }
          const Vec2 at = d.transform.apply(centres[q]);
          // Each edge in whole pixels, so up to half a pixel out (a little more from a scaled copy).
          EXPECT_NEAR(sum / 255, half * half, 2 * half) << "quarter " << q;
          EXPECT_NEAR(x / sum, at.x, 0.6) << "quarter " << q;
          EXPECT_NEAR(y / sum, 960 - at.y, 0.6) << "quarter " << q;
        }
      }
}

// A picture squashed flat, sent far off or given no number draws nothing
// and leaves the rest of the frame as it was.
TEST_F(DirectDrawTest, BrokenTransformsDrawNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  const Affine broken[] = {{0.5f, 0.5f, 1, 1, 100, 100},   // flat: both axes the same way
                           {0.7f, 0.7f, -0.7f, 0.7f, 4e9f, 100},
                           {0.7f, 0.7f, -0.7f, 0.7f, std::nanf(""), 100},
                           {inf, 0.7f, -0.7f, 0.7f, 100, 100}};
  DrawList plain;
  plain.push(pictureItem("bg.png", 0, 0, 540, 960));
  SoftwareCanvas expected(true), ours(true);
  expected.draw(plain);
  for (const Affine& t : broken) {
    DrawList list = plain;
    DrawItem d = pictureItem("piece.png", 0, 0, 63, 63);
    d.transform = t;
    list.push(d);
    ours.draw(list);
    EXPECT_TRUE(ours.pixels() == expected.pixels()) << t.a << " " << t.b << " " << t.c << " " << t.d << " " << t.tx;
  }
}

// Our copies are drawn band by band, the bands of a big batch shared among
// threads: with overlapping, tinted, mirrored and turned pieces and a clip,
// four threads give the same bytes as one.
TEST_F(DirectDrawTest, BandsSharedAmongThreadsDrawTheSameBytes) {
  DrawList list;
  list.push(pictureItem("bg.png", 0, 0, 540, 960));
  for (int i = 0; i < 200; ++i) {
    float size = i % 2 ? 47.25f : 63;
    DrawItem d = pictureItem("piece.png", static_cast<float>(i % 20) * 26 - 10, static_cast<float>(i / 20) * 90 + 7,
                             size, size, i % 3 ? kWhite : Color4(255, 128, 40, 200));
    d.flipX = i % 5 == 1;
    if (i == 50) list.push(clipItem(DrawItem::ClipBegin, 60, 200, 300, 400));
    list.push(i % 6 == 5 ? turned(d, 11.0f * static_cast<float>(i)) : d);
    if (i == 120) list.push(clipItem(DrawItem::ClipEnd));
  }
  SoftwareCanvas alone(true), shared(true);
  alone.renderer().setDrawThreads(1);
  shared.renderer().setDrawThreads(4);
  for (int frame = 0; frame < 3; ++frame) {
    alone.draw(list);
    shared.draw(list);
    ASSERT_TRUE(alone.pixels() == shared.pixels()) << "frame " << frame;
  }
}

// Drawing only what changed since the last frame gives the bytes of the whole
// frame: a piece moved, tinted, gone or new, a turned piece (drawn by the
// renderer), a clip moved, pieces under and over the change.
TEST_F(DirectDrawTest, DrawingTheChangesGivesTheWholeFrame) {
  auto scene = [](const std::function<void(std::vector<DrawItem>&)>& change) {
    std::vector<DrawItem> items;
    items.push_back(pictureItem("bg.png", 0, 0, 540, 960));
    for (int i = 0; i < 12; ++i)
      items.push_back(pictureItem("piece.png", 40 + static_cast<float>(i % 4) * 30, 100 + static_cast<float>(i / 4) * 35,
                                  47.25f, 47.25f, i % 3 ? kWhite : Color4(255, 128, 40, 200)));
    items.push_back(clipItem(DrawItem::ClipBegin, 300, 500, 150, 150));
    items.push_back(pictureItem("piece.png", 280, 520, 63, 63));
    items.push_back(clipItem(DrawItem::ClipEnd));
    DrawItem turned = pictureItem("piece.png", 0, 0, 63, 63);
    turned.transform.a = turned.transform.d = std::cos(0.7f);
    turned.transform.b = std::sin(0.7f);
    turned.transform.c = -std::sin(0.7f);
    turned.transform.tx = 350;
    turned.transform.ty = 250;
    items.push_back(turned);
    items.push_back(solidItem(200, 800, 100, 30, Color4(0, 0, 0, 120)));
    change(items);
    DrawList list;
    for (auto& d : items) list.push(d);
    return list;
  };
  struct Case {
    const char* what;
    std::function<void(std::vector<DrawItem>&)> change;
  };
  const Case cases[] = {
      {"a piece under others moved", [](auto& v) { v[6].transform.tx += 13.5f; }},
      {"a piece tinted", [](auto& v) { v[3].color = Color4(90, 200, 255, 128); }},
      {"the last item gone", [](auto& v) { v.pop_back(); }},
      {"a piece come", [](auto& v) { v.push_back(pictureItem("piece.png", 100, 700, 63, 63)); }},
      {"the clip moved", [](auto& v) { v[13].transform.tx -= 40; }},
      {"the turned piece turned on", [](auto& v) { v[16].transform.b = std::sin(0.9f); }},
  };
  const DrawList before = scene([](auto&) {});
  for (const Case& c : cases) {
    const DrawList after = scene(c.change);
    SoftwareCanvas whole(true), changes(true);
    for (int frame = 0; frame < 2; ++frame) {  // scaled copies from the second frame on
      whole.draw(before);
      changes.draw(before);
    }
    whole.draw(after);
    SDL_Rect area = changes.drawChanges(after, before);
    EXPECT_GT(area.w, 0) << c.what;
    EXPECT_LT(static_cast<long>(area.w) * area.h, 540L * 960 / 2) << c.what << ": a small change, a small area";
    EXPECT_TRUE(whole.pixels() == changes.pixels()) << c.what;
  }
  SoftwareCanvas still(true);
  still.draw(before);
  std::vector<Uint32> shown = still.pixels();
  EXPECT_EQ(still.drawChanges(before, before).w, 0);
  EXPECT_TRUE(still.pixels() == shown);
}

// The caches hold what recent frames drew: a screen left behind lets go of its
// pictures and their scaled copies, and draws the same when it comes back.
TEST_F(DirectDrawTest, CachesHoldWhatRecentFramesDrew) {
  DrawList first, second;
  first.push(pictureItem("bg.png", 0, 0, 540, 960));
  first.push(pictureItem("piece.png", 100, 100, 47.25f, 47.25f));
  first.push(pictureItem("green.png", 300, 300, 40, 40));
  second.push(pictureItem("red.png", 0, 0, 540, 960));
  SoftwareCanvas canvas(true);
  FrameRenderer& r = canvas.renderer();
  for (int frame = 0; frame < 3; ++frame) canvas.draw(first);
  std::vector<Uint32> before = canvas.pixels();
  EXPECT_EQ(r.textures().size(), 3u);
  EXPECT_EQ(r.scaledCopies()->size(), 1u);  // the piece at 47 pixels
  for (unsigned long frame = 0; frame <= TextureCache::kKeepFrames; ++frame) canvas.draw(second);
  EXPECT_EQ(r.textures().size(), 1u);
  EXPECT_EQ(r.scaledCopies()->size(), 1u);  // now the red one's, stretched over the screen
  for (int frame = 0; frame < 3; ++frame) canvas.draw(first);
  EXPECT_TRUE(canvas.pixels() == before);
  EXPECT_EQ(r.textures().size(), 4u);  // and the red one, not aged out yet
}

// Over their budget the caches let go of what the frame being drawn does not
// draw, the longest undrawn first, scaled copies included; what a frame draws
// stays however much it is, and a picture let go draws the same when it is
// drawn again.
TEST_F(DirectDrawTest, CachesKeepWithinTheirBudget) {
  for (int i = 0; i < 3; ++i)
    picture(std::string(1, static_cast<char>('a' + i)) + ".png", 100, 100, [i](int x, int y) {
      return Color4(static_cast<uint8_t>(x * 2 + i * 60), static_cast<uint8_t>(y * 2), static_cast<uint8_t>(i * 90), 255);
    });
  auto screen = [](const std::string& names) {
    DrawList list;
    float x = 0;
    for (char n : names) {
      list.push(pictureItem(std::string(1, n) + ".png", x, 0, 100, 100));  // one to one: its own copy is held
      x += 110;
    }
    return list;
  };
  SoftwareCanvas canvas(true);
  FrameRenderer& r = canvas.renderer();
  r.setCacheBudget(25000);  // two of the pictures
  struct Step {
    const char* shown;
    size_t held, pictures;
    const char* why;
  };
  const Step steps[] = {
      {"a", 10000, 1, "within the budget"},
      {"b", 20000, 2, "within the budget"},
      {"c", 20000, 2, "a, drawn longest ago, is let go"},
      {"a", 20000, 2, "a decoded again; b, now drawn longest ago, goes"},
      {"abc", 30000, 3, "all that one frame draws stays, over the budget"},
      {"abc", 30000, 3, "and frame after frame"},
      {"b", 10000, 1, "a and c both drawn last frame: their age together is over the budget"},
  };
  for (const Step& step : steps) {
    const DrawList list = screen(step.shown);
    canvas.draw(list);
    EXPECT_EQ(r.textures().pixelsHeld(), step.held) << step.shown << ": " << step.why;
    EXPECT_EQ(r.textures().size(), step.pictures) << step.shown << ": " << step.why;
    SoftwareCanvas fresh(true);
    fresh.draw(list);
    EXPECT_TRUE(canvas.pixels() == fresh.pixels()) << step.shown;
  }

  // A scaled copy counts as the pictures do and goes as they go.
  DrawList scaled, plain = screen("a");
  scaled.push(pictureItem("piece.png", 200, 200, 47.25f, 47.25f));
  SoftwareCanvas other(true);
  FrameRenderer& o = other.renderer();
  o.setCacheBudget(11000);
  for (int frame = 0; frame < 3; ++frame) other.draw(scaled);
  ASSERT_EQ(o.scaledCopies()->pixelsHeld(), 47u * 47u);
  other.draw(plain);
  EXPECT_EQ(o.scaledCopies()->pixelsHeld(), 0u) << "the copy and the picture came to 12,209 pixels";
  EXPECT_EQ(o.textures().pixelsHeld(), 10000u);
}

// A picture drawn only through its scaled copy lets go of its own copy, and
// decodes it again when it is next drawn at another size: the same pixels.
TEST_F(DirectDrawTest, APictureShownOnlyScaledIsHeldAtTheSizeShown) {
  DrawList scaled, upright;
  scaled.push(pictureItem("piece.png", 100, 100, 47.25f, 47.25f));
  upright.push(pictureItem("piece.png", 100, 100, 63, 63));
  SoftwareCanvas canvas(true), fresh(true);
  FrameRenderer& r = canvas.renderer();
  for (unsigned long frame = 0; frame <= TextureCache::kKeepOriginalFrames + 2; ++frame) canvas.draw(scaled);
  EXPECT_EQ(r.textures().pixelsHeld(), 0u) << "its own copy is let go";
  EXPECT_EQ(r.scaledCopies()->pixelsHeld(), 47u * 47u);
  canvas.draw(upright);
  fresh.draw(upright);
  EXPECT_EQ(r.textures().pixelsHeld(), 63u * 63u) << "decoded again";
  EXPECT_TRUE(canvas.pixels() == fresh.pixels());
}

// Our copies go straight into the surface while the renderer may still hold
// drawing queued before them; a window's renderer batches its drawing.
TEST_F(DirectDrawTest, ListOrderHoldsOnAWindowsBatchingRenderer) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("order", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  // No renderer named: SDL batches (one named by hint draws at once).
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    FrameRenderer frame(renderer);
    DrawList list;
    list.push(pictureItem("red.png", 0, 0, 540, 960));                   // ours, over the renderer's clear
    list.push(solidItem(0, 0, 270, 960, Color4(0, 0, 255, 255)));        // the renderer's: left half blue
    list.push(pictureItem("green.png", 200, 460, 140, 40));              // ours, across both halves
    list.push(solidItem(250, 470, 40, 20, Color4(255, 255, 255, 128)));  // the renderer's, over it
    DrawItem turned = pictureItem("green.png", 400, 100, 40, 40);
    turned.transform.a = turned.transform.d = std::cos(0.3f);
    turned.transform.b = std::sin(0.3f);
    turned.transform.c = -std::sin(0.3f);
    list.push(turned);                                    // the renderer's turned copy
    list.push(pictureItem("red.png", 405, 110, 20, 20));  // ours, on top of it
    for (int pass = 0; pass < 2; ++pass) {
      frame.draw(list, 540, 960);
      SDL_RenderFlush(renderer);
      SDL_Surface* s = SDL_GetWindowSurface(window);
      ASSERT_NE(s, nullptr);
      auto at = [s](int x, int yUp) {
        Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (959 - yUp) * s->pitch)[x];
        return Color4(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 255);
      };
      EXPECT_TRUE(near(at(100, 100), Color4(0, 0, 255, 255)));  // blue over red
      EXPECT_TRUE(near(at(500, 800), Color4(255, 0, 0, 255)));
      EXPECT_TRUE(near(at(210, 480), Color4(0, 255, 0, 255)));      // green over blue
      EXPECT_TRUE(near(at(330, 480), Color4(0, 255, 0, 255)));      // green over red
      EXPECT_TRUE(near(at(260, 480), Color4(128, 255, 128, 255)));  // half white over green
      EXPECT_TRUE(near(at(415, 120), Color4(255, 0, 0, 255)));      // red over the turned green
      EXPECT_TRUE(near(at(430, 125), Color4(0, 255, 0, 255)));      // the turned green beside it
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

}  // namespace
}  // namespace eng::sdl::testing

namespace eng::sdl::testing {
namespace {

// A picture shows the same pixels in its first frame as in every later one,
// when its scaled copy is kept: else a frame drawn only where it changed
// would keep the first look around the change (the stale-screen guard found
// mirrored and quarter-turned pieces doing so).
TEST_F(DirectDrawTest, APictureLooksTheSameInItsFirstFrameAsLater) {
  const struct Case {
    const char* what;
    std::function<void(DrawItem&)> change;
  } cases[] = {
      {"scaled", [](DrawItem&) {}},
      {"scaled and mirrored", [](DrawItem& d) { d.flipX = d.flipY = true; }},
      {"scaled under a half turn", [](DrawItem& d) { d = turned(d, 180); }},
      {"scaled under a quarter turn", [](DrawItem& d) { d = turned(d, 90); }},
      {"scaled, tinted and faded", [](DrawItem& d) { d.color = Color4(90, 200, 255, 200); }},
      {"scaled and added", [](DrawItem& d) { d.additive = true; }},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.push(pictureItem("bg.png", 0, 0, 540, 960));
    DrawItem d = pictureItem("piece.png", 100.25f, 300.5f, 47.25f, 52.5f);
    c.change(d);
    list.push(d);
    SoftwareCanvas first(true), later(true);
    first.draw(list);
    for (int frame = 0; frame < 3; ++frame) later.draw(list);
    EXPECT_TRUE(first.pixels() == later.pixels()) << c.what;
  }
}

}  // namespace
}  // namespace eng::sdl::testing
