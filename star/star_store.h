#pragma once
// The settings keys of the pop-star screens and the readers that treat what
// they hold as outside input.
#include <string>

namespace starkey {

inline constexpr const char* kMusicOff = "yy_isSelect";    // 1: background music off
inline constexpr const char* kEffectsOff = "yx_isSelect";  // 1: sound effects off
inline constexpr const char* kWhichPicture = "which_picture";  // 1 endless game, 2 level game
inline constexpr const char* kArchive = "isArchive";       // a saved endless game exists
inline constexpr const char* kLevel = "level";
inline constexpr const char* kGrade = "grade";
inline constexpr const char* kWinBack = "win_back";        // left from the level-passed popup
inline constexpr const char* kEnterLevelGrade = "enter_level_grade";
inline constexpr const char* kBoom = "boom_property";
inline constexpr const char* kOneExch = "one_exch_property";
inline constexpr const char* kAllExch = "all_exch_property";
inline constexpr const char* kNewPlayer = "is_new_player";
inline constexpr const char* kPresentLevel = "at_present_level";
inline constexpr const char* kMaxLevel = "star_max_level";
inline constexpr const char* kTips = "wenxin_tips";        // 0 no saved game, 1 locked level
inline constexpr const char* kPlayerSelected = "player_selected";

// "row%d%d_col": the saved colour of a cell, column first.
std::string cellKey(int column, int row);
// "level_%d_grade": the best score of a map level.
std::string levelGradeKey(int level);

}  // namespace starkey

namespace starstore {

// A stored count, level or score read clamped (one log line when it had to change).
int readCount(const char* key);         // a prop count: 0 .. 9999
int readEndlessLevel();                 // "level": 1 .. kStarMaxLevel
int readScore(const std::string& key);  // a score: 0 .. 1e9
int readMapLevel(const char* key, int lo);  // a map level: lo .. 75
bool effectsOff();

}  // namespace starstore
