/*
 * Registers a callback that creates the sudoku hall when run.
 */
#include "sudu/sudu_screens.h"

#include "app/screens.h"
#include "sudu/sudu_hall_scene.h"

void registerSuduScreens() {
  screens::add(screens::kSuduHall, [] { return SuduHallScene::create(); });
}
