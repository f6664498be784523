#pragma once
// The x board's puzzle singleton.
#include "sudu/catalogue_global.h"

class XGlobal : public CatalogueGlobal {
 public:
  // Created on first call; lives until the program ends.
  static XGlobal* shareGlobal();

 private:
  XGlobal();
};
