// The three props (flash, colour, hammer), the shortage panel that sells them,
// the in-game diamond panel with the daily reward, and the revive.
#include <cstdlib>

#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "engine/action.h"
#include "engine/clock.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/settings.h"
#include "mallow/game/mallow_game_layer.h"
#include "mallow/game/mallow_game_store.h"
#include "mallow/game/mallow_music.h"
#include "mallow/game/mallow_popup_layer.h"
#include "mallow/game/mallow_role.h"

namespace {

// Price in diamonds. A balance of exactly 20 is enough and leaves 0; with 19 the revive panel only
// floats its notice.
constexpr int kRevivePrice = 20;
constexpr int kDailyReward = 30;
constexpr const char* kHallLayout = "mallowBlock/mallowHall/hallNode.csb";

// One row of the shop: the node names looked up in the popup layout, which holds the panels of all
// three props, and the price in diamonds for three pieces.
struct PropShop {
  const char* panel;
  const char* notice;
  const char* close;
  const char* buy;
  int price;
};
// Three of a prop, by kind 1 (flash), 2 (colour), 3 (hammer).
const PropShop kShops[3] = {
    {"flash", "flash_text", "flash_close", "flash_use", 60},
    {"color", "color_text", "color_close", "color_use", 90},
    {"hammer", "hammer_text", "hammer_close", "hammer_use", 120},
};

// Returns null when the layout cannot be loaded, so each caller must test the result before wiring
// buttons.
eng::Node* loadPanelLayout(const char* file, eng::Node* parent, int z) {
  eng::Node* node = eng::loadLayout(file);
  if (!node) return nullptr;
  node->setScale(0.75f);
  parent->add(node, z);
  return node;
}

// A name the layout lacks is skipped silently.
void showNode(eng::Node* root, const char* name, bool show) {
  if (eng::Node* n = UIUtils::seekNodeByName(root, name)) n->setVisible(show);
}

}  // namespace

// A count, not a flag: with two props in flight it is 2, and propLocked() stays true until both
// have settled. Each call needs one settleAfterProp() at the end of the animation, or touches stay
// locked.
void mallowGameLayer::startProp() { ++propsRunning_; }

// Ends one prop: refreshes the maps first, because the settle decides falls and full rows from
// them, then gives back the lock taken by startProp() and hands the board to the cascade. The test
// keeps the count from going below zero.
void mallowGameLayer::settleAfterProp() {
  updateMapData();
  if (propsRunning_ > 0) --propsRunning_;
  isBusy = true;
  manageRoleAction();
}

// ---- flash

int mallowGameLayer::selectFlashBlock(int& row, int& col, int& type) {
  srand48(eng::wallWholeSeconds());
  if (board_.blockCount() == 0) {
    eng::debug("flash prop: the board holds no block; nothing is blasted");
    return 0;
  }
  // lrand48() is never negative, so 7 blocks give an index of 0..6. The empty board has already
  // returned, which keeps the divisor above zero.
  const int index = static_cast<int>(lrand48() % board_.blockCount());
  const int id = board_.makeFlash(index);
  const mallow::BoardBlock* block = board_.find(id);
  mallowRoleSprite* sprite = spriteOf(id);
  if (!block || !sprite) return 0;
  row = block->row;
  col = block->col;
  type = block->type;
  // The board and the sprite each hold a colour. makeFlash() changed the board's, and this keeps
  // the sprite's in step at once, though the picture follows later.
  sprite->setColorNum(mallow::kFlashColour);
  // The block shows what it has become a second later, where it is then.
  const int blockType = block->type;
  // The kind is captured by value: the board may move or drop its block records within that
  // second, so the block pointer must not be kept.
  sprite->run(eng::act::sequence({eng::act::delay(1.0f), eng::act::call([this, sprite, blockType] {
                                    const std::string picture = setTextureByType(blockType, mallow::kFlashColour);
                                    if (!picture.empty()) sprite->setPicture(picture);
                                    addFlashEffect(sprite->getRow(), sprite->getCol(), sprite->getWidth(), sprite);
                                  })}));
  return id;
}

