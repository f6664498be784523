// The turn of the main game: building the board, new rows, the settle
// cascade with its timings, and the end of the board.
#include <cstdlib>

#include "engine/action.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "mallow/game/mallow_game_layer.h"
#include "mallow/game/mallow_music.h"
#include "mallow/game/mallow_popup_layer.h"
#include "mallow/game/mallow_role.h"
#include "mallow/game/mallow_score_target.h"

namespace {
// The seed is a whole second, so two calls within the same second restart the same lrand48
// sequence and the draws after them repeat.
void reseed() { srand48(eng::wallWholeSeconds()); }
}  // namespace

// Bounds-checked lookup into the loaded pattern list. The pointer stays owned by s_levelVec; an
// index outside the list gives null, which placePattern accepts as nothing to place.
mallowLevel* mallowGameLayer::patternAt(int index) const {
  const auto& list = mallowLevel::s_levelVec;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    eng::log("game: pattern %d is missing (the level file gave %zu patterns); no row is added", index,
             list.size());
    return nullptr;
  }
  return list[index].get();
}

// Each block draws its own colour from 0 to colourCount() - 1, so colourCount() must be at least 1
// or the modulo divides by zero. The sprites appear through blockPlaced while the board works
// through the pattern.
void mallowGameLayer::placePattern(const mallowLevel* pattern) {
  if (!pattern) return;
  const long colours = colourCount();
  board_.placePattern(*pattern, mallowRole::s_roleVec, [colours](int) { return static_cast<int>(lrand48() % colours); });
}

// Lays the start pattern, then lets addRole lift it one row and add the next pattern. isBusy has
// to be true before manageRoleAction, which otherwise returns without settling the new board.
void mallowGameLayer::initMap() {
  reseed();
  placePattern(startPattern_.get());
  updateMapData();
  addRole();
  isBusy = true;
  manageRoleAction();
}

// The lift comes first because it empties row 0 for the new blocks. If the lift is refused nothing
// is placed either, so a full board stays as it was until unDownFunc tests isGameOver.
void mallowGameLayer::addRole() {
  if (!board_.liftAll()) return;  // the top row is taken: the turn ends on the top-reached check
  updateMapData();
  reseed();
  nextPattern_ = eng::Ref<mallowLevel>(patternAt(randNum(level_)));
  reseed();
  placePattern(nextPattern_.get());
  updateMapData();
}

// Picks the index of the next pattern. c runs from 0 to 99: values below hard take the hard
// ranges, values above 100 - easy take the easy range, the rest are normal. At level 3 (5, 5), c 0
// to 4 is hard, 96 to 99 easy and 5 to 95 normal; at level 1 both tests fail for every c, so each
// pick is normal.
int mallowGameLayer::randNum(int level) {
  int hard = 0, easy = 0;
  if (level <= 1) {
    hard = 0, easy = 0;
  } else if (level == 2) {
    hard = 0, easy = 5;
  } else if (level == 3) {
    hard = 5, easy = 5;
  } else if (level == 4) {
    hard = 8, easy = 8;
  } else if (level == 5) {
    hard = 12, easy = 10;
  } else {
    hard = 15, easy = 10;
  }
  reseed();
  const long c = lrand48() % 100;
  if (c < hard) {
    reseed();
    const long g = lrand48() % 3;
    // The hard ranges are 70 to 78, 114 to 132 and 176 to 180. The top index 180 needs at least
    // 181 patterns in the list, else patternAt logs and no row is added.
    if (g == 0) return 70 + static_cast<int>(lrand48() % 9);
    if (g == 1) return 114 + static_cast<int>(lrand48() % 19);
    return 176 + static_cast<int>(lrand48() % 5);
  }
  if (c > 100 - easy) return 1 + static_cast<int>(lrand48() % 29);
  reseed();
  const long g = lrand48() % 3;
  // The normal ranges 30 to 69, 79 to 113 and 133 to 175 fill the gaps between the hard ones, so
  // the order of patterns in the level file carries their difficulty. Reordering that file means
  // changing these numbers too.
  if (g == 0) return 30 + static_cast<int>(lrand48() % 40);
  if (g == 1) return 79 + static_cast<int>(lrand48() % 35);
  return 133 + static_cast<int>(lrand48() % 43);
}

void mallowGameLayer::updateMapData() { board_.updateMapData(); }
void mallowGameLayer::resetMapData() { board_.resetMapData(); }

// With no block selected the answer is false, and the board is not asked.
bool mallowGameLayer::isCanMove(bool flag, bool right, int step) const {
  return selectedRole && board_.isCanMove(selectedRole->blockId(), flag, right, step);
}

void mallowGameLayer::manageRoleAction() {
  // A settle already running re-reads the board at each step, so it takes in
  // what a prop or a revive changed; a second one would lift the board twice.
  if (!isBusy || cascadeRunning_) return;
  // Stays set through every pass of downFunc and unDownFunc, and is cleared only at the end of
  // unDownFunc, once nothing can fall.
  cascadeRunning_ = true;
  if (is_moveRole())
    downFunc();
  else
    unDownFunc();
}

