#pragma once
// The line-connect selection, shared by all of its screens while the app runs.
// Never saved; all 0 at start.

// Board size chosen on the size screen: 0 = 5 x 5 ... 4 = 9 x 9.
extern int whichGame;
// Level number the player sees within that size, 1-80.
extern int persentLevel;
// Storage group 0-3 of the chosen level (first number of its key).
extern int kindIndex;
// Slot 1-100 inside the group (second number of its key); also fixes the board size.
extern int sectionIndex;
