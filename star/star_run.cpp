/*
 * Defines the run's globals once for the screens that share them; a reset leaves wh_property
 * untouched.
 */
#include "star/star_run.h"

namespace star {

int level = 1;
int grade = 0;
int starReviveNum = kContinues;
int wh_property = 0;

void resetRun() {
  level = 1;
  grade = 0;
  starReviveNum = kContinues;
}

}  // namespace star
