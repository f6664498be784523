/*
 * Sets up the main game's screen and keeps its numbers, props and input going around the board.
 * The constructor connects board_ to this layer and picks the start pattern; init then reads the
 * profile and stored amounts, builds the UI, fills the board and starts listening for touches.
 * From then on updataTime, on a 0.05 s timer, moves the shown score and diamonds towards their
 * real values and opens the level popup when the target is reached. While the layer is on stage, a
 * registered invariant compares the board with its sprites.
 */
#include "mallow/game/mallow_game_layer.h"

#include <cstdlib>

#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/invariants.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "mallow/game/mallow_game_store.h"
#include "mallow/game/mallow_popup_layer.h"
#include "mallow/game/mallow_profile.h"
#include "mallow/game/mallow_role.h"
#include "mallow/game/mallow_score_target.h"
#include "mallow/game/mallow_music.h"
#include "app/screens.h"

// Shared by the whole program, so init sets it back to 2 for each game; otherwise the count left
// by the last game would carry over. unDownFunc reads it to choose between a revive and the end.
int mallowReviveNum = 2;

namespace {
constexpr const char* kGameLayout = "mallowBlock/game/gameNode.csb";
constexpr int kMaxLevelId = 1000000;  // a profile beyond this is no level a player reaches
}  // namespace

eng::Scene* mallowGameLayer::createScene() {
  eng::Scene* scene = eng::Scene::make();
  scene->add(create());
  return scene;
}

mallowGameLayer* mallowGameLayer::create() {
  auto* layer = eng::pooled(new mallowGameLayer());
  layer->init();
  return layer;
}

mallowGameLayer::mallowGameLayer() {
  // Connected before any block is placed, since a block placed without events would get no sprite.
  board_.setEvents(this);
  // The first pattern of a game is a normal one.
  srand48(eng::wallWholeSeconds());
  // An index from 30 to 69, the first of the normal ranges in randNum. initMap places it later.
  startPattern_ = eng::Ref<mallowLevel>(patternAt(30 + static_cast<int>(lrand48() % 40)));
}

// Detached so that the board holds no pointer to a layer being destroyed.
mallowGameLayer::~mallowGameLayer() { board_.setEvents(nullptr); }

// The order matters: initUI shows level_ and shownJewel_, and the blocks placed by initMap take
// their pictures from skinNum_, so these are read first.
void mallowGameLayer::init() {
  int levelId = mallowProfile::getInstance()->getSeleLevelID();
  if (levelId < 0 || levelId > kMaxLevelId) {
    eng::log("game: selected level id %d is out of range; the game starts at level 1", levelId);
    levelId = 0;
  }
  // The stored id counts from 0 and the level from 1: id 0 is level 1.
  level_ = levelId + 1;
  mallowReviveNum = 2;
  shownJewel_ = mallow::readAmount(mallow::kBalanceKey);
  skinNum_ = mallow::readSkin();
  board_.clearSplitRecords();
  initUI();
  initMap();
  initTouch();
}

void mallowGameLayer::initUI() {
  const eng::Size win = eng::Stage::get().visibleSize();

  eng::Sprite* bg = eng::Sprite::make("mallowBlock/game/bg.png");
  bg->setPosition(win.width / 2, win.height / 2);
  // A picture with no size keeps its scale, as the division would otherwise be by zero.
  if (bg->size().width > 0 && bg->size().height > 0)
    bg->setScale(win.width / bg->size().width, win.height / bg->size().height);
  add(bg, 0, "bg");

  scoreLabel = eng::Label::charMap(std::to_string(shownScore_), "mallowBlock/num.png", 50, 70, '0');
  scoreLabel->setAnchor(0.5f, 0.5f);
  scoreLabel->setPosition(win.width / 2, win.height - 80);
  scoreLabel->setScale(0.5f);
  add(scoreLabel, 0, "scoreLabel");

  eng::Sprite* grid = eng::Sprite::make("mallowBlock/game/grid.png");
  grid->setPosition(270, 540);
  grid->setScale(0.8f);
  add(grid, 0, "grid");

  lightSprite = eng::Sprite::make("mallowBlock/game/light_1.png");
  lightSprite->setAnchor(0, 0);
  lightSprite->setPosition(70, 290);
  lightSprite->setScale(0.8f);
  lightSprite->setVisible(false);
  add(lightSprite, 0, "lightSprite");

  shadowSprite = eng::Sprite::make("mallowBlock/block_1.png");
  shadowSprite->setAnchor(0, 0);
  shadowSprite->setPosition(70, 290);
  shadowSprite->setOpacity(80);
  shadowSprite->setScale(kBlockScale);
  shadowSprite->setVisible(false);
  add(shadowSprite, 0, "shadowSprite");

  eng::Sprite* toothUp = eng::Sprite::make("mallowBlock/game/game_11.png");
  toothUp->setPosition(275, 790);
  toothUp->setScale(0.78f);
  // touchActionByRow finds the teeth by these names, and without both of them it does nothing.
  add(toothUp, 10, "tooth_up");
  eng::Sprite* toothDown = eng::Sprite::make("mallowBlock/game/game_12.png");
  toothDown->setPosition(275, 773);
  toothDown->setScale(0.78f);
  add(toothDown, 10, "tooth_down");

  gameNode_ = eng::loadLayout(kGameLayout);
  // The game goes on without its layout: the text pointers in wireLayout are then null and their
  // users check for that.
  if (gameNode_) {
    gameNode_->setScale(0.75f);
    add(gameNode_);
  }
  wireLayout();

  schedule("updataTime", [this](float dt) { updataTime(dt); }, 0.05f);
}

