/*
 * Registers a factory for the hall scene; registering builds no scene.
 */
#include "elsfk/elsfk_screens.h"

#include "app/screens.h"
#include "elsfk/elsfk_hall_scene.h"

void registerElsfkScreens() {
  screens::add(screens::kElsfkHall, [] { return ElsfkHallScene::create(); });
}
