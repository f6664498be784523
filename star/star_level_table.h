#pragma once
// The 75 map boards of the pop-star level mode, read from "star/levels.txt".
// Each line holds a level number and its 100 cell values, column * 10 + row
// (row 0 at the bottom): 0-4 a star of that colour, 6 an empty cell.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "star/star_board_model.h"

constexpr int kStarLevelCount = 75;
constexpr int kStarLevelEmptyCell = 6;
constexpr int kStarLevelMinGroup = 3;  // level mode takes no group of one or two
constexpr const char* kStarLevelFile = "star/levels.txt";

// Level number -> its 100 cell values.
using StarLevelBoards = std::map<int, std::vector<int>>;

// Adds every well-formed line of the text to the map; a level already in the map
// keeps its first board. A line with a bad level number, a wrong digit count,
// a value other than 0-4 and 6, or a level given a second time in the text is
// refused; the other lines still load. The refused lines are logged in one
// line naming `source`. Blank lines are skipped. Returns the number
// of boards added.
int parseStarLevelBoards(std::string_view text, StarLevelBoards& boards,
                         const std::string& source = kStarLevelFile);

// Same, from an asset file; a missing file is logged and adds nothing.
int loadStarLevelBoards(StarLevelBoards& boards, const std::string& assetFile = kStarLevelFile);

// The playable board of a stored table: 6 leaves a cell empty, 0-4 is a star.
StarBoardModel starBoardFromLevel(const std::vector<int>& values);

// The board of a level, or nothing (with a log line) when the table lacks it,
// so a level whose line was refused is never played as an empty board, which
// would count as cleared at once.
std::optional<StarBoardModel> starLevelBoard(const StarLevelBoards& boards, int level);
