#pragma once
// Boards drawn as text for the tests: one string per row, the top row first,
// one character per column from the left; a digit is a star, '.' is empty.
#include <string>
#include <vector>

#include "star/star_board_model.h"

inline StarBoardModel boardFromPicture(const std::vector<std::string>& rowsTopFirst) {
  StarBoardModel board;
  const int rows = static_cast<int>(rowsTopFirst.size());
  for (int i = 0; i < rows; ++i) {
    const int row = rows - 1 - i;
    for (int column = 0; column < static_cast<int>(rowsTopFirst[i].size()); ++column) {
      const char ch = rowsTopFirst[i][column];
      if (ch != '.') board.setStar(column, row, ch - '0');
    }
  }
  return board;
}

// The lowest `rows` rows of the board in the same drawing, for readable failures.
inline std::vector<std::string> pictureOf(const StarBoardModel& board, int rows) {
  std::vector<std::string> picture;
  for (int row = rows - 1; row >= 0; --row) {
    std::string line;
    for (int column = 0; column < StarBoardModel::kSide; ++column) {
      line += board.hasStar(column, row) ? static_cast<char>('0' + board.colourAt(column, row)) : '.';
    }
    picture.push_back(line);
  }
  return picture;
}
