/*
 * Turns touches on the line-connect screen into moves on the board and keeps sprites, coverage
 * label and clock in step with it. init builds the fixed picture once; after that a touch goes
 * through cellAt to the board, drawChangedCells updates the cells the board reports as changed,
 * and showCoverage refreshes the figure. look_, null for a slot that names no size, decides
 * whether there is a playable board at all. When a lifted finger leaves every cell covered,
 * goWinLayer saves the progress, locks input and opens the win popup after a delay.
 */
#include "flow/flow_game_layer.h"

#include <cstdio>

#include "app/host_bridge.h"
#include "engine/audio.h"
#include "engine/invariants.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "flow/flow_background.h"
#include "flow/flow_global.h"
#include "flow/flow_lose_layer.h"
#include "flow/flow_management.h"
#include "flow/flow_saved.h"
#include "flow/flow_win_layer.h"

namespace {

// Indexed by side minus kMinGridSize, so the order must follow the sizes 5 to 9: a 7 x 7 board
// takes index 2, sign3.png.
const char* const kBadges[] = {"gamemenulayer/sign1.png", "gamemenulayer/sign2.png", "gamemenulayer/sign3.png",
                               "gamemenulayer/sign4.png", "gamemenulayer/sign5.png"};

// Also the yardstick for comparison: a square is recoloured, or reported as wrong, when its
// picture() differs from this name.
std::string squarePicture(int colour) { return "game_online/rect" + std::to_string(colour) + ".png"; }

}  // namespace

eng::Scene* CFlowGameLayer::createScene() {
  eng::Scene* scene = eng::Scene::make();
  scene->add(create());
  return scene;
}

CFlowGameLayer* CFlowGameLayer::create() {
  auto* layer = eng::pooled(new CFlowGameLayer());
  layer->init();
  return layer;
}

CFlowGameLayer::~CFlowGameLayer() = default;

// The order of the steps matters. visible_ must be set before initScreen lays things out by it,
// initScreen sets look_ for the centre table, and both the balls and the board records need the
// pairs read from the store.
bool CFlowGameLayer::init() {
  inputLocked_ = false;
  elapsedSeconds_ = 0;
  manager_ = &CFlowManagement::shared();
  visible_ = eng::Stage::get().visibleSize();
  setSize(visible_);
  initScreen();
  // The board: centres, the level's pairs, the balls, the cell records.
  initBallPoint(visible_.width, visible_.height);
  readPestionFromXMLfile();
  addBallToLayer();
  initPoperty();
  // The name is the handle by which goLoseLayer and goWinLayer stop the clock and resumeClock asks
  // whether it runs.
  schedule("updataTime", [this](float dt) { updataTime(dt); }, 1.0f);
  return true;
}