void mallowGameLayer::flashProp() {
  int row = 0, col = 0, type = 0;
  // Block ids start at 1, so an id of 0 is never found later and the blast step is skipped, while
  // the rest of the animation still runs and releases the lock.
  const int flashId = selectFlashBlock(row, col, type);
  const bool hit = flashId != 0;

  eng::Sprite* flash = eng::Sprite::make("mallowBlock/game/flash.png");
  flash->setPosition(237, 186.75f);
  flash->setScale(0.1f);
  add(flash, 10, "flashProp");
  eng::Particles* glow = eng::Particles::fromFile("mallowBlock/effect/newFlash.plist");
  glow->setPosition(50, 50);
  glow->setScale(0.6f);
  flash->add(glow, 11);
  eng::Particles* dots = eng::Particles::fromFile("mallowBlock/effect/dian.plist");
  dots->setPosition(50, 50);
  flash->add(dots, 12);

  startProp();
  // With no block the flash flies to the middle of the board and blasts nothing.
  const eng::Vec2 to = hit ? eng::Vec2(kCell * col + 102, kCell * row + 315) : eng::Vec2(273, 535);
  // For row 2, column 3 the target is (3 x 50 + 102, 2 x 50 + 315) = (252, 415), 29 right of and
  // 30 above the cell's corner. The sprite is hidden on landing but removed only at the end,
  // because it carries the steps that blast and settle.
  flash->run(eng::act::sequence({
      eng::act::call([] { mallowMusic::getInstance()->sound("mallowBlock/music/flash.mp3"); }),
      eng::act::spawn({eng::act::moveTo(1.0f, to), eng::act::scaleTo(1.0f, 0.75f)}),
      eng::act::hide(),
      eng::act::call([this, flashId, type] {
        // The flash block may have fallen meanwhile: blast it where it stands now.
        if (const mallow::BoardBlock* b = board_.find(flashId)) lightningBlock(b->row, b->col, type);
      }),
      eng::act::delay(1.5f),
      eng::act::call([this] { settleAfterProp(); }),
      eng::act::removeSelf(),
  }));
}

// ---- colour

void mallowGameLayer::colorProp() {
  eng::Sprite* paint = eng::Sprite::make("mallowBlock/game/color.png");
  paint->setPosition(325.5f, 188.25f);
  paint->setScale(0.75f);
  add(paint, 10, "colorProp");
  eng::Particles* stars = eng::Particles::fromFile("mallowBlock/effect/star.plist");
  stars->setPosition(10, 50);
  stars->setScale(0.6f);
  paint->add(stars, 11);

  startProp();
  // The colour is chosen when the paint lands after 2 seconds, not at the press, so it reflects
  // the board at that moment. The settle waits another 0.8 seconds.
  paint->run(eng::act::sequence({
      eng::act::call([] { mallowMusic::getInstance()->sound("mallowBlock/music/color.mp3"); }),
      eng::act::spawn({eng::act::rotateBy(2.0f, 360), eng::act::moveTo(2.0f, {270, 520})}),
      eng::act::hide(),
      eng::act::call([this] { removeSelectColor(); }),
      eng::act::delay(0.8f),
      eng::act::call([this] { settleAfterProp(); }),
      eng::act::removeSelf(),
  }));
}

// With three blocks each of colours 1 and 4, colour 1 goes. If only flash blocks are left the
// choice is 0, which no block has, so nothing is removed.
void mallowGameLayer::removeSelectColor() { board_.removeColour(board_.commonestColour()); }

// ---- hammer

void mallowGameLayer::hammerProp() {
  eng::Sprite* hammer = eng::Sprite::make("mallowBlock/game/hammer.png");
  hammer->setPosition(416.25f, 188.25f);
  hammer->setScale(0.75f);
  add(hammer, 10, "hammerProp");

  startProp();
  // The four swings add up to no rotation. The blocks break after 1.0 + 0.8 + 0.1 = 1.9 seconds,
  // and the board settles 0.8 seconds later.
  hammer->run(eng::act::sequence({
      eng::act::spawn({eng::act::moveTo(1.0f, {270, 520}), eng::act::scaleTo(1.0f, 1.5f)}),
      eng::act::rotateBy(0.2f, -30),
      eng::act::rotateBy(0.2f, 30),
      eng::act::rotateBy(0.2f, -30),
      eng::act::rotateBy(0.2f, 30),
      eng::act::call([] { mallowMusic::getInstance()->sound("mallowBlock/music/hammer.mp3"); }),
      eng::act::delay(0.1f),
      eng::act::hide(),
      eng::act::call([this] { hammerChangeBlock(); }),
      eng::act::delay(0.8f),
      eng::act::call([this] {
        board_.clearSplitRecords();
        settleAfterProp();
      }),
      eng::act::removeSelf(),
  }));
}

void mallowGameLayer::hammerChangeBlock() {
  const mallowLevel* cells = patternAt(0);
  // Without the one-cell template nothing breaks, but the running sequence still reaches
  // settleAfterProp(), so the lock is released.
  if (!cells) return;
  board_.hammerChangeBlock(*cells, mallowRole::s_roleVec);
}

// ---- buying props

