/*
 * Runs an endless level from its first board to its last tap. Each level is a new layer, so level,
 * score and continues pass between layers through the star:: variables and the settings store. A
 * tap goes through boardTouched, which removes a group, scores it and calls levelEnd when no group
 * remains; sweeping_ then lets update drive popFinishStar until the board is cleared. buildBoard
 * has to run before addHud, which shows the level and score it may have loaded.
 */
#include "star/star_game_layer.h"

#include <cstdio>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/layer.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/text_catalog.h"
#include "star/star_rules.h"
#include "star/star_run.h"
#include "star/star_store.h"

namespace {

std::string format(const char* fmt, int a, int b) {
  char text[96];
  std::snprintf(text, sizeof text, fmt, a, b);
  return text;
}

}  // namespace

eng::Scene* StarGameLayer::createScene() {
  eng::Scene* scene = eng::Scene::make();
  scene->add(create());
  return scene;
}

StarGameLayer* StarGameLayer::create() {
  auto* layer = eng::pooled(new StarGameLayer());
  layer->init();
  return layer;
}

void StarGameLayer::init() {
  setSize(eng::Stage::get().visibleSize());
  readSoundSwitches();
  playEffect("star/music/ready_go.mp3");
  eng::Settings& store = eng::settings();
  store.setInt(starkey::kWhichPicture, 1);
  store.flush();
  bonusDelay_ = 1;
  echoTicks_ = 0;
  eng::Audio::get().preloadEffect("star/music/pop_star.mp3");
  addBackground();
  buildBoard();
  addHud();
  listenInput();
  scheduleUpdate();
  // The update only times the sweep of the stars left at the end.
  setUpdateResting([this] { return !sweeping_; });
}

void StarGameLayer::buildBoard() {
  eng::Settings& store = eng::settings();
  bool fresh = true;
  // A saved game is used once: the flag is cleared below, so a later layer deals a new board
  // unless the game is saved again.
  if (store.getBool(starkey::kArchive, false)) {
    star::level = starstore::readEndlessLevel();
    star::grade = starstore::readScore(starkey::kGrade);
    if (store.getBool(starkey::kWinBack, false)) {
      store.setBool(starkey::kWinBack, false);
    } else {
      readStarArray();
      fresh = false;
    }
    store.setBool(starkey::kArchive, false);
    store.flush();
  }
  if (fresh) {
    createStar();
    // A continue in this level goes back to the score it was entered with.
    levelEntryScore_ = star::grade;
    store.setInt(starkey::kEnterLevelGrade, star::grade);
    store.flush();
  } else {
    // The resumed score may already hold points won in this level, so the entry score has to come
    // from the store.
    levelEntryScore_ = starstore::readScore(starkey::kEnterLevelGrade);
  }
}

void StarGameLayer::createStar() {
  clearStars();
  // Each new board draws from the clock's second, so a fixed clock replays it.
  seedBoardDraws(eng::wallWholeSeconds());
  const StarBoardModel board = dealBoard(star::level);
  for (int c = 0; c < StarBoardModel::kSide; ++c)
    for (int r = 0; r < StarBoardModel::kSide; ++r) placeStar(board.colourAt(c, r), c, r);
}

// An empty board counts as finished too.
bool StarGameLayer::isFinish() const { return !model_.hasGroupOfAtLeast(2); }

void StarGameLayer::addHud() {
  addBackButton();
  eng::Sprite* levelPic = eng::Sprite::make("star/game/level.png");
  levelPic->setScale(0.75f);
  levelPic->setPosition(118, 918);
  add(levelPic, 2, "level_pic");
  addDigits(star::level, {160, 918}, 0.55f, kLevelTag, "level_num");
  eng::Sprite* aim = eng::Sprite::make("star/game/mubiao.png");
  aim->setScale(0.75f);
  aim->setPosition(262, 918);
  add(aim, 2, "mubiao");
  addDigits(getScoreByLevel(star::level), {302, 918}, 0.45f, -1, "target");
  scoreLabel_ = addDigits(star::grade, {230, 848}, 0.75f, kScoreTag, "score");
  scoreLabel_->setAnchor(0.5f, 0.5f);
  addMessageLabel({230, 790});
  addPropButtons();
}

bool StarGameLayer::boardTouched(eng::Vec2 p) {
  if (paletteOpen_) return false;
  // From the level end on the board takes no more taps.
  if (levelEnded_) return true;
  Star* hit = pointToStar(p);
  lastTap_ = p;
  // This prop takes the tap wherever it lands, so even a tap on a star does not go on to the group
  // removal below.
  if (transArmed_) {
    runTrans(p);
    transArmed_ = false;
    showArmed();
    return true;
  }
  if (!bombArmed_ && hit) {
    // delSameStar removes every selected star, so old marks must go before the new group is
    // marked.
    initAllStarSelected();
    const int n = findAllSame(hit->column(), hit->row());
    if (n < 2) {
      initAllStarSelected();
      return false;
    }
    lastGroup_ = n;
    delSameStar();
    if (effectsOn()) {
      clickDelect(n);
      addEffect(n);
    }
    star::grade += groupScore(n);
    showScore(star::grade);
    // targetShown_ keeps the logo to one showing per layer, though later taps still find the score
    // above the target.
    if (star::grade >= getScoreByLevel(star::level) && !targetShown_) {
      const eng::Size win = eng::Stage::get().visibleSize();
      eng::Sprite* logo = eng::Sprite::make("star/game/win_logo.png");
      logo->setPosition(win.width / 2, win.height / 2);
      logo->setName("win_logo");
      add(logo, 3);
      logo->run(eng::act::spawn({eng::act::moveBy(1, {0, 230}), eng::act::scaleBy(1, 0.55f)}));
      playEffect("star/music/grade_win.mp3");
      targetShown_ = true;
    }
    showMessage(format(eng::trFormat("消除%d颗星星,得分:%d"), n, groupScore(n)));
    // Asked only after the removal and the scoring, since levelEnd counts the stars left, adds its
    // bonus to the score and replaces the message just shown.
    if (isFinish()) {
      levelEnd();
    } else {
      sweepCountdown_ = 10;
    }
  }
  if (bombArmed_) {
    runBoom(p);
    bombArmed_ = false;
    showArmed();
  }
  return true;
}

// Time beyond 0.2 seconds is dropped, not carried over, so a long frame still makes a single step.
// The countdown drops after the call, so the first step gets the full starting value.
void StarGameLayer::update(float dt) {
  if (!sweeping_) return;
  sweepTimer_ += dt;
  if (sweepTimer_ > 0.2f) {
    popFinishStar(sweepCountdown_);
    --sweepCountdown_;
    sweepTimer_ = 0;
  }
}

// Reports the first fault found, the shared board checks coming first. Props are numbered from 1
// in the text, so props_[0] is "prop count 1".
std::string StarGameLayer::invariantProblem() const {
  std::string problem = StarBoardLayer::invariantProblem();
  if (!problem.empty()) return problem;
  for (int i = 0; i < 3; ++i)
    if (props_[i] < 0) return "prop count " + std::to_string(i + 1) + " is negative";
  if (star::grade < 0) return "the score is negative";
  if (star::starReviveNum < 0) return "the continues left are negative";
  if (star::level < 1) return "the level is below 1";
  return "";
}
