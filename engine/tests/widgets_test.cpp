// Buttons, menus, scroll views, loading bars and character-map labels.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/draw_list.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/widgets.h"

using namespace eng;

namespace {
// The first bytes of a PNG of the given size: enough for the engine to know its size.
void writePngHeader(const std::string& path, uint32_t w, uint32_t h) {
  unsigned char bytes[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
    bytes[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
  }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A button 100 x 40 at (200, 300) whose picture may be missing: size is set by hand.
Button* button(Node* parent, const char* name) {
  auto* b = Button::make("");
  b->setName(name);
  b->setSize(100, 40);
  b->setPosition(200, 300);
  parent->add(b);
  return b;
}
}  // namespace

TEST(Widgets, ButtonClicksWhenTheTouchEndsOnIt) {
  Harness h;
  auto* scene = Scene::make();
  Button* b = button(scene, "b");
  std::vector<std::string> phases;
  int clicks = 0;
  b->onClick([&](Node* sender) {
    EXPECT_EQ(sender, b);
    ++clicks;
  });
  b->onTouch([&](Node*, TouchPhase p) { phases.push_back(std::to_string(int(p))); });
  h.run(scene);
  h.tap(h.centreOf("b"));
  EXPECT_EQ(clicks, 1);
  h.drag(Vec2(200, 300), Vec2(400, 300), 4);  // slides off before the end
  EXPECT_EQ(clicks, 1);
  h.tap(Vec2(260, 300));  // just outside
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(phases, (std::vector<std::string>{"0", "2", "0", "1", "1", "1", "1", "3"}));
}

TEST(Widgets, HiddenDisabledOrUntouchableButtonsLetTouchesThrough) {
  Harness h;
  auto* scene = Scene::make();
  Button* below = button(scene, "below");
  Button* above = button(scene, "above");
  int belowClicks = 0, aboveClicks = 0;
  below->onClick([&](Node*) { ++belowClicks; });
  above->onClick([&](Node*) { ++aboveClicks; });
  h.run(scene);
  h.tap(Vec2(200, 300));
  EXPECT_EQ(aboveClicks, 1);
  EXPECT_EQ(belowClicks, 0);  // the upper button swallowed it
  struct Case {
    const char* what;
    std::function<void()> make, undo;
  };
  std::vector<Case> cases = {
      {"hidden", [&] { above->setVisible(false); }, [&] { above->setVisible(true); }},
      {"disabled", [&] { above->setEnabled(false); }, [&] { above->setEnabled(true); }},
      {"untouchable", [&] { above->setTouchEnabled(false); }, [&] { above->setTouchEnabled(true); }},
  };
  for (auto& c : cases) {
    int before = belowClicks;
    c.make();
    h.tap(Vec2(200, 300));
    EXPECT_EQ(belowClicks, before + 1) << c.what;
    c.undo();
  }
  EXPECT_EQ(aboveClicks, 1);
}

TEST(Widgets, MenuItemsAndToggles) {
  Harness h;
  auto* scene = Scene::make();
  std::vector<std::string> got;
  auto* item = MenuImage::make("", "", [&](Node*) { got.push_back("item"); });
  item->setSize(80, 80);
  item->setPosition(100, 100);
  auto* on = MenuImage::make("");
  auto* off = MenuImage::make("");
  on->setSize(50, 50);
  off->setSize(50, 50);
  auto* toggle = MenuToggle::make({on, off}, [&](Node* t) {
    got.push_back("toggle " + std::to_string(static_cast<MenuToggle*>(t)->selectedIndex()));
  });
  toggle->setPosition(300, 100);
  auto* menu = Menu::make({item, toggle});
  scene->add(menu);
  h.run(scene);
  EXPECT_EQ(menu->position(), Vec2(0, 0));
  h.tap(Vec2(100, 100));
  h.tap(Vec2(300, 100));
  h.tap(Vec2(300, 100));
  h.drag(Vec2(100, 100), Vec2(200, 100), 3);  // leaves the item: no call
  EXPECT_EQ(got, (std::vector<std::string>{"item", "toggle 1", "toggle 0"}));
  EXPECT_TRUE(on->visible());
  EXPECT_FALSE(off->visible());
}

TEST(Widgets, ScrollViewClipsHitsAndTakesDragsFromItsButtons) {
  Harness h;
  auto* scene = Scene::make();
  auto* sv = ScrollView::make(Size(200, 200), Size(200, 600));
  sv->setName("sv");
  sv->setPosition(100, 100);
  scene->add(sv);
  auto* inside = Button::make("");
  inside->setSize(100, 40);
  inside->setPosition(100, 580);  // near the top of the container: visible at first
  sv->add(inside);
  auto* below = Button::make("");
  below->setSize(100, 40);
  below->setPosition(100, 20);  // at the bottom of the container: clipped away
  sv->add(below);
  int clicksInside = 0, clicksBelow = 0;
  inside->onClick([&](Node*) { ++clicksInside; });
  below->onClick([&](Node*) { ++clicksBelow; });
  h.run(scene);
  EXPECT_EQ(inside->parent(), sv->container());
  Vec2 insideAt = inside->worldPosition();
  EXPECT_NEAR(insideAt.y, 100 + 200 - 20, 1e-3);
  h.tap(insideAt);
  EXPECT_EQ(clicksInside, 1);
  h.tap(below->worldPosition());  // outside the view: not a hit
  EXPECT_EQ(clicksBelow, 0);
  // Dragging up on the button scrolls the container instead of clicking.
  h.drag(insideAt, insideAt + Vec2(0, 100), 5);
  EXPECT_EQ(clicksInside, 1);
  EXPECT_NEAR(sv->container()->y(), -400 + 100, 1e-3);
  // Dragging past the end stops at the end.
  h.drag(Vec2(200, 150), Vec2(200, 900), 5);
  EXPECT_NEAR(sv->container()->y(), 0, 1e-3);
}

TEST(Widgets, MenusInsideAScrollViewAreClippedAndHandItDrags) {
  Harness h;
  auto* scene = Scene::make();
  auto* sv = ScrollView::make(Size(200, 200), Size(200, 600));
  sv->setPosition(100, 100);
  scene->add(sv);
  int top = 0, bottom = 0;
  auto* shown = MenuImage::make("", "", [&](Node*) { ++top; });
  shown->setSize(100, 40);
  shown->setPosition(100, 580);
  auto* clipped = MenuImage::make("", "", [&](Node*) { ++bottom; });
  clipped->setSize(100, 40);
  clipped->setPosition(100, 20);
  auto* menu = Menu::make({shown, clipped});
  menu->setAnchor(0, 0);
  sv->add(menu);
  h.run(scene);
  const Vec2 at = shown->worldPosition();
  h.tap(at);
  EXPECT_EQ(top, 1);
  h.tap(clipped->worldPosition());  // below the view: not a hit
  EXPECT_EQ(bottom, 0);
  h.drag(at, at + Vec2(0, 100), 5);  // scrolls instead of pressing
  EXPECT_EQ(top, 1);
  EXPECT_NEAR(sv->container()->y(), -400 + 100, 1e-3);
  EXPECT_FALSE(shown->selected());
  h.drag(Vec2(150, 150), Vec2(150, 50), 5);  // back to the top
  EXPECT_NEAR(sv->container()->y(), -400, 1e-3);
  // A view with touch scrolling off stays where it is; its items are pressed as usual.
  sv->setTouchEnabled(false);
  const float y = sv->container()->y();
  const Vec2 now = shown->worldPosition();
  h.drag(now, now + Vec2(0, 60), 5);
  EXPECT_NEAR(sv->container()->y(), y, 1e-3);
  h.tap(now);
  EXPECT_EQ(top, 2);
}

TEST(Widgets, LoadingBarDrawsItsShareOfThePicture) {
  Harness h;
  auto* scene = Scene::make();
  auto* bar = LoadingBar::make("demo/bar.png", 50);
  bar->setSize(200, 20);  // as if the picture were 200 x 20
  scene->add(bar);
  h.run(scene);
  DrawList list;
  Stage::get().render(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_FLOAT_EQ(list.items()[0].rect.size.width, 100);
  EXPECT_FLOAT_EQ(list.items()[0].rect.minX(), 0);
  bar->setDirection(LoadingBar::Direction::Right);
  bar->setPercent(150);  // clamped
  EXPECT_FLOAT_EQ(bar->percent(), 100);
  bar->setPercent(25);
  Stage::get().render(list);
  EXPECT_FLOAT_EQ(list.items()[0].rect.minX(), 150);
}

TEST(Widgets, CharacterMapLabelCutsGlyphCells) {
  Harness h;
  // An atlas of '0'..'9' in one row of 24 x 32 cells: only its header matters here.
  std::string root = h.dataDir();
  writePngHeader(root + "/digits.png", 240, 32);
  std::string oldRoot = assetRoot();
  setAssetRoot(root);
  auto* scene = Scene::make();
  auto* l = Label::charMap("307", "digits.png", 24, 32, '0');
  scene->add(l);
  h.run(scene);
  EXPECT_EQ(l->size(), Size(72, 32));
  DrawList list;
  Stage::get().render(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FLOAT_EQ(list.items()[0].source.minX(), 3 * 24);
  EXPECT_FLOAT_EQ(list.items()[1].source.minX(), 0);
  EXPECT_FLOAT_EQ(list.items()[2].source.minX(), 7 * 24);
  EXPECT_FLOAT_EQ(list.items()[2].rect.minX(), 48);
  setAssetRoot(oldRoot);
}
