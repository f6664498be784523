/*
 * Ties the shared catalogue code to the Nine kind and its file.
 */
#include "sudu/nine_global.h"

NineGlobal::NineGlobal()
    : CatalogueGlobal(sudu::kind(sudu::KindId::Nine), sudu::kind(sudu::KindId::Nine).file) {}

NineGlobal* NineGlobal::shareGlobal() {
  static NineGlobal instance;
  return &instance;
}
