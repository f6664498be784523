/*
 * Keeps a grid of Star sprites and a StarBoardModel in step while groups are removed and the rest
 * falls. A removal marks a group with findAllSame, takes the marked stars away in delSameStar,
 * then lets the model settle and replays its moves on the sprites in starDown. The size in
 * lastGroup_ drives the point labels, the bursts and the echo sounds, so it must be set before
 * those steps. Deriving layers decide what a touch and the back button do.
 */
#include "star/star_board_layer.h"

#include <cstdio>

#include "app/host_bridge.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/invariants.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "star/star_pause_game.h"
#include "star/star_rules.h"
#include "star/star_store.h"

namespace {
constexpr const char* kPop = "star/music/pop_star.mp3";
constexpr float kCell = 54;
constexpr int kStarZ = 1;

// The echo ticks of "pop_star" after a removal of n stars.
bool echoesOn(int n, int tick) {
  // Ticks are 0.1 seconds apart and count from 1, so a group of 6 pops again after 0.2, 0.3 and
  // 0.5 seconds.
  if (n <= 3) return false;
  if (n == 4) return tick == 2;
  if (n == 5) return tick == 2 || tick == 3;
  if (n == 6) return tick == 2 || tick == 3 || tick == 5;
  return tick == 2 || tick == 3 || tick == 4 || tick == 6;
}

// Must name the last tick for which echoesOn is true, or the timer stops before the final echo or
// runs on after it: 4 gives 2, 5 gives 3, 6 gives 5, larger groups 6.
int lastEcho(int n) {
  if (n <= 3) return 0;
  if (n == 4) return 2;
  if (n <= 6) return n == 5 ? 3 : 5;
  return 6;
}
}  // namespace

Star* StarBoardLayer::starAt(int column, int row) const {
  if (!StarBoardModel::inside(column, row)) return nullptr;
  return stars_[StarBoardModel::indexOf(column, row)];
}

Star* StarBoardLayer::pointToStar(eng::Vec2 p) const {
  for (int c = 0; c < StarBoardModel::kSide; ++c) {
    for (int r = 0; r < StarBoardModel::kSide; ++r) {
      Star* s = starAt(c, r);
      if (!s) continue;
      const eng::Vec2 at = s->position();
      if (p.x >= at.x && p.x <= at.x + kCell && p.y >= at.y && p.y <= at.y + kCell) return s;
    }
  }
  return nullptr;
}

void StarBoardLayer::initAllStarSelected() {
  for (Star* s : stars_)
    if (s) s->setSelected(false);
}

// Adds to the current selection without clearing it, so initAllStarSelected must come first or
// stars marked earlier are removed too. A lone star gives 1; any minimum group size is the
// caller's rule. Relies on a sprite in every cell where the model has a star.
int StarBoardLayer::findAllSame(int column, int row) {
  const std::vector<StarCell> group = model_.groupAt(column, row);
  if (group.empty()) return -1;
  for (const StarCell& cell : group) starAt(cell.column, cell.row)->setSelected(true);
  return static_cast<int>(group.size());
}

void StarBoardLayer::delSameStar() {
  const eng::Vec2 flyTo(eng::Stage::get().visibleSize().width / 2, eng::Stage::get().visibleSize().height / 2 + 300);
  // Counts down from the group size, so each star shows a different score: a group of 3 shows the
  // label scores for 3, 2 and 1, in column and then row order.
  int k = lastGroup_;
  for (int c = 0; c < StarBoardModel::kSide; ++c) {
    for (int r = 0; r < StarBoardModel::kSide; ++r) {
      Star* s = starAt(c, r);
      if (!s || !s->selected()) continue;
      const eng::Vec2 middle = s->position() + eng::Vec2(kCell / 2, kCell / 2);
      eng::Sprite* flash = eng::Sprite::make("star/game/land_logo.png");
      flash->setScale(0.75f);
      flash->setPosition(middle);
      flash->setName("land_logo");
      add(flash, 3);
      flash->run(eng::act::sequence({eng::act::delay(0.02f), eng::act::removeSelf()}));

      eng::Label* points = eng::Label::charMap(std::to_string(starLabelScore(k)), "star/game/1-9.png", 22, 30, '0');
      points->setScale(0.75f);
      points->setAnchor(0.5f, 0.5f);
      points->setPosition(middle);
      points->setName("star_points");
      add(points, 4);
      points->run(eng::act::sequence(
          {eng::act::delay(0.01f), eng::act::easeOut(eng::act::moveTo(1, flyTo), 0.5f), eng::act::removeSelf()}));

      // Each star gets three particles per star of the group: in a group of 5 that is 15 each and
      // 75 together. It runs before takeStar because it reads the sprite's colour and position;
      // takeStar then gets 0 so that no second burst appears.
      starSpecialEffect(s, s->position(), this, 3 * lastGroup_);
      takeStar(c, r, 0);
      --k;
    }
  }
  starDown();
}

