/*
 * Hands the screen directory a factory, so each call builds a fresh scene.
 */
#include "mallow/game/mallow_game_screens.h"

#include "app/screens.h"
#include "mallow/game/mallow_game_layer.h"

void registerMallowGameScreens() {
  screens::add(screens::kMallowGame, [] { return mallowGameLayer::createScene(); });
}
