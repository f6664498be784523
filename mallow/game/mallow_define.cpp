/*
 * Creates the one mallowDefine on the first getInstance call and keeps it in a static Ref.
 */
#include "mallow/game/mallow_define.h"

eng::Ref<mallowDefine> mallowDefine::s_instance;

mallowDefine* mallowDefine::getInstance() {
  if (!s_instance) s_instance = eng::Ref<mallowDefine>(new mallowDefine());
  return s_instance.get();
}
