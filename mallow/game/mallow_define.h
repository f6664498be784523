#pragma once
// The main game's constants singleton; it holds nothing yet.
#include "engine/object.h"

class mallowDefine : public eng::Object {
 public:
  static mallowDefine* getInstance();

 private:
  static eng::Ref<mallowDefine> s_instance;
};