void CFlowGameLayer::initScreen() {
  const float W = visible_.width, H = visible_.height;
  const float barY = 0.75f * H + 30;  // the row of coverage, clock and pause
  eng::Sprite* bg = eng::Sprite::make("game_online/bg.jpg");
  bg->setPosition(W / 2, H / 2);
  bg->setScale(0.75f);
  add(bg, 0);
  flowBackground::useHallBackground(bg);

  auto* pause = eng::MenuImage::make("overlayer/zanting.png", "overlayer/zanting_1.png",
                                     [this](eng::Node* sender) { replay(sender); });
  pause->setName("zanting");
  pause->setPosition(W - 70, barY);
  eng::Menu* menu = eng::Menu::make({pause});
  menu->setPosition(0, 0);
  add(menu, 2);

  // The sign, badge and level number are children of the background, so they are placed by its
  // size and not by the visible area.
  const eng::Size b = bg->size();
  eng::Sprite* signBg = eng::Sprite::make("gamemenulayer/sign_bg.png");
  signBg->setPosition(b.width / 2, b.height - 150);
  bg->add(signBg);
  // 0 for a slot outside 1-100: then there is no badge, and boardLook further down gives null, so
  // no grid is drawn either.
  const int n = flow::gridSizeOfSection(sectionIndex);
  if (n > 0) {
    eng::Sprite* badge = eng::Sprite::make(kBadges[n - flow::kMinGridSize]);
    badge->setPosition(b.width / 4 + 50, b.height - 150);
    bg->add(badge);
  }
  eng::Label* level = eng::Label::system(std::to_string(persentLevel), "Arial", 50);
  level->setName("level_number");
  level->setTextColor(eng::Color4(255, 255, 255, 255));
  level->setPosition(3 * b.width / 4 - 50, b.height - 150);
  bg->add(level, 1);

  eng::Sprite* logo = eng::Sprite::make("gamemenulayer/fugai_logo.png");
  logo->setPosition(W / 4, barY);
  logo->setScale(0.75f);
  add(logo);
  eng::Sprite* rate = eng::Sprite::make("gamemenulayer/fugailv.png");
  rate->setPosition(W / 4 - 40, barY);
  rate->setScale(0.75f);
  add(rate);

  eng::Label* coverage = eng::Label::system("0", "system", 30);
  coverage->setName("coverage");
  coverage->setTextColor(eng::Color4(255, 255, 255, 255));
  // Its right edge stays clear of the plate's "%": "100" once ran into it.
  coverage->setAnchor(1.0f, 0.5f);
  coverage->setPosition(W / 4 + 62, barY);
  // Tag 99 lies between the square tags 0-80 and the piece tags 100-180, so a lookup by tag cannot
  // meet a cell's sprite and checkDrawing does not count the label.
  add(coverage, 0, kCoverageTag);

  // The clock sits on a plate of its own: the sky behind the bar is nearly white.
  eng::Sprite* clockPlate = eng::Sprite::make("gamemenulayer/time_bg.png");
  clockPlate->setName("clock_plate");
  clockPlate->setPosition(W / 2 + 50, barY);
  clockPlate->setScale(0.75f);
  add(clockPlate);
  clockLabel_ = eng::Label::system("00:00", "system", 35);
  clockLabel_->setName("clock");
  clockLabel_->setPosition(W / 2 + 50, barY);
  add(clockLabel_);

  look_ = flow::boardLook(n);
  if (look_) {
    eng::Sprite* grid = eng::Sprite::make(look_->gridPicture);
    grid->setName("grid");
    grid->setPosition(W / 2, H / 2);
    grid->setScale(look_->gridScale);
    add(grid, 0);
  }
}

// ---- the board

void CFlowGameLayer::initBallPoint(float w, float h) {
  // Rebuilt from empty, one centre per cell in index order, so a cell number indexes it directly.
  // On 5 x 5 with centres 87 apart, cell 0 lands 174 left of and 174 above the middle, and cell 12
  // exactly on it.
  centres_.clear();
  if (!look_) return;
  for (int i = 0; i < look_->n * look_->n; ++i) {
    const flow::Point p = flow::cellCentre(*look_, i, w, h);
    centres_.emplace_back(p.x, p.y);
  }
}

// The pair's index picks the ball picture. Balls sit at kBallZ, above the squares and pieces at 0,
// so paths drawn later never cover them; a cell without a centre is skipped.
void CFlowGameLayer::addBallToLayer() {
  if (!look_) return;
  for (int i = 0; i < pairCount(); ++i) {
    for (int k = 0; k < columnCount(); ++k) {
      const int cell = pairCell(i, k);
      if (cell < 0 || cell >= static_cast<int>(centres_.size())) continue;
      eng::Sprite* ball = eng::Sprite::make("game_online/ball" + std::to_string(i) + ".png");
      ball->setName("ball");
      ball->setPosition(centres_[static_cast<size_t>(cell)]);
      ball->setScale(look_->ballScale);
      add(ball, kBallZ);
    }
  }
}

// Without a look the side is 0, which gives a board without cells.
void CFlowGameLayer::initPoperty() { board_.reset(look_ ? look_->n : 0, pairs()); }

eng::Vec2 CFlowGameLayer::centreOf(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(centres_.size())) return {};
  return centres_[static_cast<size_t>(cell)];
}

