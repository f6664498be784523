// Building the game screen for its mode: the layout, the board in its frame,
// the buttons and keys, the undo button, and the start of the game.
#include <cstdio>

#include "app/count_badge.h"
#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "elsfk/elsfk_background_board.h"
#include "elsfk/elsfk_define.h"
#include "elsfk/elsfk_games_scence.h"
#include "elsfk/elsfk_globals.h"
#include "elsfk/elsfk_stored_levels.h"
#include "engine/input.h"
#include "engine/invariants.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"

namespace {
// Endgame and challenge share one layout, so buildEndgame and buildChallenge each switch on the
// nodes that belong to their own mode.
const char* layoutOf(int mode) {
  switch (mode) {
    case kElsfkLevels: return "TheGame/TheGame.ExportJson";
    case kElsfkEndgame:
    case kElsfkChallenge: return "elsNewGame/canjuNode.csb";
    default: return "game/game.ExportJson";
  }
}
}  // namespace

eng::Scene* ElsfkGamesScence::scene() {
  auto* s = eng::Scene::make();
  if (auto* layer = create()) s->add(layer);
  return s;
}

ElsfkGamesScence* ElsfkGamesScence::create() {
  auto* layer = eng::pooled(new ElsfkGamesScence());
  if (!layer->init()) return nullptr;
  return layer;
}

// Clears the round's shared state and the time scale only; the fields of the layer itself are set
// afresh in init.
void ElsfkGamesScence::reset() {
  elsfkResetRound();
  eng::Stage::get().setTimeScale(1.0f);
}

bool ElsfkGamesScence::init() {
  mode_ = selectGameType = elsfk::ModeRules::checkedMode(selectGameType);
  heldDirection_ = 0;
  heldTime_ = 0;
  downHeld_ = false;
  gameOver_ = false;
  define_ = ElsfkDefine::getInstance();
  previewCell_ = 20.0f;
  previews_.clear();
  rules_.startClassic();
  currentInterval_ = normalInterval_ = 1.0f;
  musicToggle_ = nullptr;
  resultRoot_ = nullptr;

  root_ = eng::loadLayout(layoutOf(mode_));
  if (!root_) root_ = eng::Node::make();  // logged by the loader; the board still plays
  if (mode_ >= kElsfkEndgame) root_->setScale(0.75f);
  add(root_, 0);
  buildForMode();
  showUndoCount(elsfkStored::undoItems());
  buildBoard();
  if (mode_ == kElsfkEndgame) addSpeed(1500);
  nextBlack_ = find("nextBlack");
  wireControls();
  wireUndoButton();
  wireKeys();
  startGame();
  return true;
}

void ElsfkGamesScence::buildForMode() {
  switch (mode_) {
    case kElsfkLevels: buildLevelMode(); break;
    case kElsfkEndgame: buildEndgame(); break;
    case kElsfkChallenge: buildChallenge(); break;
    default:
      setText("gaofen", std::to_string(elsfkStored::bestScore()));
      setText("NowP", "0");
      break;
  }
}

void ElsfkGamesScence::buildLevelMode() {
  const int level = elsfkStored::presentLevel();
  const ElsfkLevelInfo& info = define_->levelInfo(level);
  rules_.startLevel(level, info);
  setStartPo();
  setText("guangNum", std::to_string(level));
  bool rows = levelType(level);
  show("renWuContent", !rows);
  show("renWuContent1", rows);
  show("huiBlock", !rows);
  setText("countDele", std::to_string(info.goal));
  setText("NowDele", "0");
  setText("totalNum", "0");
  setText("stepNum", info.steps);
  setProgressBar(0);
}

void ElsfkGamesScence::buildEndgame() {
  int carried = 0;
  if (eng::settings().getBool("canju_cundan", false)) {
    canju_level = elsfkStored::savedEndgameLevel();
    carried = elsfkStored::savedEndgameScore();
  } else {
    canju_level = 1;
  }
  rules_.startEndgame(carried, define_->CanJuNeddScoreByLevel(canju_level));
  show("levelSp", true);
  setText("level_num", std::to_string(canju_level));
  setText("time", std::to_string(secondsLeft()));
  setText("aim", std::to_string(endgameTarget()));
  setText("NowP", std::to_string(carried));
  show("canju_rule", true);
  wire(root_, "canju_rule", [this] { ruleClickBack(); });
  schedule("updataTime", [this](float dt) { updataTime(dt); }, 1.0f);
}

