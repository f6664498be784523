/*
 * Reads a kind's puzzle file once, indexes its grids by level, and copies the answer and question
 * of the stored level into the grids that play works on. Both loads follow the same path: fill the
 * map, read the level from the settings, look it up, then copy or empty the grid. They share
 * level_ and hasPuzzle_, which is true only while both grids come from one level.
 */
#include "sudu/catalogue_global.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/settings.h"

CatalogueGlobal::CatalogueGlobal(const sudu::Kind& kind, std::string file)
    : GlobalFather(kind.n), kind_(kind), file_(std::move(file)) {}

const sudu::PuzzleTable& CatalogueGlobal::table() {
  if (!table_) {
    // A missing file is logged by readAsset; the kind then simply has no levels.
    const std::optional<std::string> text = eng::readAsset(file_);
    // The table is set even when the read fails, so the file is tried only once.
    table_ = text ? sudu::parsePuzzleTable(kind_, *text) : sudu::PuzzleTable{};
    eng::logRefusedLines(std::string("sudoku ") + kind_.name, file_, table_->problems);
  }
  return *table_;
}

// The map points into table_, which is never replaced once set, so the pointers stay valid as long
// as this object. Repeated calls add nothing, since emplace skips levels already present.
void CatalogueGlobal::ans_mapInster() {
  for (const auto& [level, record] : table().puzzles) ans_map_.emplace(level, &record.answer);
}

void CatalogueGlobal::que_mapInster() {
  for (const auto& [level, record] : table().puzzles) que_map_.emplace(level, &record.question);
}

int CatalogueGlobal::presentLevel() const {
  return eng::settings().getInt("sudu_present_level", 0);
}

void CatalogueGlobal::reportNoPuzzle(int level) {
  const sudu::PuzzleTable& t = table();
  // A refused level is looked up first, so the log can give the reason for it. The last branch may
  // use begin() and rbegin() because the table is known to hold puzzles there.
  if (auto it = t.refused.find(level); it != t.refused.end()) {
    eng::log("sudoku %s: level %d not loaded, %s %s", kind_.name, level, file_.c_str(),
             it->second.c_str());
  } else if (t.puzzles.empty()) {
    eng::log("sudoku %s: level %d not loaded, %s holds no puzzles", kind_.name, level,
             file_.c_str());
  } else {
    // Say what is there without claiming a run of levels the file may not hold whole.
    eng::log("sudoku %s: level %d not loaded, %s has no level %d (it holds %zu levels, from %d to %d)",
             kind_.name, level, file_.c_str(), level, t.puzzles.size(), t.puzzles.begin()->first,
             t.puzzles.rbegin()->first);
  }
}

bool CatalogueGlobal::loadAnswer(bool report) {
  ans_mapInster();
  level_ = presentLevel();
  auto it = ans_map_.find(level_);
  if (it == ans_map_.end()) {
    // Nothing of another level may stay on show: the grids are emptied.
    answer_.assign(kind_.cells(), 0);
    answerLevel_ = 0;
    hasPuzzle_ = false;
    if (report) reportNoPuzzle(level_);
    return false;
  }
  answer_ = *it->second;
  answerLevel_ = level_;
  // After createAnswer() alone on a move from level 2 to 3, the question is still from 2, so this
  // stays false until loadQuestion() catches up.
  hasPuzzle_ = answerLevel_ == questionLevel_;
  return true;
}

bool CatalogueGlobal::loadQuestion(bool report) {
  que_mapInster();
  level_ = presentLevel();
  auto it = que_map_.find(level_);
  if (it == que_map_.end()) {
    for (SuduCell& cell : grid_) {
      cell.value = 0;
      cell.given = false;
    }
    questionLevel_ = 0;
    hasPuzzle_ = false;
    if (report) reportNoPuzzle(level_);
    return false;
  }
  const sudu::SuduGrid& question = *it->second;
  for (int i = 0; i < kind_.cells(); ++i) {
    grid_[i].value = question[i];
    grid_[i].given = question[i] != 0;
  }
  questionLevel_ = level_;
  hasPuzzle_ = answerLevel_ == questionLevel_;
  return true;
}

void CatalogueGlobal::createAnswer() { loadAnswer(true); }

void CatalogueGlobal::createQuestion() { loadQuestion(true); }

void CatalogueGlobal::createSudoku() {
  // A level without a puzzle is reported once, not once per grid.
  const bool answered = loadAnswer(true);
  // If the answer was missing, its load has already logged why, so this one stays silent.
  loadQuestion(answered);
}