// Uses the same visible size as the centre table, so the hit squares lie over the drawn cells.
// Gives -1 when no cell is hit; on 5 x 5 a point exactly 43.5 from a centre already misses it, as
// the comparison is strict.
int CFlowGameLayer::cellAt(eng::Vec2 p) const {
  if (!look_) return -1;
  return flow::hitCell(*look_, {p.x, p.y}, visible_.width, visible_.height);
}

// Runs a real movement on the board, which may extend or join a path, but drops the result and
// neither draws nor plays a sound; onTouchMoved does those.
void CFlowGameLayer::movingPestion(eng::Vec2 p) { board_.touchMoved(cellAt(p)); }

bool CFlowGameLayer::isInballbox() const { return board_.isInballbox(board_.currentCell()); }

bool CFlowGameLayer::isInLineBox() const { return board_.isInLineBox(board_.currentCell()); }

// Truncation means 100 appears only on a full board: 80 of 81 cells give 98.
int CFlowGameLayer::converNum() const { return board_.coverage(); }

bool CFlowGameLayer::isAllPaint() const { return board_.solved(); }

void CFlowGameLayer::playSound() { flowSaved::effectIfSoundOn("music/connect.wav"); }

// 81 is the cell count of the largest board, 9 x 9; on smaller boards the slots past the last cell
// stay null.
eng::Sprite* CFlowGameLayer::squareSprite(int cell) const {
  return cell >= 0 && cell < 81 ? squares_[static_cast<size_t>(cell)] : nullptr;
}

eng::Sprite* CFlowGameLayer::pieceSprite(int cell) const {
  return cell >= 0 && cell < 81 ? pieces_[static_cast<size_t>(cell)] : nullptr;
}

void CFlowGameLayer::drawChangedCells() {
  const float scale = look_ ? look_->pieceScale : 1;
  for (int i : board_.changedCells()) {
    const flow::FlowCell& c = board_.cell(i);
    // References into the arrays, so setting them below fills or empties the cell's slot itself. A
    // slot must be emptied whenever its sprite leaves the layer, as null is what makes a later
    // pass build a new one.
    eng::Sprite*& square = squares_[static_cast<size_t>(i)];
    eng::Sprite*& piece = pieces_[static_cast<size_t>(i)];
    if (c.squareColour < 0) {
      if (square) square->removeFromParent();
      square = nullptr;
    } else if (!square) {
      square = eng::Sprite::make(squarePicture(c.squareColour));
      square->setPosition(centreOf(i));
      square->setScale(scale);
      add(square, 0, i);
      // The piece goes back on top of the new square.
      if (piece) piece->removeFromParent();
      // With the slot empty, the code below builds the piece again in this same pass if the cell
      // still has one.
      piece = nullptr;
    } else if (square->picture() != squarePicture(c.squareColour)) {
      // Changing the picture in place keeps the sprite's place in the drawing order, so the piece
      // need not be rebuilt here.
      square->setPicture(squarePicture(c.squareColour));
    }
    const std::string picture = flow::piecePicture(c.piece);
    if (picture.empty()) {
      if (piece) piece->removeFromParent();
      piece = nullptr;
      continue;
    }
    if (!piece) {
      piece = eng::Sprite::make(picture);
      piece->setPosition(centreOf(i));
      piece->setScale(scale);
      add(piece, 0, i + flow::kPieceTagBase);
    } else if (piece->picture() != picture) {
      piece->setPicture(picture);
    }
    // Set on every pass, because a piece can turn while its picture stays the same.
    piece->setRotation(static_cast<float>(c.piece.rotation));
  }
  // Must come after the loop, which walks the board's own list by reference.
  board_.clearChanged();
}

void CFlowGameLayer::showCoverage() {
  if (auto* label = dynamic_cast<eng::Label*>(childByTag(kCoverageTag))) label->setText(std::to_string(converNum()));
}

std::string CFlowGameLayer::shownCoverage() const {
  auto* label = dynamic_cast<eng::Label*>(childByTag(kCoverageTag));
  return label ? label->text() : "";
}

