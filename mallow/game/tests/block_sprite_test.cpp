// Block pictures by skin, kind and colour, and the effects the rules set off:
// removal sparks, score pops, the flash sparkle.
#include "engine/files.h"
#include "engine/particles.h"
#include "engine/widgets.h"
#include "mallow/game/tests/game_fixture.h"

namespace mallowtest {
namespace {

TEST_F(GameTest, PicturesFollowTheSkinTheKindAndTheColour) {
  struct Case {
    const char* stored;
    int type, colour;
    const char* picture;
  };
  const Case cases[] = {
      {"0", 1, 0, "mallowBlock/block_0/one_0.png"},     {"2", 2, 3, "mallowBlock/block_2/two_3.png"},
      {"3", 3, 5, "mallowBlock/block_3/three_5.png"},   {"1", 4, 4, "mallowBlock/block_1/four_4.png"},
      {"1", 0, 2, ""},                                  {"1", 5, 2, ""},
      {"7", 2, 1, "mallowBlock/block_0/two_1.png"},     {"-1", 1, 1, "mallowBlock/block_0/one_1.png"},
      {"blue", 4, 0, "mallowBlock/block_0/four_0.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    h.settings().setString("mallow_skinNum", c.stored);
    mallowGameLayer* g = start();
    EXPECT_EQ(g->setTextureByType(c.type, c.colour), c.picture);
    // Every picture the board can ask for exists.
    for (int type = 1; type <= 4; ++type)
      for (int colour = 0; colour <= 5; ++colour) EXPECT_TRUE(eng::assetExists(g->setTextureByType(type, colour)));
  }
  EXPECT_TRUE(h.logged("no skin 0 to 3"));
}

TEST_F(GameTest, AFourCellRowRemovalSparksOnEachCellAndPopsItsWidth) {
  useBoard({"aaaa.bbb", "....c..."});
  mallowGameLayer* g = start();
  h.advance(0.2 + 0.3 + 0.02);  // the fall, then the row goes
  int sparks = 0;
  eng::Node* pop = nullptr;
  for (const auto& child : g->childList()) {
    if (auto* p = dynamic_cast<eng::Particles*>(child.get()))
      sparks += p->file() == "mallowBlock/effect/particle_texture.plist";
    if (child->name() == "scorePop" && child->shownText() == "4") pop = child.get();
  }
  EXPECT_EQ(sparks, 8);  // 4 + 3 + 1 cells
  ASSERT_NE(pop, nullptr);
  // Above the block's rightmost cell, and rising 20 units in 1 s.
  EXPECT_EQ(pop->x(), 50 * 3 + 93);
  EXPECT_NEAR(pop->y(), 315, 0.7);
  const float y = pop->y();
  h.advance(0.5);
  EXPECT_NEAR(pop->y(), y + 10, 0.01);
  EXPECT_EQ(g->score(), 16);
}

TEST_F(GameTest, AFlashBlockCarriesItsSparkleOnEachCell) {
  mallowGameLayer* g = start();
  settle();
  mallow::BoardBlock widest = g->board().blocks()[0];
  for (const mallow::BoardBlock& b : g->board().blocks())
    if (b.width > widest.width) widest = b;
  mallowRoleSprite* sprite = nullptr;
  for (const auto& s : g->sprites())
    if (s->blockId() == widest.id) sprite = s.get();
  ASSERT_NE(sprite, nullptr);
  g->addFlashEffect(widest.row, widest.col, widest.width, sprite);
  int glows = 0, dots = 0;
  for (const auto& child : sprite->childList()) {
    auto* p = dynamic_cast<eng::Particles*>(child.get());
    ASSERT_NE(p, nullptr);
    glows += p->file() == "mallowBlock/effect/newFlash.plist" && p->z() == 11;
    dots += p->file() == "mallowBlock/effect/dian.plist" && p->z() == 12;
    // Each sits where the layer point of its cell falls in the block's own space.
    const eng::Vec2 world = sprite->toWorld(p->position() + sprite->anchorInPoints());
    EXPECT_NEAR(world.y, 50 * widest.row + 315, 0.01);
  }
  EXPECT_EQ(glows, widest.width);
  EXPECT_EQ(dots, widest.width);
}

}  // namespace
}  // namespace mallowtest
