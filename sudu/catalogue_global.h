#pragma once
// A kind's singleton body: loads the kind's stored catalogue on first use and
// copies the puzzle of the current level into the working grid. FourGlobal,
// SixGlobal, NineGlobal and XGlobal are this with their kind and one instance.
#include <map>
#include <optional>
#include <string>

#include "sudu/global_father.h"
#include "sudu/sudu_kind.h"
#include "sudu/sudu_puzzle_file.h"

class CatalogueGlobal : public GlobalFather {
 public:
  // `file` is resolved against the asset root unless absolute.
  CatalogueGlobal(const sudu::Kind& kind, std::string file);

  void ans_mapInster() override;
  void que_mapInster() override;
  void createAnswer() override;
  void createQuestion() override;
  void createSudoku() override;

  const sudu::Kind* kind() const override { return &kind_; }

  // Level -> the stored grid; a key already present keeps the grid it got first.
  const std::map<int, const sudu::SuduGrid*>& answerMap() const { return ans_map_; }
  const std::map<int, const sudu::SuduGrid*>& questionMap() const { return que_map_; }

 private:
  const sudu::PuzzleTable& table();
  int presentLevel() const;
  // Each returns false when the level has no grid; `report` logs why (one line).
  bool loadAnswer(bool report);
  bool loadQuestion(bool report);
  void reportNoPuzzle(int level);

  const sudu::Kind& kind_;
  std::string file_;
  std::optional<sudu::PuzzleTable> table_;
  // The levels the answer and the working grid were last loaded from (0: none);
  // a puzzle is held only when both came from the same level.
  int answerLevel_ = 0;
  int questionLevel_ = 0;
  std::map<int, const sudu::SuduGrid*> ans_map_;
  std::map<int, const sudu::SuduGrid*> que_map_;
};
