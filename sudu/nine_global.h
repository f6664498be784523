#pragma once
// The nine board's puzzle singleton.
#include "sudu/catalogue_global.h"

class NineGlobal : public CatalogueGlobal {
 public:
  // Created on first call; lives until the program ends.
  static NineGlobal* shareGlobal();

 private:
  NineGlobal();
};
