#pragma once
// The four board's puzzle singleton.
#include "sudu/catalogue_global.h"

class FourGlobal : public CatalogueGlobal {
 public:
  // Created on first call; lives until the program ends.
  static FourGlobal* shareGlobal();

 private:
  FourGlobal();
};
