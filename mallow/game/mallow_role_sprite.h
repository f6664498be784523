#pragma once
// One block of the main game's board as drawn: a sprite that remembers its
// role, its cell and its colour (5 marks a flash block).
#include <string>

#include "engine/sprite.h"
#include "mallow/game/mallow_role.h"

class mallowRoleSprite : public eng::Sprite {
 public:
  // A sprite for the role at that cell, showing the role's own picture. The
  // rectangle and the parent leave no trace; the caller places and adds it.
  static mallowRoleSprite* create(mallowRole* role, int row, int col, const eng::Rect& rect, eng::Node* parent);
  std::string className() const override { return "mallowRoleSprite"; }

  virtual mallowRole* getRole() const { return role_.get(); }
  virtual void setRole(mallowRole* role) { role_ = eng::Ref<mallowRole>(role); }
  virtual int getRow() const { return row_; }
  virtual void setRow(int row) { row_ = row; }
  virtual int getCol() const { return col_; }
  virtual void setCol(int col) { col_ = col; }
  virtual int getWidth() const { return width_; }
  virtual int getHeight() const { return height_; }
  virtual int getColorNum() const { return colorNum_; }
  virtual void setColorNum(int colour) { colorNum_ = colour; }

  // The board's key for this block.
  int blockId() const { return blockId_; }
  void setBlockId(int id) { blockId_ = id; }

 private:
  mallowRoleSprite() = default;
  eng::Ref<mallowRole> role_;
  int row_ = 0;
  int col_ = 0;
  int width_ = 0;
  int height_ = 0;
  int colorNum_ = 0;
  int blockId_ = 0;
};