void ElsfkGamesScence::buildChallenge() {
  const int w = manda_whGame = rules_.startChallenge(manda_whGame);
  manda_level = elsfk::drawChallengeLayout(w);
  char picture[64];
  show("pattern", true);
  std::snprintf(picture, sizeof picture, "elsNewGame/wh_%d.png", w);
  if (auto* s = dynamic_cast<eng::Sprite*>(find("pattern"))) s->setPicture(picture);
  setText("time", std::to_string(secondsLeft()));
  setText("aim", std::to_string(rules_.challengeGoal()));
  setText("NowP", "0");
  show("manda_rule", true);
  wire(root_, "manda_rule", [this] { ruleClickBack(); });
  std::snprintf(picture, sizeof picture, "elsNewGame/m_%d.png", w);
  if (auto* s = dynamic_cast<eng::Sprite*>(find("mubu"))) s->setPicture(picture);
  show("daojishi", true);
  show("Panel_1", true);
  setText("count_num", std::to_string(rules_.countdown()));
  schedule("updataMandaTime", [this](float dt) { updataMandaTime(dt); }, 1.0f);
  if (!eng::settings().getBool("isMandaFrist", false)) {
    eng::settings().setBool("isMandaFrist", true);
    ruleClickBack();
  }
}

void ElsfkGamesScence::buildBoard() {
  board_ = ElsfkBackgroundBoard::create(20);
  // The screen stays up without a board; the controls and startGame test board_ before using it.
  if (!board_) {
    eng::log("elsfk: the board could not be made");
    return;
  }
  board_->setAnchor(0, 0);
  board_->setPosition(418, 0);
  // The scales come to 2.09 and 2.0975, which stretch 10 x 20 units across to 418 and 20 x 20
  // units up to 839.
  board_->setScale(418.0f / 10 / 20, 839.0f / 20 / 20);
  board_->dropInterval = 0.75f;
  // The callbacks are in place before startGame, so nothing the board reports from its start is
  // lost.
  board_->linesClearedCallback = [this](int rows) { onAddScore(rows); };
  board_->gameOverCallback = [this] { onGameOver(); };
  board_->nextTypesCallback = [this](const std::array<int, 3>& types) { onNextBlock(types); };
  eng::Node* frame = find("bj1");
  if (!frame) frame = this;
  frame->add(board_, -1);
}

void ElsfkGamesScence::startGame() {
  currentInterval_ = mode_ == kElsfkChallenge ? 34.0f : 1.0f;
  if (!board_) return;
  board_->start();
  // Replaces the 0.75 from buildBoard. Challenge uses 34 against 1 in the other modes, so its
  // pieces fall far more slowly.
  board_->dropInterval = currentInterval_;
}

void ElsfkGamesScence::wireControls() {
  wire(root_, "rotate", [this] { rotation(); });
  wire(root_, "stop", [this] { back(); });
  UIUtils::initButtonTouch(root_, "down", [this](eng::Node*, eng::TouchPhase phase) {
    // A finger moving on the button counts as pressing; whatever other phase arrives ends the fast
    // drop.
    if (phase == eng::TouchPhase::Began || phase == eng::TouchPhase::Moved)
      downPressed();
    else
      downReleased();
  });
  // 1 is left and 2 is right, the values heldDirection_ takes. Moved is ignored here, so sliding
  // on the button neither repeats the step nor ends the hold.
  for (int dir : {1, 2}) {
    UIUtils::initButtonTouch(root_, dir == 1 ? "left" : "right", [this, dir](eng::Node*, eng::TouchPhase phase) {
      if (phase == eng::TouchPhase::Began)
        sidewaysPressed(dir);
      else if (phase != eng::TouchPhase::Moved)
        sidewaysReleased();
    });
  }
  // Runs all the time and does nothing while heldDirection_ is 0. The press itself makes the first
  // step; with ticks of 0.1 the repeat begins on the third, when heldTime_ is 0.2 and past 0.15.
  schedule("blockMoveLeftRight", [this](float dt) { blockMoveLeftRight(dt); }, 0.1f);
}

void ElsfkGamesScence::wireKeys() {
  eng::KeyHandler keys;
  keys.pressed = [this](eng::Key k) {
    // Keys act only on the game itself, never through a popup or a paused engine.
    if (eng::Stage::get().allPaused()) return;
    switch (k) {
      case eng::Key::Left: sidewaysKeyPressed(1); break;
      case eng::Key::Right: sidewaysKeyPressed(2); break;
      case eng::Key::Up: rotation(); break;
      case eng::Key::Down: downKeyPressed(); break;
      case eng::Key::Space: dropToShadow(); break;
      default: break;
    }
  };
  keys.released = [this](eng::Key k) {
    switch (k) {
      case eng::Key::Left: sidewaysKeyReleased(1); break;
      case eng::Key::Right: sidewaysKeyReleased(2); break;
      case eng::Key::Down: downKeyReleased(); break;
      case eng::Key::Back:
        if (!gameOver_ && !eng::Stage::get().allPaused()) back();
        break;
      default: break;
    }
  };
  eng::Input::get().addKeys(this, keys);
}

