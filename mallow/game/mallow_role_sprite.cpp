/*
 * Builds a pooled sprite whose size and picture come from its role; a null role leaves both sizes
 * 0 and sets no picture.
 */
#include "mallow/game/mallow_role_sprite.h"

mallowRoleSprite* mallowRoleSprite::create(mallowRole* role, int row, int col, const eng::Rect&, eng::Node*) {
  auto* sprite = eng::pooled(new mallowRoleSprite());
  sprite->setRole(role);
  sprite->row_ = row;
  sprite->col_ = col;
  if (role) {
    sprite->width_ = role->getWidth();
    sprite->height_ = role->getHeight();
    sprite->setPicture(role->getImageName());
  }
  return sprite;
}
