/*
 * Registers a callback that builds a new size-screen scene through the shared manager each time it
 * runs.
 */
#include "flow/flow_screens.h"

#include "app/screens.h"
#include "flow/flow_management.h"

void registerFlowScreens() {
  screens::add(screens::kFlowEntry, [] { return CFlowManagement::shared().goLoadLayer(); });
}