std::string CFlowGameLayer::checkDrawing() const {
  // One square and one piece at most per cell: tags 0-80 and 100-180 are each used once.
  std::array<int, 2 * 81> uses{};
  for (const auto& child : childList()) {
    const int tag = child->tag();
    // Folds both tag ranges into 162 counters: tag 5 uses slot 5, tag 105 uses slot 86, and other
    // tags give -1 and are not counted.
    const int slot = tag >= 0 && tag < 81 ? tag : tag >= flow::kPieceTagBase && tag < flow::kPieceTagBase + 81
                                                      ? 81 + tag - flow::kPieceTagBase
                                                      : -1;
    if (slot >= 0 && ++uses[static_cast<size_t>(slot)] > 1) return "two sprites with the tag " + std::to_string(tag);
  }
  for (int i = 0; i < board_.cellCount(); ++i) {
    const flow::FlowCell& c = board_.cell(i);
    const eng::Sprite* square = squares_[static_cast<size_t>(i)];
    // Catches both directions: a square left behind on a cleared cell and one missing from a
    // covered cell.
    if ((c.squareColour >= 0) != (square != nullptr)) return "square sprite of cell " + std::to_string(i);
    if (square && square->picture() != squarePicture(c.squareColour))
      return "square picture of cell " + std::to_string(i);
    const eng::Sprite* piece = pieces_[static_cast<size_t>(i)];
    const std::string picture = flow::piecePicture(c.piece);
    if (picture.empty() != (piece == nullptr)) return "piece sprite of cell " + std::to_string(i);
    if (piece && (piece->picture() != picture || piece->rotation() != static_cast<float>(c.piece.rotation)))
      return "piece of cell " + std::to_string(i);
  }
  return "";
}

// ---- touches and keys

bool CFlowGameLayer::onTouchBegan(const eng::Touch& t) {
  // The board follows one finger: a second one is not claimed while the first is down.
  if (inputLocked_ || fingerDown_) return false;
  fingerDown_ = true;
  // The band limits only where a drag may start; moves and lifts are not tested against it. A
  // touch outside it reaches the board as -1 but is still claimed, so it holds fingerDown_ until
  // it ends.
  const float middle = visible_.height / 2;
  const bool inBand = t.location.y > middle - flow::kTouchBandHalfHeight &&
                      t.location.y < middle + flow::kTouchBandHalfHeight;
  board_.touchBegan(inBand ? cellAt(t.location) : -1);
  drawChangedCells();
  showCoverage();
  return true;
}

void CFlowGameLayer::onTouchMoved(const eng::Touch& t) {
  // The board returns true only for the movement that joins a pair, so the sound plays once per
  // join.
  if (board_.touchMoved(cellAt(t.location))) playSound();
  drawChangedCells();
  showCoverage();
}

void CFlowGameLayer::onTouchEnded(const eng::Touch& t) {
  fingerDown_ = false;
  board_.touchEnded(cellAt(t.location));
  drawChangedCells();
  showCoverage();
  // Tested only on the lift, after the last cells are drawn, so a board filled in mid-drag is not
  // won until the finger goes up. The lock keeps a win from being counted twice.
  if (isAllPaint() && !inputLocked_) {
    goWinLayer();
    xGetInsert(6);
  }
}

// Without this reset onTouchBegan would refuse every later touch.
void CFlowGameLayer::onTouchCancelled(const eng::Touch&) { fingerDown_ = false; }

void CFlowGameLayer::onKeyReleased(eng::Key k) {
  if (k == eng::Key::Back) onkeyBackClicked();
}

void CFlowGameLayer::onkeyBackClicked() { manager_->goSectionSelectLayer(); }

