/*
 * Hands the directory a function that builds the hall scene, not a finished scene.
 */
#include "star/star_screens.h"

#include "app/screens.h"
#include "star/star_hall_scene.h"

void registerStarScreens() {
  screens::add(screens::kStarHall, [] { return StarHallScene::createScene(); });
}
