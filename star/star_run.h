#pragma once
// The run-wide state of the pop-star screens: plain globals that live while
// the app runs and are never saved (the saved game keeps its own copies).
namespace star {

extern int level;          // current level of the endless game, from 1
extern int grade;          // score gathered over the levels since the last reset
extern int starReviveNum;  // continues left after a failed level
extern int wh_property;    // which prop ran out: 1 bomb, 2 single recolour, 3 recolour all

constexpr int kContinues = 3;

// A new endless game: level 1, score 0, three continues.
void resetRun();

}  // namespace star