// One pass of the cascade: blocks fall, then full rows go. A removal can leave blocks hanging, so
// the pass repeats until no row is full and then hands over to unDownFunc.
void mallowGameLayer::downFunc() {
  run(eng::act::sequence({
      eng::act::delay(0.2f),
      eng::act::call([this] { moveRoleByMapData(); }),
      eng::act::delay(0.3f),
      eng::act::call([this] {
        if (is_removeRole()) {
          removeRole();
          // Read after removeRole on purpose: blockRemoved sets removeDelay_ while the rows go,
          // 1.0 s for a plain row and 1.3 s for a blast, so the next fall waits for the removal to
          // be seen.
          run(eng::act::sequence({eng::act::delay(removeDelay_), eng::act::call([this] { downFunc(); })}));
        } else {
          unDownFunc();
        }
      }),
  }));
}

// Ends a turn: adds the row that is due, waits, and either returns to downFunc or unlocks the
// board. The 0.6 s wait outlasts the 0.5 s lift that blockMoved animates, so the checks come when
// the sprites have arrived.
void mallowGameLayer::unDownFunc() {
  run(eng::act::sequence({
      eng::act::delay(0.2f),
      eng::act::call([this] {
        if (needAddRow) {
          // Cleared before the row is added, so when the cascade loops back through here the same
          // turn does not add a second row.
          needAddRow = false;
          addRole();
        }
      }),
      eng::act::delay(0.6f),
      eng::act::call([this] {
        // The lifted blocks may now have gaps beneath them. Returning here leaves isBusy and
        // cascadeRunning_ set, because the turn is still going on.
        if (is_moveRole()) {
          downFunc();
          return;
        }
        isBusy = false;
        cascadeRunning_ = false;
        // Without this an emptied board would wait for the player with nothing to slide.
        if (isRemoveAll()) addRole();
        // The top row reached: a revive if one is left, else the teeth. A board
        // already in that state (panel up, or being eaten) is left to it.
        if (isGameOver() && !overLock) {
          overLock = true;
          if (mallowReviveNum > 0)
            revive();
          else
            gameOver();
        }
      }),
  }));
}

// These forward to board_, which owns the rules; the sprites follow through the BoardEvents
// callbacks further down.
bool mallowGameLayer::is_moveRole() const { return board_.is_moveRole(); }
void mallowGameLayer::moveRoleByMapData() { board_.moveRoleByMapData(); }
void mallowGameLayer::moveDown(int row, int col) { board_.moveDown(row, col); }
bool mallowGameLayer::is_removeRole() const { return board_.is_removeRole(); }
void mallowGameLayer::removeRole() { board_.removeRole(); }
void mallowGameLayer::removeRoleSpriteVecByRow(int row) { board_.removeRoleSpriteVecByRow(row); }
void mallowGameLayer::lightningBlock(int row, int col, int width) { board_.lightningBlock(row, col, width); }
void mallowGameLayer::findAllBlock(int row, int col) { board_.findAllBlock(row, col); }
void mallowGameLayer::removeRoleByRowAndCol(int row, int col) { board_.removeRoleByRowAndCol(row, col); }
int mallowGameLayer::toothActionRow() const { return board_.toothActionRow(); }
bool mallowGameLayer::isRemoveAll() const { return board_.isRemoveAll(); }
bool mallowGameLayer::isGameOver() const { return board_.isGameOver(); }

// Starts the teeth eating the board row by row and brings up the result popup after 3.5 + 0.2 =
// 3.7 s. overLock is set here as well, so that whoever calls this, a later settle cannot start a
// second ending.
void mallowGameLayer::gameOver() {
  overLock = true;
  schedule("gameOverAction", [this](float dt) { gameOverAction(dt); }, 0.35f, 10, 0.2f);
  run(eng::act::sequence({
      eng::act::delay(3.5f),
      eng::act::call([] { mallowMusic::getInstance()->sound("mallowBlock/music/eat_end.mp3"); }),
      eng::act::delay(0.2f),
      eng::act::call([this] {
        mallowMusic::getInstance()->sound("mallowBlock/music/over.mp3");
        mallowPopupLayer* popup = mallowPopupLayer::create(0);
        add(popup, kPopupZ);
        popup->gameOver(getMallowScoreByLevel(level_), board_.score());
      }),
  }));
}

// Eats one row per tick, from eatRow_ downwards. Ticks that come after row 0 find eatRow_ negative
// and eat nothing.
void mallowGameLayer::gameOverAction(float) {
  if (eatRow_ >= 0) {
    bool any = false;
    // Looked up before eatRow, since afterwards the row is empty; an empty row passes without the
    // eating sound.
    for (const mallow::BoardBlock& b : board_.blocks()) any = any || b.row == eatRow_;
    board_.eatRow(eatRow_);
    if (any) mallowMusic::getInstance()->sound("mallowBlock/music/eating.mp3");
  }
  --eatRow_;
}

// ---- board events: each sprite follows its block.

mallowRoleSprite* mallowGameLayer::spriteOf(int blockId) const {
  for (const auto& s : roleSpriteVec)
    if (s->blockId() == blockId) return s.get();
  // Null when no sprite carries the id; callers have to check.
  return nullptr;
}