void mallowGameLayer::propUnenough(int kind) {
  // Kinds count from 1 while kShops and propCount_ count from 0; this test keeps kind - 1 within
  // both.
  if (kind < 1 || kind > 3) return;
  const PropShop& shop = kShops[kind - 1];
  eng::Node* node = loadPanelLayout(mallowPopupLayer::kLayout, this, kPanelZ);
  if (!node) return;
  node->setName("propShop");
  showNode(node, shop.panel, true);
  eng::Node* notice = UIUtils::seekNodeByName(node, shop.notice);
  UIUtils::initButtonClick(node, shop.close, [node](eng::Node*) { node->removeFromParent(); });
  // The balance is read at each press, not when the panel opens. At a price of 60, a balance of 60
  // buys and leaves 0, while 59 floats the notice and keeps the panel open.
  UIUtils::initButtonClick(node, shop.buy, [this, node, notice, kind, price = shop.price](eng::Node*) {
    const int balance = mallow::readAmount(mallow::kBalanceKey);
    if (balance < price) {
      floatNotice(notice, 60);
      return;
    }
    mallow::writeAmount(mallow::kBalanceKey, balance - price);
    const char* key = mallow::propKey(kind);
    mallow::writeAmount(key, static_cast<long long>(mallow::readAmount(key)) + 3);
    // Read back rather than computed, since the store clamps: 99,999,998 + 3 is kept, and shown,
    // as 99,999,999.
    propCount_[kind - 1] = mallow::readAmount(key);
    showPropCount(kind);
    node->removeFromParent();
  });
}

void mallowGameLayer::floatNotice(eng::Node* notice, float rise) {
  if (!notice) return;
  notice->setVisible(true);
  // The last move takes no time and undoes the rise while the notice is hidden, so the next one
  // starts from the same place.
  notice->run(eng::act::sequence(
      {eng::act::moveBy(0.6f, {0, rise}), eng::act::hide(), eng::act::moveBy(0, {0, -rise})}));
}

// ---- diamonds

void mallowGameLayer::jewelLayer() {
  // One diamond panel per game: a later press shows the one already loaded.
  eng::Node* node = childByName("jewelPanel");
  if (!node) {
    node = loadPanelLayout(kHallLayout, this, kPanelZ);
    if (!node) return;
    node->setName("jewelPanel");
    eng::Node* panel = UIUtils::seekNodeByName(node, "Panel_lingqu");
    eng::Node* notice = UIUtils::seekNodeByName(node, "lingqu_text");
    UIUtils::initButtonClick(node, "lingqu_back", [panel](eng::Node*) {
      if (panel) panel->setVisible(false);
    });
    UIUtils::initButtonClick(node, "lingqu", [this, panel, notice](eng::Node*) {
      if (mallow::readClaimed()) {
        floatNotice(notice, 50);
        return;
      }
      xGetVideo();
      // Marked before the reward is paid, so another press takes the notice branch above.
      eng::settings().setBool(mallow::kClaimedKey, true);
      const int balance = mallow::readAmount(mallow::kBalanceKey);
      mallow::writeAmount(mallow::kBalanceKey, static_cast<long long>(balance) + kDailyReward);
      showJewel(mallow::readAmount(mallow::kBalanceKey));
      if (panel) panel->setVisible(false);
    });
  }
  // Needed on every press, because closing or claiming only hides Panel_lingqu and leaves the
  // loaded node in place.
  showNode(node, "Panel_1", false);
  showNode(node, "Panel_lingqu", true);
}

// ---- revive

void mallowGameLayer::revive() {
  eng::Node* node = loadPanelLayout(mallowPopupLayer::kLayout, this, kPanelZ);
  if (!node) {
    gameOver();  // without its panel no revive can be chosen
    return;
  }
  node->setName("revivePanel");
  showNode(node, "revive", true);
  eng::Node* notice = UIUtils::seekNodeByName(node, "revive_text");
  // Shared by the paid and the video button, so both count down the revives and restart play the
  // same way; only the paid one touches the balance.
  auto useRevive = [this, node] {
    if (mallowReviveNum > 0) --mallowReviveNum;
    reviveGame();
    node->removeFromParent();
  };
  UIUtils::initButtonClick(node, "revive_close", [this, node](eng::Node*) {
    gameOver();
    node->removeFromParent();
  });
  UIUtils::initButtonClick(node, "revive_use", [notice, useRevive, this](eng::Node*) {
    const int balance = mallow::readAmount(mallow::kBalanceKey);
    if (balance < kRevivePrice) {
      floatNotice(notice, 60);
      return;
    }
    mallow::writeAmount(mallow::kBalanceKey, balance - kRevivePrice);
    useRevive();
  });
  UIUtils::initButtonClick(node, "revive_shiping", [useRevive](eng::Node*) {
    xGetVideo();
    useRevive();
  });
}

void mallowGameLayer::reviveGame() {
  overLock = false;
  // The five bottom rows go without score; a flash block among them still blasts.
  board_.setNoScore(true);
  // Clears the lower half of the ten rows whether or not they are full. Scoring is off only for
  // this loop and is back on before the settle, so rows completed by the falling blocks count
  // again.
  for (int row = 0; row < 5; ++row) removeRoleSpriteVecByRow(row);
  updateMapData();
  isBusy = true;
  board_.setNoScore(false);
  manageRoleAction();
}