void CFlowGameLayer::onEnter() {
  eng::Layer::onEnter();
  xGetBanner();
  eng::TouchHandler touch;
  touch.swallow = true;
  touch.began = [this](const eng::Touch& t) { return onTouchBegan(t); };
  touch.moved = [this](const eng::Touch& t) { onTouchMoved(t); };
  touch.ended = [this](const eng::Touch& t) { onTouchEnded(t); };
  touch.cancelled = [this](const eng::Touch& t) { onTouchCancelled(t); };
  eng::Input::get().addTouch(this, touch);
  eng::KeyHandler keys;
  keys.released = [this](eng::Key k) { onKeyReleased(k); };
  eng::Input::get().addKeys(this, keys);
  // Reports the first problem in the order board, sprites, label. It holds only if each change to
  // the board is followed by drawChangedCells and showCoverage before the check runs. The id is
  // kept because the callback captures this layer and onExit has to remove it.
  invariants_.push_back(eng::addInvariant("flow board", [this] {
    std::string problem = board_.checkConsistency();
    if (problem.empty()) problem = checkDrawing();
    if (problem.empty() && shownCoverage() != std::to_string(converNum()))
      problem = "coverage label " + shownCoverage() + " for " + std::to_string(converNum());
    return problem;
  }));
}

void CFlowGameLayer::onExit() {
  xCloseBanner();
  for (int id : invariants_) eng::removeInvariant(id);
  invariants_.clear();
  eng::Input::get().removeFor(this);
  eng::Layer::onExit();
}

// ---- the clock, the pause and the win

void CFlowGameLayer::updataTime(float) {
  // Counts ticks and ignores the passed time. 75 shows as 01:15, and minutes are not folded into
  // hours, so 3600 shows as 60:00.
  ++elapsedSeconds_;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", elapsedSeconds_ / 60, elapsedSeconds_ % 60);
  if (clockLabel_) clockLabel_->setText(text);
}

void CFlowGameLayer::replay(eng::Node*) { goLoseLayer(); }

void CFlowGameLayer::goLoseLayer() {
  // One dialog at a time, and none over a solved board.
  if (inputLocked_ || childByName("pause_dialog")) return;
  // elapsedSeconds_ is kept, so resumeClock goes on from the time shown.
  unschedule("updataTime");
  flowSaved::effectIfSoundOn("music/failure.mp3");
  CFlowLoseLayer* dialog = CFlowLoseLayer::create();
  dialog->setName("pause_dialog");
  dialog->setPosition(0, 0);
  add(dialog, kPopupZ);
}

// Does nothing once the board is won, so the final time stands, and nothing while the clock
// already runs.
void CFlowGameLayer::resumeClock() {
  if (inputLocked_ || isScheduled("updataTime")) return;
  schedule("updataTime", [this](float dt) { updataTime(dt); }, 1.0f);
}

void CFlowGameLayer::goWinLayer() {
  unschedule("updataTime");
  if (whichGame >= 0 && whichGame < flow::kSizeCount) {
    // Progress only moves up. Winning level 7 with 7 stored raises it to 8 and adds one to the win
    // count; winning level 3 again with 8 stored keeps 8 and adds nothing.
    unlockedAtWin_ = flowSaved::maxLevel(whichGame);
    if (unlockedAtWin_ < persentLevel + 1) {
      unlockedAtWin_ = persentLevel + 1;
      flowSaved::setWinCount(flowSaved::winCount() + 1);
    }
    flowSaved::setMaxLevel(whichGame, unlockedAtWin_);
    eng::settings().flush();
  }
  flowSaved::effectIfSoundOn("music/victory.mp3");
  // Stays set for the rest of this layer's life: new touches, the pause dialog and the clock's
  // restart are all refused from here on.
  inputLocked_ = true;
  // The player sees the solved board for a moment before the popup covers it; the
  // progress above is already saved, the time and level are those of the win.
  const int seconds = elapsedSeconds_, level = persentLevel;
  scheduleOnce("win_popup", [this, seconds, level](float) {
    CFlowWinLayer* popup = CFlowWinLayer::create();
    popup->setName("win_popup");
    popup->getData(seconds, true, level);
    popup->setPosition(0, 0);
    add(popup, kPopupZ);
  }, kWinPopupDelay);
}
