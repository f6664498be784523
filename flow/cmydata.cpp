#include "flow/cmydata.h"

#include "engine/files.h"
#include "engine/settings.h"
#include "flow/flow_level_install.h"
#include "flow/flow_progress.h"

void CMydata::isHaveSaveFile() {
  eng::Settings& store = eng::settings();
  // The marker is checked before the file is read, so a visit after the install costs nothing.
  if (store.getBool(flow::kInstalledKey, false)) return;
  flow::installLevels(store, eng::readAsset(flow::kLevelFile));
}
