/*
 * Gives a test a headless engine, an asset root of its own under /tmp and a canvas to read drawn
 * pixels from. SetUp points the global asset root at the new directory and TearDown puts the
 * former one back, so a fixture that overrides either must call it. A test writes its pictures,
 * runs a scene, adds nodes and then draws; reading a colour needs a draw first, since the canvas
 * is made there.
 */
#include "engine/backend/sdl/tests/screen_fixture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "engine/backend/sdl/fonts.h"
#include "engine/files.h"
#include "engine/layer.h"
#include "engine/picture.h"
#include "engine/stage.h"

namespace eng::sdl::testing {

bool writePicture(const std::string& file, int w, int h, const std::function<Color4(int x, int y)>& fn) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond w * 4.
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      Color4 c = fn(x, y);
      row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    }
  }
  bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

::testing::AssertionResult near(Color4 a, Color4 e, int tol) {
  // Both directions count: with a tolerance of 4, 100 against 104 passes and 105 fails. Alpha is
  // not compared.
  auto off = [tol](int x, int y) { return x - y > tol || y - x > tol; };
  if (off(a.r, e.r) || off(a.g, e.g) || off(a.b, e.b))
    return ::testing::AssertionFailure() << "colour (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b)
                                         << "), expected (" << int(e.r) << ", " << int(e.g) << ", " << int(e.b) << ")";
  return ::testing::AssertionSuccess();
}

void ScreenTest::SetUp() {
  harness_ = std::make_unique<Harness>();
  char tmpl[] = "/tmp/star-sdl-test-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  root_ = tmpl;
  oldRoot_ = assetRoot();
  setAssetRoot(root_);
  // Picture sizes and fonts are remembered by name: start afresh for this root.
  forgetPictureSizes();
  closeFonts();
}

void ScreenTest::TearDown() {
  canvas_.reset();
  harness_.reset();
  setAssetRoot(oldRoot_);
  forgetPictureSizes();
  closeFonts();
  // With an error code, a failed removal does not throw out of TearDown.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void ScreenTest::picture(const std::string& name, int w, int h, const std::function<Color4(int, int)>& fn) {
  ASSERT_TRUE(writePicture(assetFile(name), w, h, fn)) << name;
}

void ScreenTest::solidPicture(const std::string& name, int w, int h, Color4 c) {
  picture(name, w, h, [c](int, int) { return c; });
}

Node* ScreenTest::scene() {
  Scene* s = Scene::make();
  harness_->run(s);
  return s;
}

OffscreenCanvas& ScreenTest::draw(int width, int height) {
  // This destroys the previous canvas, so references from an earlier draw end here.
  canvas_ = std::make_unique<OffscreenCanvas>(width, height);
  EXPECT_TRUE(canvas_->ok());
  canvas_->drawStage();
  return *canvas_;
}

}  // namespace eng::sdl::testing
