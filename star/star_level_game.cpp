/*
 * Plays one fixed board of the level map, from loading to the win or defeat box. A tap that finds
 * a large enough group removes it and adds to star::grade, and when no such group is left selectUI
 * decides the result once. Clearing every star wins; any star left loses. The level number travels
 * between scenes in the present-level setting: it is read when the layer is built, moved on by a
 * win and left alone by a defeat, so the buttons mostly just open a fresh scene.
 */
#include "star/star_level_game.h"

#include <algorithm>
#include <cstdio>

#include "app/host_bridge.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/text_catalog.h"
#include "star/star_level.h"
#include "star/star_pause_game.h"
#include "star/star_rules.h"
#include "star/star_run.h"
#include "star/star_store.h"

eng::Scene* StarLevelGame::createScene() {
  eng::Scene* scene = eng::Scene::make();
  scene->add(create());
  return scene;
}

StarLevelGame* StarLevelGame::create() {
  auto* layer = eng::pooled(new StarLevelGame());
  layer->init();
  return layer;
}

// The boards are loaded on first use and kept for the rest of the program, so the returned
// reference stays valid. The flag is set whatever the load yields, so it is not tried again.
const StarLevelBoards& StarLevelGame::mapInster() {
  static StarLevelBoards boards;
  static bool loaded = false;
  if (!loaded) {
    loadStarLevelBoards(boards);
    loaded = true;
  }
  return boards;
}

// The order matters: the level is read before createByTag needs it, createByTag may change it, and
// addHud then shows the level really being played. The score is cleared before the HUD prints it.
void StarLevelGame::init() {
  setSize(eng::Stage::get().visibleSize());
  eng::settings().setInt(starkey::kWhichPicture, 2);
  eng::settings().flush();
  addBackground();
  readSoundSwitches();
  playEffect("star/music/ready_go.mp3");
  level_ = starstore::readMapLevel(starkey::kPresentLevel, 1);
  star::grade = 0;
  createByTag();
  addHud();
  listenInput();
}

// Fills the board for level_. If that level has none, the first entry that yields a board is
// taken, and level_ changes with it so that the display, the saved score and the unlocking follow
// the board in play.
void StarLevelGame::createByTag() {
  clearStars();
  const StarLevelBoards& boards = mapInster();
  std::optional<StarBoardModel> board = starLevelBoard(boards, level_);
  if (!board) {
    // A level whose board was refused is never played as an empty (already cleared) board.
    const int wanted = level_;
    for (const auto& [number, values] : boards) {
      board = starLevelBoard(boards, number);
      if (board) {
        level_ = number;
        break;
      }
    }
    eng::log("star: map level %d has no board; level %d is played instead", wanted, board ? level_ : 0);
    if (!board) return;
  }
  for (int c = 0; c < StarBoardModel::kSide; ++c)
    for (int r = 0; r < StarBoardModel::kSide; ++r)
      if (board->hasStar(c, r)) placeStar(board->colourAt(c, r), c, r);
}

// Also true of an empty board, so this does not tell a win from a defeat; selectUI counts the
// remaining stars for that.
bool StarLevelGame::isFinish() const { return !model_.hasGroupOfAtLeast(kStarLevelMinGroup); }

void StarLevelGame::addHud() {
  addBackButton();
  const eng::Size win = eng::Stage::get().visibleSize();
  eng::Sprite* title = eng::Sprite::make("star/game/level_aim.png");
  title->setScale(0.75f);
  title->setPosition(win.width / 2, 918);
  add(title, 2, "level_aim");
  eng::Sprite* levelPic = eng::Sprite::make("star/game/level.png");
  levelPic->setScale(0.75f);
  levelPic->setPosition(118, 852);
  add(levelPic, 2, "level_pic");
  addDigits(level_, {160, 852}, 0.55f, kLevelTag, "level_num");
  scoreLabel_ = addDigits(star::grade, {win.width / 2, 790}, 0.75f, kScoreTag, "score");
  scoreLabel_->setAnchor(0.5f, 0.5f);
  addMessageLabel({win.width / 2, 730});
  // The diamond badge is decoration.
  eng::Sprite* jewel = eng::Sprite::make("star/game/jewel_bg.png");
  jewel->setScale(0.75f);
  jewel->setPosition(460, 852);
  add(jewel, 2, "jewel_bg");
  eng::Sprite* gem = eng::Sprite::make("star/level/zuanshi.png");
  gem->setScale(0.75f);
  gem->setPosition(430, 852);
  add(gem, 3, "zuanshi");
  eng::Label* one = eng::Label::system("1", "system", 25);
  one->setTextColor(eng::Color4(0, 79, 168, 255));
  one->setPosition(478, 852);
  add(one, 3, 254);
}

