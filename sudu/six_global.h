#pragma once
// The six board's puzzle singleton.
#include "sudu/catalogue_global.h"

class SixGlobal : public CatalogueGlobal {
 public:
  // Created on first call; lives until the program ends.
  static SixGlobal* shareGlobal();

 private:
  SixGlobal();
};