void ElsfkGamesScence::wireUndoButton() {
  undoButton_ = dynamic_cast<eng::Button*>(find("back"));
  if (undoButton_) {
    undoButton_->onClick([this](eng::Node*) { backStepF(); });
    undoButton_->setBright(false);
    // There is nothing to undo at the start; the button stays off until a "backStepL" event leads
    // to refreshUndoButton.
    undoButton_->setTouchEnabled(false);
  }
  backStepListener_ = eng::Input::get().listen("backStepL", [this](void*) { refreshUndoButton(); }, 1, this);
}

void ElsfkGamesScence::refreshUndoButton() {
  if (!undoButton_) return;
  // undoOnce sets isClear and then sends the event, so the button goes dark after an undo.
  bool usable = !isClear && !gameOver_;
  undoButton_->setBright(usable);
  undoButton_->setTouchEnabled(usable);
}

void ElsfkGamesScence::onEnter() {
  eng::Layer::onEnter();
  xGetBanner();
  invariant_ = eng::addInvariant("elsfk game", [this]() -> std::string {
    if (score() < 0 || rowsRemoved() < 0 || secondsLeft() < 0 || rules_.carried() < 0) return "a negative count";
    if (NowSpecicalBlocks < 0 || reviveNum < 0) return "a negative run-wide count";
    if (heldDirection_ == 0 && eng::Stage::get().timeScale() != 1.0f) return "time scale off 1 with no button held";
    return "";
  });
}

void ElsfkGamesScence::onExit() {
  // Whatever way the screen is left, a held sideways button must not keep the
  // whole app running fast.
  isLongTounch = false;
  heldDirection_ = 0;
  eng::Stage::get().setTimeScale(1.0f);
  xCloseBanner();
  eng::removeInvariant(invariant_);
  invariant_ = 0;
  eng::Layer::onExit();
}

// ---- small helpers ------------------------------------------------------------------

eng::Node* ElsfkGamesScence::find(const std::string& name) const { return UIUtils::seekNodeByName(root_, name); }

void ElsfkGamesScence::show(const std::string& name, bool on) const {
  if (eng::Node* n = find(name)) n->setVisible(on);
}

void ElsfkGamesScence::showUndoCount(int count) const {
  setText("backStepNum", badgeText(count));
  eng::Node* badge = UIUtils::seekNodeByName(root_, "backStep_badge");
  if (badge) fitBadgeText(UIUtils::seekNodeByName(root_, "backStepNum"), badge->size().width);
}

void ElsfkGamesScence::setText(const std::string& name, const std::string& text) const {
  setText(root_, name, text);
}

// The same name may be a different kind of text widget from layout to layout, so three kinds are
// tried. A missing node or another kind is passed over silently.
void ElsfkGamesScence::setText(eng::Node* root, const std::string& name, const std::string& text) const {
  eng::Node* n = UIUtils::seekNodeByName(root, name);
  if (auto* t = dynamic_cast<eng::Text*>(n))
    t->setText(text);
  else if (auto* a = dynamic_cast<eng::TextAtlas*>(n))
    a->setText(text);
  else if (auto* l = dynamic_cast<eng::Label*>(n))
    l->setText(text);
}

void ElsfkGamesScence::wire(eng::Node* root, const std::string& name, std::function<void()> fn) {
  UIUtils::initButtonClick(root, name, [fn = std::move(fn)](eng::Node*) { fn(); });
}

// Gives null when the layout cannot be loaded; a caller that has paused the game must then resume
// it, or play stays halted with no popup to close.
eng::Node* ElsfkGamesScence::addPopup(const std::string& file, float scale, int z) {
  eng::Node* popup = eng::loadLayout(file);
  if (!popup) return nullptr;
  popup->setScale(scale);
  add(popup, z);
  return popup;
}

bool ElsfkGamesScence::levelType(int level) const { return define_ && define_->isRowsLevel(level); }

int ElsfkGamesScence::endgameTarget() const { return rules_.endgameTarget(); }

void ElsfkGamesScence::finish() {
  gameOver_ = true;
  heldDirection_ = 0;
  keyDirection_ = 0;
  unschedule("key_repeat_wait");
  unschedule("key_repeat");
  isLongTounch = false;
  eng::Stage::get().setTimeScale(1.0f);
  refreshUndoButton();
}
