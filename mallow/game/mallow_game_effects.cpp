// Block pictures and the short effects the rules and props set off: removal
// sparks, the flash sparkle, score pops, combo banners and the chewing teeth.
#include "engine/action.h"
#include "engine/particles.h"
#include "engine/widgets.h"
#include "mallow/game/mallow_game_layer.h"
#include "mallow/game/mallow_music.h"

// Skin 1, type 2 and colour 3 give "mallowBlock/block_1/two_3.png". A type outside 1 to 4 gives an
// empty string, on which blockPlaced sets no picture.
std::string mallowGameLayer::setTextureByType(int type, int colour) const {
  static const char* const kKinds[5] = {nullptr, "one", "two", "three", "four"};
  if (type < 1 || type > 4) return "";
  return "mallowBlock/block_" + std::to_string(skinNum_) + "/" + kKinds[type] + "_" + std::to_string(colour) + ".png";
}

// One burst per covered cell. The sparks belong to the layer, not to the sprite, so they are not
// tied to the block that is fading out.
void mallowGameLayer::removeEffect(int row, int col, int width) {
  for (int i = 0; i < width; ++i) {
    eng::Particles* sparks = eng::Particles::fromFile("mallowBlock/effect/particle_texture.plist");
    sparks->setPosition(kCell * (col + i) + 93, kCell * row + 315);
    sparks->setScale(0.3f);
    add(sparks, 10);
  }
}

// Puts a glow and dots on each cell the block covers. As children of the sprite they move with it
// and go when it is removed.
void mallowGameLayer::addFlashEffect(int row, int col, int width, mallowRoleSprite* sprite) {
  if (!sprite) return;
  for (int i = 0; i < width; ++i) {
    // The sparkle rides on its block: place it in the block's own space.
    const eng::Vec2 layerPoint(kCell * (col + i) + 102, kCell * row + 315);
    // From layer to world to sprite space, which takes in the sprite's scale and position; both
    // must be set before this call.
    const eng::Vec2 inSprite = sprite->toLocalAR(toWorld(layerPoint));
    eng::Particles* glow = eng::Particles::fromFile("mallowBlock/effect/newFlash.plist");
    glow->setPosition(inSprite);
    glow->setScale(0.6f);
    sprite->add(glow, 11);
    eng::Particles* dots = eng::Particles::fromFile("mallowBlock/effect/dian.plist");
    dots->setPosition(inSprite);
    sprite->add(dots, 12);
  }
}

void mallowGameLayer::scorePop(int row, int col, int width) {
  eng::TextAtlas* pop = eng::TextAtlas::make(std::to_string(width), "mallowBlock/num.png", 50, 70, '0');
  pop->setScale(0.5f);
  // Placed over the block's last cell: a block at column 2 with width 3 shows its number at column
  // 4.
  pop->setPosition(kCell * (col + width - 1) + 93, kCell * row + 315);
  pop->setName("scorePop");
  add(pop, 12);
  pop->run(eng::act::sequence({eng::act::moveBy(1.0f, {0, 20}), eng::act::removeSelf()}));
}

// Two rows since the last move show tips_1, three show tips_2 and four or more keep the defaults
// set here, tips_3. The banner bobs for 4 x 0.2 = 0.8 s and removes itself.
void mallowGameLayer::removeAddupTipsByTag(int count) {
  if (count <= 1) return;
  const char* picture = "mallowBlock/game/tips_3.png";
  const char* voice = "mallowBlock/music/unbelievable.mp3";
  if (count == 2) {
    picture = "mallowBlock/game/tips_1.png";
    voice = "mallowBlock/music/zhenbang.mp3";
  } else if (count == 3) {
    picture = "mallowBlock/game/tips_2.png";
    voice = "mallowBlock/music/great.mp3";
  }
  eng::Sprite* banner = eng::Sprite::make(picture);
  banner->setPosition(270, 500);
  banner->setScale(0.75f);
  add(banner, 10, "comboTips");
  mallowMusic::getInstance()->sound(voice);
  banner->run(eng::act::sequence({eng::act::moveBy(0.2f, {0, 10}), eng::act::moveBy(0.2f, {0, -10}),
                                  eng::act::moveBy(0.2f, {0, 10}), eng::act::moveBy(0.2f, {0, -10}),
                                  eng::act::removeSelf()}));
}

// Makes the teeth chew according to height: below 5 they rest, at 5 they chew once, above 5 they
// go on without end.
void mallowGameLayer::touchActionByRow(int height) {
  auto* up = dynamic_cast<eng::Sprite*>(childByName("tooth_up"));
  auto* down = dynamic_cast<eng::Sprite*>(childByName("tooth_down"));
  if (!up || !down) return;
  // Stopped before the height test, so a lower height ends an endless chew and repeated calls do
  // not stack several on one tooth.
  up->stopAllActions();
  down->stopAllActions();
  if (height < 5) return;
  // One chew lasts 2 s: open after the first second, closed after the next. The calls hold a plain
  // pointer to the tooth, which works because the action runs on that same tooth.
  auto chew = [](eng::Sprite* tooth, const char* open, const char* closed) {
    return eng::act::sequence({eng::act::delay(1.0f), eng::act::call([tooth, open] { tooth->setPicture(open); }),
                               eng::act::delay(1.0f), eng::act::call([tooth, closed] { tooth->setPicture(closed); })});
  };
  eng::Action* upChew = chew(up, "mallowBlock/game/game_13.png", "mallowBlock/game/game_11.png");
  eng::Action* downChew = chew(down, "mallowBlock/game/game_14.png", "mallowBlock/game/game_12.png");
  if (height == 5) {
    up->run(upChew);
    down->run(downChew);
  } else {
    up->run(eng::act::forever(upChew));
    down->run(eng::act::forever(downChew));
  }
}