// Finds the layout's texts and buttons and fills them in. A missing text is logged once here, but
// only if the layout itself loaded, and its pointer stays null.
void mallowGameLayer::wireLayout() {
  auto text = [this](const char* name) {
    eng::Text* t = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(gameNode_, name));
    if (!t && gameNode_) eng::log("game: the layout has no text \"%s\"", name);
    return t;
  };
  levelText_ = text("level");
  aimText_ = text("aim");
  jewelText_ = text("jewel");
  jewelCounter_ = mallow::AmountCounter(jewelText_);
  if (levelText_) levelText_->setText(std::to_string(level_));
  if (aimText_) aimText_->setText(std::to_string(getMallowScoreByLevel(level_)));
  showJewel(shownJewel_);

  static const char* const kNumNames[3] = {"prop1_num", "prop2_num", "prop3_num"};
  static const char* const kAddNames[3] = {"prop1_add", "prop2_add", "prop3_add"};
  static const char* const kButtons[3] = {"prop_1", "prop_2", "prop_3"};
  for (int i = 0; i < 3; ++i) {
    propCount_[i] = mallow::readAmount(mallow::propKey(i + 1));
    propNumText_[i] = text(kNumNames[i]);
    propBadge_[i] = mallow::AmountBadge(propNumText_[i]);
    propAddSprite_[i] = UIUtils::seekNodeByName(gameNode_, kAddNames[i]);
    showPropCount(i + 1);
    const int kind = i + 1;
    UIUtils::initButtonClick(gameNode_, kButtons[i], [this, kind](eng::Node*) {
      // The count is tested at each click, so a prop that has run out leads to propUnenough
      // instead of going below zero.
      if (propCount_[kind - 1] < 1) {
        propUnenough(kind);
        return;
      }
      // Paid for and stored before the effect starts, so leaving the game during the effect does
      // not give the prop back.
      spendProp(kind);
      if (kind == 1) flashProp();
      if (kind == 2) colorProp();
      if (kind == 3) hammerProp();
    });
  }
  UIUtils::initButtonClick(gameNode_, "get_jewel", [this](eng::Node*) { jewelLayer(); });
  UIUtils::initButtonClick(gameNode_, "stop", [this](eng::Node*) { add(mallowPopupLayer::create(1), kPopupZ); });
}

// Shows either the count or the add sign, never both. Kinds run from 1 to 3 and the arrays from 0
// to 2.
void mallowGameLayer::showPropCount(int kind) {
  const int i = kind - 1;
  const bool have = propCount_[i] > 0;
  if (propNumText_[i]) {
    propBadge_[i].show(propCount_[i]);
    propNumText_[i]->setVisible(have);
  }
  if (propAddSprite_[i]) propAddSprite_[i]->setVisible(!have);
}

// Needs a count of at least 1, which the click handler has tested; a negative count would be
// reported by invariantProblem.
void mallowGameLayer::spendProp(int kind) {
  propCount_[kind - 1] -= 1;
  mallow::writeAmount(mallow::propKey(kind), propCount_[kind - 1]);
  showPropCount(kind);
}