void StarBoardLayer::starDown() {
  settledOnce_ = true;
  // The moves must be replayed in the model's order, since a later move can start from the cell an
  // earlier one filled. Each target is empty by the time its move comes up.
  for (const StarMove& m : model_.settle()) {
    Star*& from = stars_[StarBoardModel::indexOf(m.from.column, m.from.row)];
    Star* s = from;
    // The old slot is emptied before the new one is filled, so no star is ever listed twice.
    from = nullptr;
    if (!s) continue;
    stars_[StarBoardModel::indexOf(m.to.column, m.to.row)] = s;
    // A star that drops and then shifts to another column has two moves. Stopping the first slide
    // lets it go straight from where it is to its final cell.
    s->stopAllActions();
    s->run(eng::act::moveTo(kMoveSeconds, positionOfItem(m.to.column, m.to.row)));
    s->setColumn(m.to.column);
    s->setRow(m.to.row);
  }
}

// Plays the first pop at once and leaves the echoes to a timer that reads lastGroup_ on every
// tick. The argument is not used.
void StarBoardLayer::clickDelect(int) {
  playEffect(kPop);
  echoTicks_ = 0;
  schedule("playEffectMusic", [this](float) { playEffectMusic(); }, 0.1f);
}

void StarBoardLayer::playEffectMusic() {
  ++echoTicks_;
  if (echoesOn(lastGroup_, echoTicks_)) playEffect(kPop);
  // The echoes of this removal are over: nothing is left to play.
  if (echoTicks_ >= lastEcho(lastGroup_)) unschedule("playEffectMusic");
}

// Groups of 5 or 6 get the first praise, 7 or more the second, smaller ones nothing. The picture
// fades in for half a second and is then removed.
void StarBoardLayer::addEffect(int n) {
  if (n <= 4) return;
  const bool great = n <= 6;
  playEffect(great ? "star/music/great.mp3" : "star/music/unbelievable.mp3");
  const eng::Size win = eng::Stage::get().visibleSize();
  eng::Sprite* tip = eng::Sprite::make(great ? "star/tips/tips_1.png" : "star/tips/tips_2.png");
  tip->setPosition(win.width / 2, win.height / 2);
  tip->setScale(0.6f);
  tip->setOpacity(0);
  tip->setName("praise_tip");
  add(tip, 2);
  tip->run(eng::act::sequence({eng::act::fadeIn(0.5f), eng::act::removeSelf()}));
}

bool StarBoardLayer::pauseOpen() const { return childByTag(kPauseTag) != nullptr; }

void StarBoardLayer::readSoundSwitches() {
  // Only a stored 1 turns the music off; a missing key leaves it on.
  musicOff_ = eng::settings().getInt(starkey::kMusicOff, 0) == 1;
  effectsOff_ = starstore::effectsOff();
}

void StarBoardLayer::playEffect(const char* path) const {
  if (!effectsOff_) eng::Audio::get().playEffect(path);
}

// The only place that adds a star to sprites and model together. The colour must not be negative:
// the model stores such a cell as empty, which would no longer match the sprite.
void StarBoardLayer::placeStar(int colour, int column, int row) {
  if (!StarBoardModel::inside(column, row)) return;
  const int at = StarBoardModel::indexOf(column, row);
  // The old sprite has to leave the layer first, or it would stay on screen with no slot pointing
  // to it.
  if (stars_[at]) takeStar(column, row, 0);
  Star* s = Star::create(colour, column, row);
  add(s, kStarZ);
  stars_[at] = s;
  model_.setStar(column, row, colour);
}

void StarBoardLayer::takeStar(int column, int row, int particles) {
  if (!StarBoardModel::inside(column, row)) return;
  Star*& slot = stars_[StarBoardModel::indexOf(column, row)];
  if (!slot) return;
  // stars_ holds plain pointers, so this reference keeps the star alive until the function ends,
  // even if leaving the parent drops the last other one.
  eng::Ref<Star> keep(slot);
  if (particles > 0) starSpecialEffect(slot, slot->position(), this, particles);
  slot->removeFromParent();
  slot = nullptr;
  // Clears the model but does not settle it, so the stars above stay put until starDown.
  model_.clearCell(column, row);
}

void StarBoardLayer::clearStars() {
  for (int c = 0; c < StarBoardModel::kSide; ++c)
    for (int r = 0; r < StarBoardModel::kSide; ++r) takeStar(c, r, 0);
}

void StarBoardLayer::addBackground() {
  const eng::Size win = eng::Stage::get().visibleSize();
  eng::Sprite* bg = eng::Sprite::make("star/game/star1_bg.jpg");
  bg->setPosition(win.width / 2, win.height / 2);
  bg->setScale(0.75f);
  add(bg, -1, "star_bg");
}

void StarBoardLayer::addBackButton() {
  eng::MenuImage* back = eng::MenuImage::make("star/game/moreclick.png", "star/game/moreclick1.png",
                                              [this](eng::Node*) { backClick(); });
  back->setScale(0.75f);
  back->setPosition(40, 918);
  back->setName("backClick");
  add(eng::Menu::make({back}), 2, "back_menu");
}

