/*
 * Ties the shared catalogue code to the Six kind and its file.
 */
#include "sudu/six_global.h"

SixGlobal::SixGlobal()
    : CatalogueGlobal(sudu::kind(sudu::KindId::Six), sudu::kind(sudu::KindId::Six).file) {}

SixGlobal* SixGlobal::shareGlobal() {
  static SixGlobal instance;
  return &instance;
}
