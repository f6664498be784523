// The player's slide: grab a block, move it one column per move event toward
// the finger, and end the turn when the finger lifts.
#include "mallow/game/mallow_game_layer.h"
#include "mallow/game/mallow_music.h"

bool mallowGameLayer::touchBegan(eng::Vec2 world) {
  if (isBusy || propsRunning_ > 0 || overLock) return true;
  const eng::Vec2 p = toLocal(world);
  mallowRoleSprite* hit = nullptr;
  for (const auto& s : roleSpriteVec) {
    // The block's picture at its scale, standing on its cell.
    const eng::Vec2 corner = cellCorner(s->getRow(), s->getCol());
    const eng::Rect box(corner.x, corner.y, s->size().width * s->scaleX(), s->size().height * s->scaleY());
    if (box.contains(p)) {
      hit = s.get();
      break;
    }
  }
  if (!hit) return true;
  touchStart_ = p;
  selectedRole = eng::Ref<mallowRoleSprite>(hit);
  startRow_ = hit->getRow();
  startCol_ = hit->getCol();
  shadowSprite->setPicture(hit->picture());
  shadowSprite->setPosition(hit->position());
  shadowSprite->setVisible(true);
  lightSprite->setPicture("mallowBlock/game/light_" + std::to_string(hit->getWidth()) + ".png");
  lightSprite->setPositionX(hit->x());
  lightSprite->setVisible(true);
  isGrabbed = true;
  return true;
}

void mallowGameLayer::touchMoved(eng::Vec2 world) {
  if (!selectedRole || selectedRole->actionCount() > 0) return;
  // A block the board took away meanwhile (a prop, a revive) no longer slides.
  const mallow::BoardBlock* block = board_.find(selectedRole->blockId());
  if (!block) return;
  touchNow_ = toLocal(world);
  lightSprite->setPositionX(selectedRole->x());
  const int target = static_cast<int>((world.x - 70) / kCell);
  if (target >= block->col && target <= block->col + block->width - 1) return;
  const bool right = target > block->col;
  if (!isCanMove(true, right, 1)) return;
  board_.slide(block->id, right);
  selectedRole->setCol(block->col);
  selectedRole->setPositionX(selectedRole->x() + (right ? kCell : -kCell));
  lightSprite->setPositionX(selectedRole->x());
  isMoved = true;
}

void mallowGameLayer::touchEnded() {
  touchStart_ = touchNow_ = eng::Vec2();
  lightSprite->setVisible(false);
  shadowSprite->setVisible(false);
  int endRow = 0, endCol = 0;
  if (selectedRole) {
    endRow = selectedRole->getRow();
    endCol = selectedRole->getCol();
  }
  selectedRole.reset();
  const bool moved = isGrabbed && isMoved;
  isGrabbed = false;
  isMoved = false;
  if (!moved) return;
  mallowMusic::getInstance()->sound("mallowBlock/music/move.mp3");
  board_.setComboCount(0);
  if (endRow == startRow_ && endCol == startCol_) return;
  isBusy = true;
  needAddRow = true;
  manageRoleAction();
  touchActionByRow(toothActionRow());
}
