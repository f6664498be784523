/*
 * Registers a factory that makes a new hall per call.
 */
#include "mallow/hall/mallow_hall_screens.h"

#include "app/screens.h"
#include "mallow/hall/mallow_hall_scene.h"

void registerMallowHallScreens() {
  screens::add(screens::kHub, [] { return mallowHallScene::createScene(); });
}
