#pragma once
// The plan of the 75 map boards: what each level should be like, and the
// search for a board that fits it.
#include <cstdint>
#include <string>
#include <vector>

#include "star/star_board_model.h"
#include "tools/star/star_difficulty.h"
#include "tools/star/star_level_solver.h"

// Board 1 is fixed: columns 0-9, each rows 0-9.
StarBoardModel starFirstBoard();

// The solver's node budget per board; the shipped set must stay well inside
// it so ./check re-proves every board quickly.
constexpr std::int64_t kStarBoardNodeBudget = 3000;
// The node limit the tests give the solver: a board it cannot clear within
// this counts as not proven.
constexpr std::int64_t kStarProofNodeLimit = 200000;

// Random-play figure of a shipped board: the seed comes from the board itself,
// so a board measures the same at any level number.
StarRandomPlay measureBoard(const StarBoardModel& board, int games);

struct StarLevelTarget {
  int level = 0;
  int colours = 0;
  double clearRate = 0;  // wanted share of random games that clear the board
  int minStars = 0;
  int exactStars = 0;  // when set, the board holds exactly this many stars
};

// Difficulty falls from board 1's clear rate to endRate over the levels.
StarLevelTarget targetFor(int level, double firstRate, double endRate);

struct StarLevelPick {
  StarBoardModel board;
  StarSolveResult proof;
  StarRandomPlay play;  // the screening measure
  int candidates = 0;   // boards made before this one was taken
};

// Makes candidate boards for the target until one is proven clearable within
// the node budget and plays close to the wanted rate; returns the closest seen.
StarLevelPick pickBoard(const StarLevelTarget& target, std::uint64_t seed);

// One line of the level file: the level number and its 100 digits, 6 for empty.
std::string levelLine(int level, const StarBoardModel& board);

// The faults a shipped board must not have (empty when none).
std::vector<std::string> boardFaults(const StarBoardModel& board);
