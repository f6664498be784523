/*
 * Supplies the shared catalogue loader with the four board's kind and file.
 */
#include "sudu/four_global.h"

FourGlobal::FourGlobal()
    : CatalogueGlobal(sudu::kind(sudu::KindId::Four), sudu::kind(sudu::KindId::Four).file) {}

FourGlobal* FourGlobal::shareGlobal() {
  static FourGlobal instance;
  return &instance;
}
