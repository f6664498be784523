// What the software renderer puts on screen, read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/sdl/frame_renderer.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/tests/screen_fixture.h"
#include "engine/draw_list.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/testing/fault_injection.h"
#include "engine/widgets.h"

namespace eng::sdl::testing {
namespace {

const Color4 kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kYellow(255, 255, 0, 255), kDarkGreen(0, 80, 0, 255);

struct Sample {
  Vec2 at;
  Color4 color;
};

// ---------------------------------------------------------------- transforms

// A 100 x 40 child at the origin of a parent placed at (270, 480).
struct TransformCase {
  const char* name;
  float rotation, scaleX, scaleY;
  std::vector<Vec2> inside, outside;
  float childRotation = 0;
};

const TransformCase kTransforms[] = {
    {"stretched", 0, 2, 0.5f, {{275, 485}, {465, 495}, {370, 490}}, {{265, 490}, {475, 490}, {370, 505}, {370, 475}}},
    // Clockwise: the child's x axis points down, its y axis right.
    {"quarter_turn", 90, 2, 1, {{275, 285}, {305, 475}, {290, 380}}, {{290, 275}, {290, 485}, {315, 380}, {265, 380}}},
    {"mirrored", 0, -1, 1, {{175, 485}, {265, 515}}, {{275, 500}, {165, 500}}},
    // A diamond: the centre is covered, the corners of its bounding box are not.
    {"eighth_turn", 45, 1, 2.5f, {{300, 480}, {340, 480}}, {{280, 540}, {280, 420}, {400, 540}}},
    // A turned child in a parent stretched across: a parallelogram.
    {"skewed", 0, 2, 1, {{369, 459}, {300, 485}}, {{280, 500}, {460, 420}, {290, 420}, {450, 500}}, 45},
};

void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class TransformTest : public ScreenTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTest, ChildLandsWhereItsParentPutsIt) {
  const TransformCase& c = GetParam();
  solidPicture("red.png", 100, 40, kRed);
  // Once as a colour layer, once as a picture; on a canvas of the design's
  // size and on one stretched more across than down.
  for (bool asPicture : {false, true}) {
    for (int width : {540, 360}) {
      SCOPED_TRACE(std::string(asPicture ? "picture" : "colour layer") + " at width " + std::to_string(width));
      Node* root = scene();
      Node* parent = Node::make();
      parent->setPosition(270, 480);
      parent->setRotation(c.rotation);
      parent->setScale(c.scaleX, c.scaleY);
      root->add(parent);
      Node* child;
      if (asPicture) {
        child = Sprite::make("red.png");
        child->setAnchor(0, 0);
      } else {
        child = ColorLayer::make(kRed, 100, 40);
      }
      child->setRotation(c.childRotation);
      parent->add(child);
      draw(width, 960);
      for (Vec2 p : c.inside) EXPECT_TRUE(near(at(p.x, p.y), kRed)) << "inside at " << p.x << ", " << p.y;
      for (Vec2 p : c.outside) EXPECT_TRUE(near(at(p.x, p.y), kBlack)) << "outside at " << p.x << ", " << p.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Render, TransformTest, ::testing::ValuesIn(kTransforms),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- picture orientation

// A 100 x 40 picture in four quadrants: red top left, green top right, blue
// bottom left, yellow bottom right. Its sprite sits at (270, 480) by its
// bottom-left corner.
struct OrientationCase {
  const char* name;
  bool flipX, flipY;
  float rotation, scaleX;
  Rect source;
  std::vector<Sample> samples;
};

// clang-format off
const OrientationCase kOrientations[] = {
    {"plain", false, false, 0, 1, {},
     {{{295, 510}, kRed}, {{345, 510}, kGreen}, {{295, 490}, kBlue}, {{345, 490}, kYellow}}},
    {"flip_x", true, false, 0, 1, {},
     {{{295, 510}, kGreen}, {{345, 510}, kRed}, {{295, 490}, kYellow}, {{345, 490}, kBlue}}},
    {"flip_y", false, true, 0, 1, {},
     {{{295, 510}, kBlue}, {{345, 510}, kYellow}, {{295, 490}, kRed}, {{345, 490}, kGreen}}},
    // Turned a quarter clockwise: the picture's top edge faces right.
    {"quarter_turn", false, false, 90, 1, {},
     {{{300, 455}, kRed}, {{300, 405}, kGreen}, {{280, 455}, kBlue}, {{280, 405}, kYellow}}},
    {"quarter_turn_flip_x", true, false, 90, 1, {},
     {{{300, 455}, kGreen}, {{300, 405}, kRed}, {{280, 455}, kYellow}, {{280, 405}, kBlue}}},
    {"half_turn", false, false, 180, 1, {},
     {{{245, 450}, kRed}, {{195, 450}, kGreen}, {{245, 470}, kBlue}, {{195, 470}, kYellow}}},
    // A negative scale mirrors the picture with its node.
    {"negative_scale", false, false, 0, -1, {},
     {{{245, 510}, kRed}, {{195, 510}, kGreen}, {{245, 490}, kBlue}, {{195, 490}, kYellow}}},
    // Only the right half of the picture, 50 x 40.
    {"source_rect", false, false, 0, 1, Rect(50, 0, 50, 40),
     {{{282, 510}, kGreen}, {{282, 490}, kYellow}, {{330, 500}, kBlack}}},
    {"source_rect_turned", false, false, 90, 1, Rect(50, 0, 50, 40),
     {{{300, 468}, kGreen}, {{280, 468}, kYellow}, {{290, 420}, kBlack}}},
};
// clang-format on

void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.name; }

class OrientationTest : public ScreenTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(OrientationTest, PictureShowsTheRightWayRound) {
  const OrientationCase& c = GetParam();
  picture("quads.png", 100, 40, [](int x, int y) {
    if (y < 20) return x < 50 ? kRed : kGreen;
    return x < 50 ? kBlue : kYellow;
  });
  Node* root = scene();  // first: nodes no tree holds are released at the end of a frame
  Node* parent = Node::make();
  parent->setPosition(270, 480);
  parent->setRotation(c.rotation);
  parent->setScale(c.scaleX, 1);
  root->add(parent);
  Sprite* s = Sprite::make("quads.png");
  s->setAnchor(0, 0);
  if (c.source.size.width > 0) s->setSourceRect(c.source);
  s->setFlipX(c.flipX);
  s->setFlipY(c.flipY);
  parent->add(s);
  draw();
  for (const Sample& p : c.samples) EXPECT_TRUE(near(at(p.at.x, p.at.y), p.color)) << "at " << p.at.x << ", " << p.at.y;
}

INSTANTIATE_TEST_SUITE_P(Render, OrientationTest, ::testing::ValuesIn(kOrientations),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- colour and blending

struct BlendCase {
  const char* name;
  Color4 picture;
  Color3 tint;
  uint8_t opacity;
  bool additive;
  Color4 expected;  // over a (100, 100, 100) background
  float rotation = 0;
};

const BlendCase kBlends[] = {
    {"plain", Color4(60, 40, 20, 255), Color3(255, 255, 255), 255, false, Color4(60, 40, 20, 255)},
    {"additive_brightens", Color4(60, 40, 20, 255), Color3(255, 255, 255), 255, true, Color4(160, 140, 120, 255)},
    {"additive_saturates", Color4(200, 200, 200, 255), Color3(255, 255, 255), 255, true, Color4(255, 255, 255, 255)},
    {"half_opacity", Color4(200, 0, 0, 255), Color3(255, 255, 255), 128, false, Color4(150, 50, 50, 255)},
    {"half_opacity_additive", Color4(100, 60, 20, 255), Color3(255, 255, 255), 128, true, Color4(150, 130, 110, 255)},
    {"tinted", Color4(255, 255, 255, 255), Color3(255, 128, 0), 255, false, Color4(255, 128, 0, 255)},
    {"transparent_pixels", Color4(255, 0, 0, 0), Color3(255, 255, 255), 255, false, Color4(100, 100, 100, 255)},
    {"half_transparent_pixels", Color4(0, 0, 200, 128), Color3(255, 255, 255), 255, false, Color4(50, 50, 150, 255)},
    // Turned pictures take another path: tint, opacity and blending still apply.
    {"turned_half_opacity", Color4(200, 0, 0, 255), Color3(255, 255, 255), 128, false, Color4(150, 50, 50, 255), 30},
    {"turned_tinted_additive", Color4(255, 255, 255, 255), Color3(60, 40, 20), 255, true, Color4(160, 140, 120, 255),
     75},
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class BlendTest : public ScreenTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, PictureOverBackground) {
  const BlendCase& c = GetParam();
  solidPicture("dot.png", 64, 64, c.picture);
  Node* root = scene();
  root->add(ColorLayer::make(Color4(100, 100, 100, 255)));
  Sprite* s = Sprite::make("dot.png");
  s->setPosition(270, 480);
  s->setColor(c.tint);
  s->setOpacity(c.opacity);
  s->setAdditive(c.additive);
  s->setRotation(c.rotation);
  root->add(s);
  draw();
  EXPECT_TRUE(near(at(270, 480), c.expected, 5));
  EXPECT_TRUE(near(at(200, 480), Color4(100, 100, 100, 255)));  // beside it
}

INSTANTIATE_TEST_SUITE_P(Render, BlendTest, ::testing::ValuesIn(kBlends),
                         [](const auto& info) { return std::string(info.param.name); });

// The software renderer draws a picture held at one scaled size from a copy
// scaled once, from the second frame on: every frame must look the same.
TEST_F(ScreenTest, ScaledPictureLooksTheSameFrameAfterFrame) {
  picture("quads.png", 100, 40, [](int x, int y) {
    if (y < 20) return x < 50 ? kRed : kGreen;
    return x < 50 ? kBlue : kYellow;
  });
  Node* root = scene();
  Sprite* s = Sprite::make("quads.png");
  s->setSourceRect(Rect(50, 0, 50, 40));  // green over yellow
  s->setAnchor(0, 0);
  s->setPosition(100, 100);
  s->setScale(1.5f, 2.5f);  // 75 x 100 on screen
  s->setFlipY(true);
  Sprite* faded = Sprite::make("quads.png");
  faded->setAnchor(0, 0);
  faded->setPosition(300, 100);
  faded->setScale(0.7f);
  faded->setOpacity(128);
  root->add(s);
  root->add(faded);
  OffscreenCanvas canvas(540, 960);
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    canvas.drawStage();
    EXPECT_TRUE(near(canvas.pixelAt({135, 175}), kYellow));  // flipped: yellow on top
    EXPECT_TRUE(near(canvas.pixelAt({135, 125}), kGreen));
    EXPECT_TRUE(near(canvas.pixelAt({180, 150}), kBlack));                  // past its 75 units
    EXPECT_TRUE(near(canvas.pixelAt({310, 121}), Color4(128, 0, 0, 255)));  // half a red quadrant
    EXPECT_TRUE(near(canvas.pixelAt({365, 105}), Color4(128, 128, 0, 255)));
    EXPECT_TRUE(near(canvas.pixelAt({375, 105}), kBlack));  // past its 70 units
  }
}

TEST_F(ScreenTest, GradientRunsAlongItsDirection) {
  Node* root = scene();
  // Top to bottom by default; the second one left to right over the lower half.
  root->add(GradientLayer::make(Color4(255, 0, 0, 255), Color4(0, 0, 255, 255)));
  GradientLayer* across = GradientLayer::make(Color4(0, 255, 0, 255), Color4(0, 0, 0, 255), Vec2(1, 0));
  across->setSize(Size(540, 300));
  root->add(across);
  draw();
  EXPECT_TRUE(near(at(270, 955), Color4(254, 0, 1, 255), 6));
  EXPECT_TRUE(near(at(270, 600), Color4(159, 0, 96, 255), 6));  // 3/8 of the way down
  EXPECT_TRUE(near(at(3, 150), Color4(0, 254, 0, 255), 6));
  EXPECT_TRUE(near(at(270, 150), Color4(0, 128, 0, 255), 6));
  EXPECT_TRUE(near(at(537, 150), Color4(0, 1, 0, 255), 6));
}

// ---------------------------------------------------------------- widgets

struct BarCase {
  const char* name;
  float percent;
  LoadingBar::Direction direction;
  std::vector<Sample> samples;  // the bar spans x 170..370 at y 480
};

// clang-format off
const BarCase kBars[] = {
    {"half_from_left", 50, LoadingBar::Direction::Left,
     {{{175, 480}, kGreen}, {{267, 480}, kGreen}, {{273, 480}, kBlack}, {{365, 480}, kBlack}}},
    {"half_from_right", 50, LoadingBar::Direction::Right,
     {{{175, 480}, kBlack}, {{267, 480}, kBlack}, {{275, 480}, kGreen}, {{355, 480}, kGreen}, {{366, 480}, kDarkGreen}}},
    {"quarter", 25, LoadingBar::Direction::Left, {{{215, 480}, kGreen}, {{225, 480}, kBlack}}},
    {"full", 100, LoadingBar::Direction::Left,
     {{{175, 480}, kGreen}, {{355, 480}, kGreen}, {{366, 480}, kDarkGreen}, {{375, 480}, kBlack}}},
    {"empty", 0, LoadingBar::Direction::Left, {{{175, 480}, kBlack}, {{270, 480}, kBlack}}},
};
// clang-format on

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BarTest : public ScreenTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarTest, FillsItsShare) {
  const BarCase& c = GetParam();
  // The picture has a darker right end, so a bar that stretched its whole
  // picture into the filled part would show it.
  picture("bar.png", 200, 20, [](int x, int) { return x >= 190 ? kDarkGreen : kGreen; });
  Node* root = scene();
  LoadingBar* bar = LoadingBar::make("bar.png", c.percent);
  bar->setDirection(c.direction);
  bar->setPosition(270, 480);
  root->add(bar);
  draw();
  for (const Sample& p : c.samples) EXPECT_TRUE(near(at(p.at.x, p.at.y), p.color)) << "at " << p.at.x;
}

INSTANTIATE_TEST_SUITE_P(Render, BarTest, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, ScrollViewDrawsNothingOutsideItsBox) {
  Node* root = scene();
  ScrollView* view = ScrollView::make(Size(200, 200), Size(200, 600));
  view->setPosition(170, 380);  // the box is x 170..370, y 380..580
  root->add(view);
  // Far larger than the box on every side.
  ColorLayer* content = ColorLayer::make(kBlue, 600, 1000);
  content->setPosition(-200, -200);
  view->add(content);
  draw();
  for (Vec2 p : {Vec2(175, 385), Vec2(270, 480), Vec2(365, 575)})
    EXPECT_TRUE(near(at(p.x, p.y), kBlue)) << p.x << ", " << p.y;
  for (Vec2 p : {Vec2(165, 480), Vec2(375, 480), Vec2(270, 585), Vec2(270, 375), Vec2(100, 100)})
    EXPECT_TRUE(near(at(p.x, p.y), kBlack)) << p.x << ", " << p.y;
}

TEST_F(ScreenTest, NestedClipsLetThroughOnlyWhatBothDo) {
  Node* root = scene();
  Panel* outer = Panel::make();
  outer->setSize(Size(200, 200));
  outer->setPosition(170, 380);  // x 170..370, y 380..580
  outer->setClipping(true);
  root->add(outer);
  Panel* inner = Panel::make();
  inner->setSize(Size(200, 200));
  inner->setPosition(100, 100);  // x 270..470, y 480..680
  inner->setClipping(true);
  outer->add(inner);
  ColorLayer* fill = ColorLayer::make(kRed, 400, 400);
  fill->setPosition(-150, -150);
  inner->add(fill);
  // Drawn after both clips ended: not cut.
  ColorLayer* after = ColorLayer::make(kGreen, 20, 20);
  after->setPosition(10, 10);
  root->add(after);
  draw();
  EXPECT_TRUE(near(at(320, 530), kRed));
  EXPECT_TRUE(near(at(220, 530), kBlack));  // outer only
  EXPECT_TRUE(near(at(420, 530), kBlack));  // inner only
  EXPECT_TRUE(near(at(320, 630), kBlack));
  EXPECT_TRUE(near(at(320, 430), kBlack));
  EXPECT_TRUE(near(at(20, 20), kGreen));
}

// ---------------------------------------------------------------- character maps

Color4 digitColour(int i) {
  return Color4(static_cast<uint8_t>(20 + 25 * i), static_cast<uint8_t>(230 - 22 * i),
                static_cast<uint8_t>((i * 97) % 256), 255);
}

TEST_F(ScreenTest, CharacterMapShowsEachGlyphFromItsCell) {
  // Ten 8 x 12 cells in one row, '0' to '9', each its own colour.
  picture("digits.png", 80, 12, [](int x, int) { return digitColour(x / 8); });
  Node* root = scene();
  Label* label = Label::charMap("30x71", "digits.png", 8, 12, '0');
  label->setAnchor(0, 0);
  label->setPosition(100, 100);
  label->setScale(4);  // each glyph 32 x 48 on screen
  TextAtlas* atlas = TextAtlas::make("958", "digits.png", 8, 12, '0');
  atlas->setAnchor(0, 0);
  atlas->setPosition(100, 300);
  atlas->setScale(4);
  root->add(label);
  root->add(atlas);
  draw();
  const std::string labelText = "30x71", atlasText = "958";
  for (size_t k = 0; k < labelText.size(); ++k) {
    Color4 want = labelText[k] == 'x' ? kBlack : digitColour(labelText[k] - '0');  // not in the map: a gap
    EXPECT_TRUE(near(at(116 + 32.0f * static_cast<float>(k), 124), want)) << "label glyph " << k;
  }
  for (size_t k = 0; k < atlasText.size(); ++k)
    EXPECT_TRUE(near(at(116 + 32.0f * static_cast<float>(k), 324), digitColour(atlasText[k] - '0')))
        << "atlas glyph " << k;
  EXPECT_TRUE(near(at(116 + 32 * 5, 124), kBlack));  // past the end
}

// ---------------------------------------------------------------- pictures that do not load

struct LoadCase {
  const char* name;
  const char* file;
  enum { None, Png, Garbage, HugeHeader } content;
  bool drawn;
};

const LoadCase kLoads[] = {
    {"missing", "nowhere.png", LoadCase::None, false},
    {"not_a_picture", "broken.png", LoadCase::Garbage, false},
    // The decoder is chosen by the content, not by the name.
    {"png_under_jpg_name", "photo.jpg", LoadCase::Png, true},
    // 68 bytes claiming 65535 x 65535 pixels: decoding it took 16.8 GB.
    {"header_larger_than_a_texture", "bomb.png", LoadCase::HugeHeader, false},
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadTest : public ScreenTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, UnloadablePictureDrawsNothingAndIsLoggedOnce) {
  const LoadCase& c = GetParam();
  if (c.content == LoadCase::Png) solidPicture(c.file, 16, 16, kBlue);
  if (c.content == LoadCase::Garbage) {
    FILE* f = std::fopen(assetFile(c.file).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("this is not a picture at all", f);
    std::fclose(f);
  }
  if (c.content == LoadCase::HugeHeader) {
    // A whole PNG of one row of one colour, its header then made to claim 65535 x 65535.
    solidPicture(c.file, 1, 1, kBlue);
    std::fstream f(assetFile(c.file), std::ios::in | std::ios::out | std::ios::binary);
    std::string header(17, '\0');  // the chunk's type and data, which its CRC covers
    f.seekg(12);
    f.read(header.data(), 17);
    header.replace(4, 8, "\0\0\xff\xff\0\0\xff\xff", 8);
    uint32_t crc = 0xffffffffu;
    for (unsigned char b : header) {
      crc ^= b;
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    crc ^= 0xffffffffu;
    for (int k = 3; k >= 0; --k) header += static_cast<char>((crc >> (8 * k)) & 0xff);
    f.seekp(12);
    f.write(header.data(), static_cast<std::streamsize>(header.size()));
    ASSERT_TRUE(f.good());
  }
  DrawList list;
  DrawItem d;
  d.kind = DrawItem::Picture;
  d.transform.tx = 200;
  d.transform.ty = 400;
  d.rect = Rect(0, 0, 100, 100);
  d.picture = c.file;
  list.push(d);
  std::vector<std::string> lines;
  LogSink old = setLogSink([&](const std::string& line) { lines.push_back(line); });
  // Two canvases, three frames each: still one line.
  for (int canvas = 0; canvas < 2; ++canvas) {
    OffscreenCanvas screen(540, 960);
    for (int frame = 0; frame < 3; ++frame) screen.draw(list);
    EXPECT_TRUE(near(screen.pixelAt({250, 450}), c.drawn ? kBlue : kBlack));
    EXPECT_TRUE(near(screen.pixelAt({150, 450}), kBlack));
  }
  setLogSink(old);
  size_t mentions = 0;
  for (const std::string& l : lines) mentions += l.find(c.file) != std::string::npos;
  EXPECT_EQ(mentions, c.drawn ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Render, LoadTest, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, ScreenshotWritesThePictureOfTheRunningScene) {
  Node* root = scene();
  root->add(ColorLayer::make(kRed, 270, 960));  // the left half
  std::string file = assetFile("shot.png");
  ASSERT_TRUE(saveScreenshot(file, 108, 192));
  // Read it back as a picture of the asset root.
  Sprite* shot = Sprite::make("shot.png");
  ASSERT_EQ(shot->size(), Size(108, 192));
  root->removeAllChildren();
  shot->setAnchor(0, 0);
  shot->setScale(5);  // 540 x 960 again
  root->add(shot);
  draw();
  EXPECT_TRUE(near(at(100, 480), kRed));
  EXPECT_TRUE(near(at(440, 480), kBlack));
  EXPECT_FALSE(saveScreenshot(assetFile("no/such/folder/shot.png"), 10, 10));
  EXPECT_FALSE(saveScreenshot(assetFile("empty.png"), 0, 10));
}

TEST_F(ScreenTest, ScreenshotThatDoesNotFitOnTheDiskIsRefusedWhole) {
  scene()->add(ColorLayer::make(kRed, 270, 960));
  std::vector<std::string> lines;
  LogSink old = setLogSink([&](const std::string& l) { lines.push_back(l); });
  const std::string file = assetFile("full.png");
  bool saved = true;
  {
    testing_faults::FullDisk disk(100);  // far less than the picture
    saved = saveScreenshot(file, 108, 192);
  }
  setLogSink(old);
  EXPECT_FALSE(saved);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file), std::string::npos) << lines[0];
  EXPECT_FALSE(std::filesystem::exists(file)) << "a part of a picture was left behind";
}

}  // namespace
}  // namespace eng::sdl::testing

namespace eng::sdl::testing {
namespace {

// The window skips drawing a frame that looks the same as the last one: any
// change in any item must count.
TEST(SameDrawing, AnyChangeInAnItemCounts) {
  DrawItem base;
  base.kind = DrawItem::Text;
  base.text = "得分";
  base.picture = "a.png";
  base.font = "system";
  base.fontSize = 20;
  std::vector<std::pair<const char*, std::function<void(DrawItem&)>>> changes = {
      {"kind", [](DrawItem& d) { d.kind = DrawItem::Picture; }},
      {"transform", [](DrawItem& d) { d.transform.tx += 0.5f; }},
      {"turn", [](DrawItem& d) { d.transform.b = 0.01f; }},
      {"rect", [](DrawItem& d) { d.rect.size.width = 3; }},
      {"colour", [](DrawItem& d) { d.color.a = 254; }},
      {"second colour", [](DrawItem& d) { d.color2.r = 1; }},
      {"direction", [](DrawItem& d) { d.direction.x = 1; }},
      {"picture", [](DrawItem& d) { d.picture = "b.png"; }},
      {"source", [](DrawItem& d) { d.source.origin.y = 2; }},
      {"flip x", [](DrawItem& d) { d.flipX = true; }},
      {"flip y", [](DrawItem& d) { d.flipY = true; }},
      {"additive", [](DrawItem& d) { d.additive = true; }},
      {"text", [](DrawItem& d) { d.text = "得分 1"; }},
      {"font", [](DrawItem& d) { d.font = "Arial"; }},
      {"font size", [](DrawItem& d) { d.fontSize = 21; }},
      {"alignment", [](DrawItem& d) { d.hAlign = HAlign::Right; }},
      {"vertical alignment", [](DrawItem& d) { d.vAlign = VAlign::Bottom; }},
  };
  DrawList a, b;
  a.push(base);
  b.push(base);
  EXPECT_TRUE(sameDrawing(a, b));
  for (auto& [name, change] : changes) {
    DrawList c;
    DrawItem d = base;
    change(d);
    c.push(d);
    EXPECT_FALSE(sameDrawing(a, c)) << name;
  }
  b.push(base);
  EXPECT_FALSE(sameDrawing(a, b));  // one more item
}

}  // namespace
}  // namespace eng::sdl::testing
