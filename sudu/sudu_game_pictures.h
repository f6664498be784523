/*
 * Holds texture paths for the game scene as inline constants shared by the files that include
 * them, and builds the keypad's paths from a digit. Button pictures come in pairs, the plain one
 * and one ending in Down for the pressed state. checkGrid picks a cell's background in a fixed
 * order, each later choice replacing the one before: given or editable, diagonal, conflict,
 * selected.
 */
#pragma once
// The pictures of the sudoku game screen, by what they show.
#include <string>

namespace suduPic {

inline constexpr const char* kLogo = "suduGame/game_logo.png";
inline constexpr const char* kFrame = "suduGame/bg.png";
inline constexpr const char* kHint = "suduGame/tishi.png";
inline constexpr const char* kHintDown = "suduGame/tishi_1.png";
inline constexpr const char* kRedDot = "suduGame/red_dot.png";
inline constexpr const char* kRule = "suduGame/rule.png";
inline constexpr const char* kRuleDown = "suduGame/rule_1.png";
inline constexpr const char* kRulePanel = "suduGame/rule_bg.png";
inline constexpr const char* kAccept = "suduGame/yes.png";
inline constexpr const char* kAcceptDown = "suduGame/yes_1.png";
inline constexpr const char* kDiscard = "suduGame/esc.png";
inline constexpr const char* kDiscardDown = "suduGame/esc_1.png";
inline constexpr const char* kPencil = "suduGame/sign.png";
inline constexpr const char* kPencilDown = "suduGame/sign_1.png";
inline constexpr const char* kPencilHelp = "suduGame/sign_logo.png";
inline constexpr const char* kClose = "suduGame/close.png";
inline constexpr const char* kCloseDown = "suduGame/close_1.png";
// buildHud puts these four logos in a table indexed by KindId.
inline constexpr const char* kFourLogo = "suduGame/four_logo.png";
inline constexpr const char* kSixLogo = "suduGame/six_logo.png";
inline constexpr const char* kNineLogo = "suduGame/nine_logo.png";
inline constexpr const char* kXLogo = "suduGame/x_logo.png";
inline constexpr const char* kLevelTag = "suduGame/level_tag.png";
// The way back, as on the level list.
inline constexpr const char* kBack = "suduHall/lel_back.png";
inline constexpr const char* kBackDown = "suduHall/lel_back_1.png";
// Shown on the keypad button for 0, which clears a cell; digitButton serves the digits from 1 up.
inline constexpr const char* kErase = "suduGame/click.png";
inline constexpr const char* kEraseDown = "suduGame/click_1.png";
// Cell backgrounds.
inline constexpr const char* kCellGiven = "suduGame/numBg.png";
inline constexpr const char* kCellEditable = "suduGame/select.png";
inline constexpr const char* kCellDiagonal = "suduGame/bg_1.png";
inline constexpr const char* kCellConflict = "suduGame/red.png";
inline constexpr const char* kCellSelected = "suduGame/select1.png";
// Added as a child of the cell background, at one sixth of its width and five sixths of its
// height.
inline constexpr const char* kPencilFlag = "suduGame/red_falg.png";
// Character maps: cell digits 22 x 30, clock digits 44 x 58, both from '0'.
inline constexpr const char* kCellDigits = "suduGame/9gong.png";
// Only the clock's digits come from this map; the colon between them is a system label.
inline constexpr const char* kTimeDigits = "suduGame/0-9time.png";

// digitButton(7) gives "suduGame/7.png". The keypad asks for each digit from 1 to the board's n,
// so a picture is needed for each.
inline std::string digitButton(int d) { return "suduGame/" + std::to_string(d) + ".png"; }
inline std::string digitButtonDown(int d) { return "suduGame/" + std::to_string(d) + "_1.png"; }

}  // namespace suduPic
