#pragma once
// The per-level data of the 80-level mode: step allowance, goal, what the goal
// counts and the three star thresholds.
#include <array>
#include <string>

enum class ElsfkGoalKind {
  Rows,           // the goal counts removed rows
  SpecialBlocks,  // the goal counts removed special blocks ('2' cells of the layout)
};

struct ElsfkLevelInfo {
  std::string steps;  // kept as text: the step label shows it unchanged
  int goal = 0;
  ElsfkGoalKind kind = ElsfkGoalKind::Rows;
  int star1 = 0;
  int star2 = 0;
  int star3 = 0;
};

constexpr int kElsfkLevelCount = 80;

// Entry level - 1 holds level `level`.
const std::array<ElsfkLevelInfo, kElsfkLevelCount>& elsfkLevelTable();
