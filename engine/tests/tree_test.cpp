// The node tree: drawing order, ownership, transforms.
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/action.h"
#include "engine/scheduler.h"
#include "engine/testing/harness.h"

using namespace eng;

namespace {
// Names come in the order Stage visits the running tree, so the scene must be run first. The root
// is skipped by pointer, since the scenes here are given no name.
std::vector<std::string> drawnNames(Node* root) {
  std::vector<std::string> out;
  Stage::get().visit([&](Node* n, int) {
    if (n != root) out.push_back(n->name());
  });
  return out;
}

// Compares with a tolerance because rotation and scale go through float arithmetic, where exact
// equality can fail.
void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

TEST(Tree, ChildrenDrawInZOrderThenArrival) {
  Harness h;
  auto* scene = Scene::make();
  auto add = [&](const char* name, int z) {
    auto* n = Node::make();
    n->setName(name);
    scene->add(n, z);
    return n;
  };
  add("a", 1);
  add("b", -1);
  add("c", 0);
  Node* d = add("d", 1);
  add("e", 0);
  h.run(scene);
  EXPECT_EQ(drawnNames(scene), (std::vector<std::string>{"b", "c", "e", "a", "d"}));
  // Changing z on a node already in the tree must reorder it: d goes from last to first without
  // being added again.
  d->setZ(-5);
  EXPECT_EQ(drawnNames(scene), (std::vector<std::string>{"d", "b", "c", "e", "a"}));
}

TEST(Tree, RemovingANodeReleasesItAndStopsItsWork) {
  Harness h;
  auto* scene = Scene::make();
  h.run(scene);
  // The destructor writes through a pointer to a local of the test, so the release can still be
  // seen once p itself must not be touched.
  struct Probe : Node {
    bool* dead;
    explicit Probe(bool* d) : dead(d) {}
    ~Probe() override { *dead = true; }
  };
  bool dead = false;
  auto* p = pooled(new Probe(&dead));
  auto* child = Node::make();
  p->add(child);
  scene->add(p);
  int fired = 0;
  child->schedule("tick", [&](float) { ++fired; }, 0.1f);
  // Lasts 1 second while only 0.2 pass before the removal, so the action is still live then and
  // the zero total below means it was stopped, not finished.
  child->run(act::moveBy(1, Vec2(10, 0)));
  h.advance(0.2);
  EXPECT_EQ(fired, 2);
  p->removeFromParent();
  // The release is checked after a full frame, not straight after the removal.
  h.frame();
  EXPECT_TRUE(dead);
  EXPECT_EQ(Scheduler::get().count(), 0u);
  EXPECT_EQ(ActionRunner::get().total(), 0u);
}

TEST(Tree, UnclaimedNodesAreReleasedAtTheEndOfTheFrame) {
  Harness h;
  h.run(Scene::make());
  bool dead = false;
  struct Probe : Node {
    bool* dead;
    explicit Probe(bool* d) : dead(d) {}
    ~Probe() override { *dead = true; }
  };
  pooled(new Probe(&dead));
  EXPECT_FALSE(dead);
  h.frame();
  EXPECT_TRUE(dead);
}

TEST(Tree, WorldTransformFollowsParentsAnchorScaleAndRotation) {
  Harness h;
  auto* scene = Scene::make();
  auto* parent = Node::make();
  parent->setSize(100, 50);
  parent->setAnchor(0.5f, 0.5f);
  parent->setPosition(200, 300);
  parent->setScale(2, 1);
  auto* child = Node::make();
  child->setSize(10, 10);
  child->setAnchor(0.5f, 0.5f);
  child->setPosition(60, 25);  // 10 right of the parent's centre
  child->setRotation(90);      // clockwise
  parent->add(child);
  scene->add(parent);
  h.run(scene);
  // The parent's anchor sits at (200, 300); the child's centre 10 units right, doubled in x.
  expectNear(child->worldPosition(), Vec2(220, 300));
  // Rotated clockwise by 90: the child's local +x points down.
  Vec2 right = child->toWorld(Vec2(10, 5));  // the middle of its right edge
  // (10, 5) is 5 right of the child's centre; the turn makes that (0, -5) and the parent's y scale
  // of 1 leaves it, so y is 300 - 5 = 295.
  expectNear(right, Vec2(220, 295));
  expectNear(child->toLocal(Vec2(220, 295)), Vec2(10, 5));
  Rect wb = child->worldBounds();
  EXPECT_NEAR(wb.size.width, 20, 1e-3);  // doubled by the parent's x scale
  EXPECT_NEAR(wb.size.height, 10, 1e-3);
  // Parent rotation then scale of the parent, for the anchor-relative conversion.
  expectNear(child->toLocalAR(child->worldPosition()), Vec2(0, 0));
}

TEST(Tree, LayersAndScenesArePlacedByTheirCorner) {
  Harness h;
  auto* scene = Scene::make();
  auto* layer = ColorLayer::make(Color4(10, 20, 30, 255), 100, 100);
  layer->setPosition(50, 60);
  scene->add(layer);
  h.run(scene);
  Rect b = layer->worldBounds();
  // With a centre anchor the 100 x 100 layer would start at (0, 10) instead: 50 - 50 and 60 - 50.
  EXPECT_FLOAT_EQ(b.minX(), 50);
  EXPECT_FLOAT_EQ(b.minY(), 60);
  EXPECT_EQ(scene->size(), Size(540, 960));
}

TEST(Tree, DrawListCarriesOpacityAndColourDownTheTree) {
  Harness h;
  auto* scene = Scene::make();
  auto* parent = Node::make();
  parent->setOpacity(128);
  auto* s = Sprite::make("demo/star.png");
  s->setColor(Color3(255, 0, 0));
  parent->add(s);
  auto* hidden = Sprite::make("demo/star.png");
  hidden->setVisible(false);
  parent->add(hidden);
  scene->add(parent);
  h.run(scene);
  DrawList list;
  Stage::get().render(list);
  // The plain parent node pushes nothing and the hidden sprite is left out, which leaves the one
  // visible star.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.items()[0].color, Color4(255, 0, 0, 128));
}