// Handles one tap on the board. Once the level has ended, and on places without a star, it changes
// nothing and returns true; false is returned only for a group that is too small.
bool StarLevelGame::boardTouched(eng::Vec2 p) {
  if (levelEnded_) return true;
  Star* hit = pointToStar(p);
  if (!hit) return true;
  initAllStarSelected();
  const int n = findAllSame(hit->column(), hit->row());
  if (n < kStarLevelMinGroup) {
    // Clears the marks the search has just made, so a refused group does not stay selected.
    initAllStarSelected();
    return false;
  }
  lastGroup_ = n;
  // Removes the group that findAllSame has found, so no new search may come between the two.
  delSameStar();
  star::grade += groupScore(n);
  showScore(star::grade);
  if (effectsOn()) {
    clickDelect(n);
    addEffect(n);
  }
  char text[96];
  // A translation of this format must keep both numbers in this order, stars first and points
  // second. Text longer than the buffer is cut off.
  std::snprintf(text, sizeof text, eng::trFormat("消除%d颗星星,得分:%d "), n, groupScore(n));
  showMessage(text);
  // Checked last, when the group is gone and its points are already in star::grade, since selectUI
  // saves that score.
  if (isFinish()) selectUI();
  return true;
}

// decided_ lets this run once per layer. Setting levelEnded_ makes boardTouched ignore further
// taps and keeps the pause from opening over the result.
void StarLevelGame::selectUI() {
  if (decided_) return;
  decided_ = true;
  levelEnded_ = true;
  if (totalStarNum() > 0) {
    gameOver();
    return;
  }
  // An interstitial after every second cleared board, by the map level.
  if (level_ % 2 == 0) xGetInsert(6);
  eng::Settings& store = eng::settings();
  // A replay that scores less keeps the best score.
  const std::string key = starkey::levelGradeKey(level_);
  // With 300 stored, a replay that scores 250 leaves 300, and one that scores 350 replaces it.
  store.setInt(key, std::max(starstore::readScore(key), star::grade));
  // There is no level after the last one to unlock. The score stored just above is what tells the
  // map that it has been passed.
  if (level_ >= kStarLevelCount) {
    store.flush();
    openGame();
    return;
  }
  // The win box opens with the setting already on the next level. That is why nextGame only has to
  // create a new scene, while the button for playing again must put the number back.
  store.setInt(starkey::kPresentLevel, level_ + 1);
  store.flush();
  const int unlocked = starstore::readMapLevel(starkey::kMaxLevel, 0);
  // Replaying level 3 with level 10 unlocked must not lock anything again, so the larger number is
  // kept.
  store.setInt(starkey::kMaxLevel, std::max(unlocked, level_ + 1));
  nextLevel();
}

// Builds the part shared by all three endings and returns the box, to which the caller adds its
// buttons. The box's parent is the layer over the whole screen, which gameOver uses for its close
// button.
eng::Node* StarLevelGame::addEndBox(const char* rays, const char* animal, const char* title, float titleScale) {
  eng::Layer* layer = addBlockingLayer("level_end");
  const eng::Size win = eng::Stage::get().visibleSize();
  const eng::Vec2 middle(win.width / 2, win.height / 2);
  auto picture = [](eng::Node* parent, const char* name, eng::Vec2 at, float scale) {
    eng::Sprite* s = eng::Sprite::make(name);
    s->setPosition(at);
    s->setScale(scale);
    s->setName(name);
    parent->add(s);
    return s;
  };
  picture(layer, "star/game/color_bg.png", middle, 0.75f);
  eng::Sprite* light = picture(layer, rays, middle + eng::Vec2(0, 230), 0.75f);
  // Only the bright rays turn, 30 degrees every half second, or one full turn in six seconds; the
  // defeat picture stands still.
  if (std::string(rays) == "star/game/level_light.png")
    light->run(eng::act::forever(eng::act::rotateBy(0.5f, 30)));
  picture(layer, animal, middle + eng::Vec2(0, 230), 0.75f);
  eng::Sprite* box = picture(layer, "star/game/level_bg.png", middle - eng::Vec2(0, 60), 0.75f);
  const eng::Size in = box->size();
  // Children of the box shrink with its 0.75 scale, so their own scale is divided by it. A title
  // scale of 0.55 becomes about 0.73 here and shows as 0.55 on the screen.
  picture(box, title, {in.width / 2, in.height - 70}, titleScale / 0.75f);
  eng::Label* score = eng::Label::charMap(std::to_string(star::grade), "star/game/0-9num.png", 44, 58, '0');
  score->setScale(0.55f / 0.75f);
  score->setAnchor(0.5f, 0.5f);
  score->setPosition(in.width / 2, in.height / 2 + 10);
  score->setName("level_score");
  box->add(score);
  return box;
}

