/*
 * Builds the single X puzzle catalogue on first use, from that kind's entry.
 */
#include "sudu/x_global.h"

XGlobal::XGlobal()
    : CatalogueGlobal(sudu::kind(sudu::KindId::X), sudu::kind(sudu::KindId::X).file) {}

XGlobal* XGlobal::shareGlobal() {
  static XGlobal instance;
  return &instance;
}