void mallowGameLayer::showJewel(int amount) {
  jewelCounter_.show(amount);
}

void mallowGameLayer::initTouch() {
  eng::TouchHandler touch;
  touch.began = [this](const eng::Touch& t) {
    touchBegan(t.location);
    return true;
  };
  touch.moved = [this](const eng::Touch& t) { touchMoved(t.location); };
  touch.ended = [this](const eng::Touch&) { touchEnded(); };
  // A cancelled touch ends like a lifted finger, so a drag does not stay open.
  touch.cancelled = [this](const eng::Touch&) { touchEnded(); };
  touch.swallow = false;
  eng::Input::get().addTouch(this, touch);

  eng::KeyHandler keys;
  keys.released = [](eng::Key k) {
    if (k == eng::Key::Back) screens::open(screens::kHub);
  };
  eng::Input::get().addKeys(this, keys);
}

// The score climbs one point per tick, so 30 new points take 30 x 0.05 = 1.5 s to show.
void mallowGameLayer::updataTime(float) {
  if (shownScore_ < board_.score()) {
    ++shownScore_;
    if (scoreLabel) scoreLabel->setText(std::to_string(shownScore_));
    const int target = getMallowScoreByLevel(level_);
    // Equality is enough because the counter moves by one and cannot step over the target. A
    // larger step would need a different test.
    if (shownScore_ == target) openLevelPopup(target);
  }
  // The diamond text counts down to a balance that was spent.
  const int balance = mallow::readAmount(mallow::kBalanceKey);
  // Only a falling balance is followed here; a higher one leaves the text as it is.
  if (balance < shownJewel_) {
    --shownJewel_;
    showJewel(shownJewel_);
  }
}

// The popup is chosen by whether the finished level is even or odd, so level_ goes up only
// afterwards. The next tick of updataTime then compares against the new target.
void mallowGameLayer::openLevelPopup(int target) {
  mallowMusic::getInstance()->sound("mallowBlock/music/guoguan.mp3");
  mallowPopupLayer* popup = mallowPopupLayer::create(0);
  add(popup, kPopupZ);
  if (level_ % 2 == 0)
    popup->pass_1(target, board_.score());
  else
    popup->pass_2(target, board_.score());
  if (level_ < kMaxLevelId) ++level_;
  if (levelText_) levelText_->setText(std::to_string(level_));
  if (aimText_) aimText_->setText(std::to_string(getMallowScoreByLevel(level_)));
}

void mallowGameLayer::onEnter() {
  eng::Layer::onEnter();
  xGetBanner();
  // The check captures this layer, so onExit has to remove it before the layer can go away.
  invariants_.push_back(eng::addInvariant("mallow game board", [this] { return invariantProblem(); }));
}

void mallowGameLayer::onExit() {
  xCloseBanner();
  for (int id : invariants_) eng::removeInvariant(id);
  invariants_.clear();
  eng::Layer::onExit();
}

// Gives the first disagreement found, or an empty string. Sprites still playing their removal have
// already left roleSpriteVec and are not counted.
std::string mallowGameLayer::invariantProblem() const {
  std::string problem = board_.checkConsistency();
  if (!problem.empty()) return problem;
  const std::vector<mallow::BoardBlock>& blocks = board_.blocks();
  // Tested before the loop, which uses one index for both lists and would otherwise run past the
  // shorter one.
  if (blocks.size() != roleSpriteVec.size())
    return std::to_string(blocks.size()) + " blocks but " + std::to_string(roleSpriteVec.size()) + " sprites";
  for (size_t i = 0; i < blocks.size(); ++i) {
    const mallowRoleSprite* s = roleSpriteVec[i].get();
    const mallow::BoardBlock& b = blocks[i];
    if (s->blockId() != b.id || s->getRow() != b.row || s->getCol() != b.col || s->getColorNum() != b.colour)
      return "sprite " + std::to_string(i) + " is not at its block's cell";
    if (s->parent() != this) return "sprite " + std::to_string(i) + " is not on the board";
  }
  for (int i = 0; i < 3; ++i)
    if (propCount_[i] < 0) return "prop count " + std::to_string(i + 1) + " is negative";
  if (shownJewel_ < 0) return "shown diamonds are negative";
  if (mallowReviveNum < 0) return "revives left are negative";
  // The shown score only counts upwards, so it could not come back down to a lower board score.
  if (shownScore_ > board_.score()) return "the counter passed the score";
  return "";
}