void StarLevelGame::nextLevel() {
  playEffect("star/music/over_win.mp3");
  eng::Node* box = addEndBox("star/game/level_light.png", "star/game/animal.png", "star/game/win.png", 0.55f);
  const eng::Size in = box->size();
  // Copied for the button below, which has to undo the step to the next level made in selectUI.
  const int passed = level_;
  auto item = [](const char* normal, const char* pressed, float x, float y, const char* name,
                 eng::MenuItem::Callback cb) {
    eng::MenuImage* b = eng::MenuImage::make(normal, pressed, std::move(cb));
    b->setPosition(x, y);
    b->setName(name);
    return b;
  };
  eng::Menu* menu = eng::Menu::make(
      {item("over/back.png", "over/back_1.png", in.width * 0.2f, 90, "level_back", [this](eng::Node*) { backGame(); }),
       item("over/again.png", "over/again_1.png", in.width * 0.5f, 90, "level_again",
            [passed](eng::Node*) {
              star::grade = 0;
              eng::settings().setInt(starkey::kPresentLevel, passed);
              eng::settings().flush();
              eng::Stage::get().replace(createScene());
            }),
       item("over/next.png", "over/next_1.png", in.width * 0.8f, 90, "level_next", [this](eng::Node*) { nextGame(); })});
  box->add(menu);
}

// The ending for the last level: there is no next level to offer, so its one button leads back to
// the map.
void StarLevelGame::openGame() {
  playEffect("star/music/over_win.mp3");
  eng::Node* box = addEndBox("star/game/level_light.png", "star/game/animal.png", "star/game/tongguan.png", 0.55f);
  eng::MenuImage* yes = eng::MenuImage::make("star/game/yes.png", "star/game/yes1.png", [this](eng::Node*) {
    openButton();
  });
  yes->setPosition(box->size().width / 2, 90);
  yes->setName("level_yes");
  box->add(eng::Menu::make({yes}));
}

// Shows the defeat box. The present-level setting has not been moved on, so playing again opens
// the same level.
void StarLevelGame::gameOver() {
  xGetInsert(eng::settings().getInt(starkey::kPresentLevel, level_));
  playEffect("star/music/defeat.mp3");
  eng::Node* box = addEndBox("star/game/level_unlight.png", "star/game/cry.png", "star/game/defeat.png", 0.75f);
  eng::MenuImage* again = eng::MenuImage::make("star/game/again.png", "star/game/again1.png", [this](eng::Node*) {
    againGame();
  });
  again->setPosition(box->size().width / 2, 90);
  again->setName("level_again");
  box->add(eng::Menu::make({again}));
  eng::MenuImage* close = eng::MenuImage::make("over/cls.png", "over/cls1.png", [this](eng::Node*) { backGame(); });
  close->setScale(0.75f);
  close->setPosition(45, eng::Stage::get().visibleSize().height - 45);
  close->setName("level_close");
  // Added to the layer instead of the box, so its place is given in screen units and the box's
  // scale does not shrink it.
  box->parent()->add(eng::Menu::make({close}), 2);
  schedule("createTear", [this](float) { createTear(); }, 1);
}

// Runs once a second after a defeat and drops one tear to each side. The result layer is looked up
// by name on every call, and without it nothing is drawn.
void StarLevelGame::createTear() {
  eng::Node* layer = childByName("level_end");
  if (!layer) return;
  const eng::Size win = eng::Stage::get().visibleSize();
  const char* pictures[2] = {"star/game/tear.png", "star/game/tear1.png"};
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    eng::Sprite* tear = eng::Sprite::make(pictures[side]);
    tear->setScale(0.75f);
    tear->setPosition(win.width / 2 + 60 * sign, win.height / 2 + 230);
    tear->setName("tear");
    layer->add(tear, 5);
    tear->run(eng::act::spawn({eng::act::scaleTo(1.5f, 1.2f), eng::act::moveBy(2.5f, {20 * sign, -100}),
                          eng::act::rotateBy(2, 15 * sign)}));
    // Runs beside the movement and removes the tear after 2.5 seconds, just as the longest part of
    // the movement ends. Without it a new pair would pile up every second.
    tear->run(eng::act::sequence({eng::act::delay(2.5f), eng::act::removeSelf()}));
  }
}

// The same step as againGame; which level opens depends on what selectUI left in the present-level
// setting.
void StarLevelGame::nextGame() { eng::Stage::get().replace(createScene()); }

void StarLevelGame::againGame() { eng::Stage::get().replace(createScene()); }

void StarLevelGame::backGame() {
  star::grade = 0;
  eng::Stage::get().replace(StarLevel::createScene());
}

void StarLevelGame::openButton() { eng::Stage::get().replace(StarLevel::createScene()); }

// Unlike the endless game, this stores just the level number before pausing, not the board or the
// score.
void StarLevelGame::backClick() {
  if (levelEnded_ || pauseOpen()) return;
  eng::settings().setInt(starkey::kPresentLevel, level_);
  eng::settings().flush();
  add(StarPauseGame::create(), kPopupZ, kPauseTag);
}
