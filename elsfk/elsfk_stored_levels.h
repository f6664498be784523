#pragma once
// The falling-blocks progress kept in the settings store, read as outside input:
// a level that is 0, negative, huge or no number is clamped into its table with
// one log line (and written back repaired).
namespace elsfkStored {

constexpr int kMaxEndgameLevel = 999;  // far past the last layout; targets stay in range
constexpr int kMaxScore = 1000000000;

// "Elsfk_at_present_level": the level-mode level being played, 1..80.
int presentLevel();
// "max_level": the highest playable level, 1..81 (81 once level 80 is won).
int maxLevel();
// A win of `level` makes the next one playable; replays never raise it further.
void recordLevelWon(int level);
// "Elsfk_level_stars_L": the most stars level L has earned, 0..3 (0 before its first win).
int levelStars(int level);
// Keeps the better of the stored stars and `stars`.
void recordLevelStars(int level, int stars);
// "canju_level" / "canju_score": the saved endgame run.
int savedEndgameLevel();
int savedEndgameScore();
// "history_max_point": the classic mode's best score, 0 when there is none yet.
int bestScore();
// "fhdj": undo items left.
int undoItems();

}  // namespace elsfkStored
