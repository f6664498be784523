/*
 * Calls the registration function of each game compiled in. The same STAR_HAVE_ macro guards a
 * game's header and its call, so a new game needs both guards; a macro left undefined counts as 0.
 */
#include "app/game_screens.h"

#if STAR_HAVE_MALLOW
#include "mallow/hall/mallow_hall_screens.h"
#endif
#if STAR_HAVE_MALLOW_GAME
#include "mallow/game/mallow_game_screens.h"
#endif
#if STAR_HAVE_POPSTAR
#include "star/star_screens.h"
#endif
#if STAR_HAVE_SUDU
#include "sudu/sudu_screens.h"
#endif
#if STAR_HAVE_ELSFK
#include "elsfk/elsfk_screens.h"
#endif
#if STAR_HAVE_FLOW
#include "flow/flow_screens.h"
#endif

void registerGameScreens() {
#if STAR_HAVE_MALLOW
  registerMallowHallScreens();
#endif
#if STAR_HAVE_MALLOW_GAME
  registerMallowGameScreens();
#endif
#if STAR_HAVE_POPSTAR
  registerStarScreens();
#endif
#if STAR_HAVE_SUDU
  registerSuduScreens();
#endif
#if STAR_HAVE_ELSFK
  registerElsfkScreens();
#endif
#if STAR_HAVE_FLOW
  registerFlowScreens();
#endif
}