// Builds the sprite for a new block. The role stays null when roleIndex is outside the role list,
// and the anchor is the lower left because cellCorner gives the corner of the leftmost cell.
void mallowGameLayer::blockPlaced(const mallow::BoardBlock& block) {
  mallowRole* role = nullptr;
  if (block.roleIndex >= 0 && static_cast<size_t>(block.roleIndex) < mallowRole::s_roleVec.size())
    role = mallowRole::s_roleVec[block.roleIndex].get();
  const eng::Vec2 corner = cellCorner(block.row, block.col);
  mallowRoleSprite* sprite =
      mallowRoleSprite::create(role, block.row, block.col, eng::Rect(corner.x, corner.y, kCell * block.width, kCell), this);
  sprite->setBlockId(block.id);
  sprite->setAnchor(0, 0);
  sprite->setScale(kBlockScale);
  sprite->setPosition(corner);
  add(sprite, kBlockZ);
  const std::string picture = setTextureByType(block.type, block.colour);
  if (!picture.empty()) sprite->setPicture(picture);
  sprite->setColorNum(block.colour);
  // Only after the sprite is scaled, positioned and added, because addFlashEffect converts points
  // into the sprite's own space.
  if (block.colour == mallow::kFlashColour) addFlashEffect(block.row, block.col, block.width, sprite);
  // Appending keeps this list in the board's creation order, and invariantProblem compares the two
  // index by index.
  roleSpriteVec.push_back(eng::Ref<mallowRoleSprite>(sprite));
}

void mallowGameLayer::blockMoved(const mallow::BoardBlock& block, int dRow) {
  mallowRoleSprite* sprite = spriteOf(block.id);
  if (!sprite) return;
  // The row changes at once while the picture is still moving, so the sprite's cell agrees with
  // the board throughout the animation.
  sprite->setRow(block.row);
  // A lift takes 0.5 s, each row of a fall 0.2 s; moves of one block add up.
  sprite->run(eng::act::moveBy(dRow > 0 ? 0.5f : 0.2f, {0, kCell * dRow}));
}

// The sprite leaves roleSpriteVec immediately, so it no longer counts as a block, but it stays a
// child of the layer until its animation removes it. The local Ref keeps it alive in between.
void mallowGameLayer::blockRemoved(const mallow::BoardBlock& block, mallow::RemoveCause cause) {
  eng::Ref<mallowRoleSprite> sprite;
  for (auto it = roleSpriteVec.begin(); it != roleSpriteVec.end(); ++it) {
    if ((*it)->blockId() == block.id) {
      sprite = *it;
      roleSpriteVec.erase(it);
      break;
    }
  }
  if (!sprite) return;
  switch (cause) {
    case mallow::RemoveCause::Row:
      removeDelay_ = 1.0f;
      removeEffect(block.row, block.col, block.width);
      sprite->run(eng::act::sequence({eng::act::fadeOut(1.0f), eng::act::removeSelf()}));
      break;
    case mallow::RemoveCause::Blast:
      addFlashEffect(block.row, block.col, block.width, sprite.get());
      mallowMusic::getInstance()->sound("mallowBlock/music/flash.mp3");
      // Slightly longer than the 1.2 s the sprite stays, so nothing falls into its place before it
      // is gone. The last block removed in a pass decides the delay.
      removeDelay_ = 1.3f;
      sprite->run(eng::act::sequence({eng::act::delay(1.2f), eng::act::removeSelf()}));
      break;
    case mallow::RemoveCause::Colour:
      sprite->run(eng::act::sequence({eng::act::scaleBy(0.2f, 1.05f), eng::act::scaleBy(0.2f, 0.95f),
                                      eng::act::scaleBy(0.2f, 1.05f), eng::act::scaleBy(0.2f, 0.95f),
                                      eng::act::removeSelf()}));
      break;
    case mallow::RemoveCause::Split:
      sprite->removeFromParent();
      break;
    case mallow::RemoveCause::Eaten:
      // Stops a lift or fall still running, which would pull against the move to the mouth. The
      // target (275, 782) lies between the two tooth sprites, at y 790 and 773.
      sprite->stopAllActions();
      sprite->run(eng::act::sequence({eng::act::spawn({eng::act::scaleBy(0.3f, 0.3f),
                                                       eng::act::moveTo(0.3f, {275, 782})}),
                                      eng::act::removeSelf()}));
      break;
  }
}

// The first row of a combo has only its sound; from the second on, removeAddupTipsByTag adds a
// banner with its own voice.
void mallowGameLayer::rowRemoved(int, int combo) {
  removeAddupTipsByTag(combo);
  mallowMusic::getInstance()->sound(combo == 1 ? "mallowBlock/music/remove.mp3" : "mallowBlock/music/ow.mp3");
}

// The points are not passed on: the pop shows the block's width, so a three-cell block shows 3
// whatever the combo.
void mallowGameLayer::scored(const mallow::BoardBlock& block, int) { scorePop(block.row, block.col, block.width); }