eng::Label* StarBoardLayer::addDigits(int value, eng::Vec2 at, float scale, int tag, const char* name) {
  eng::Label* label = eng::Label::charMap(std::to_string(value), "star/game/0-9num.png", 44, 58, '0');
  label->setScale(scale);
  // Anchored at its left edge, so a longer number grows to the right and its start stays in place.
  label->setAnchor(0, 0.5f);
  label->setPosition(at);
  label->setName(name);
  add(label, 2, tag);
  return label;
}

void StarBoardLayer::addMessageLabel(eng::Vec2 at) {
  messageLabel_ = eng::Label::system("", "system", 25);
  messageLabel_->setTextColor(eng::Color4(231, 132, 4, 255));
  messageLabel_->setPosition(at);
  messageLabel_->setName("message");
  add(messageLabel_, 2, kMessageTag);
}

// Does nothing until a deriving layer has set scoreLabel_.
void StarBoardLayer::showScore(int value) {
  if (scoreLabel_) scoreLabel_->setText(std::to_string(value));
}

void StarBoardLayer::showMessage(const std::string& text) {
  if (messageLabel_) messageLabel_->setText(text);
}

void StarBoardLayer::listenInput() {
  eng::TouchHandler touch;
  touch.swallow = true;
  touch.began = [this](const eng::Touch& t) { return boardTouched(t.location); };
  eng::Input::get().addTouch(this, touch);

  eng::KeyHandler keys;
  keys.released = [this](eng::Key k) {
    if (k == eng::Key::Back) backKey();
  };
  eng::Input::get().addKeys(this, keys);
}

void StarBoardLayer::backKey() {
  if (auto* pause = dynamic_cast<StarPauseGame*>(childByTag(kPauseTag))) {
    // A second back key goes on with the game, as the pause layer's continue does.
    pause->continuGame(nullptr);
    return;
  }
  backClick();
}

void StarBoardLayer::closePause() { removeChildByTag(kPauseTag); }

// Sits at z-order 10, above the popups at 5. It stays until the caller removes it, which is why it
// is returned.
eng::Layer* StarBoardLayer::addBlockingLayer(const char* name) {
  eng::Layer* layer = eng::Layer::make();
  layer->setSize(eng::Stage::get().visibleSize());
  layer->setName(name);
  eng::TouchHandler swallow;
  swallow.swallow = true;
  swallow.began = [](const eng::Touch&) { return true; };
  eng::Input::get().addTouch(layer, swallow);
  add(layer, 10);
  return layer;
}

void StarBoardLayer::onEnter() {
  eng::Layer::onEnter();
  xGetBanner();
  // The check captures this layer, so onExit must remove it before the layer can go away.
  invariants_.push_back(eng::addInvariant(className(), [this] { return invariantProblem(); }));
}

void StarBoardLayer::onExit() {
  xCloseBanner();
  for (int id : invariants_) eng::removeInvariant(id);
  invariants_.clear();
  eng::Layer::onExit();
}

// Returns the first problem found. Sprites are compared with the model cell by cell before the
// shape of the board is judged, so a shape message means that both agree on it.
std::string StarBoardLayer::invariantProblem() const {
  auto atCell = [](int c, int r, const char* what) {
    char text[96];
    std::snprintf(text, sizeof text, "the star at (%d, %d) %s", c, r, what);
    return std::string(text);
  };
  for (int c = 0; c < StarBoardModel::kSide; ++c) {
    for (int r = 0; r < StarBoardModel::kSide; ++r) {
      const Star* s = starAt(c, r);
      if ((s != nullptr) != model_.hasStar(c, r)) return atCell(c, r, "does not match the board");
      if (!s) continue;
      if (s->column() != c || s->row() != r) return atCell(c, r, "thinks it is elsewhere");
      if (s->getStarColor() != model_.colourAt(c, r)) return atCell(c, r, "has the wrong colour");
      if (s->parent() != this) return atCell(c, r, "is not on the board");
      // A star with an action still running may be between cells, so only resting stars are
      // measured, with 0.01 units allowed for rounding.
      if (s->actionCount() == 0 && s->position().distance(positionOfItem(c, r)) > 0.01f)
        return atCell(c, r, "rests away from its cell");
    }
  }
  // The level-end sweep takes stars away from the bottom without a fall.
  if (!levelEnded_) {
    if (model_.hasFloatingStar()) return "a star floats above an empty cell";
    if (model_.hasInnerEmptyColumn()) return "an empty column stays open between stars";
    // Before the first fall a board may start with an empty first column; once settled, any stars
    // left must begin at cell (0, 0).
    if (settledOnce_ && !model_.empty() && !model_.hasStar(0, 0)) return "the first column stays empty";
  }
  if (lastGroup_ < 0 || echoTicks_ < 0) return "a count is negative";
  return "";
}
