// The end of an endless level: the bonus, the sweep of the stars left, and the
// four outcomes (passed on an odd or an even level, failed with or without a
// continue left).
#include <cstdio>

#include "app/host_bridge.h"
#include "app/screens.h"
#include "app/ui_utils.h"
#include "engine/action.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "engine/text_catalog.h"
#include "star/star_game_layer.h"
#include "star/star_rules.h"
#include "star/star_run.h"
#include "star/star_store.h"

namespace {

constexpr const char* kOverLayout = "over/overNode.csb";

// Both numbers must fit the pattern in order, the stars and then the points. Text that needs more
// than 95 bytes is cut short instead of running past the buffer.
std::string format(const char* fmt, int a, int b) {
  char text[96];
  std::snprintf(text, sizeof text, fmt, a, b);
  return text;
}

eng::Sprite* addPicture(eng::Node* parent, const char* picture, eng::Vec2 at, float scale = 1, const char* name = "") {
  eng::Sprite* s = eng::Sprite::make(picture);
  s->setPosition(at);
  s->setScale(scale);
  s->setName(name);
  parent->add(s);
  return s;
}

// A missing node and a node of another type both end in the log line, since dynamic_cast gives
// null for either; the popup stays up without that number being set.
void setAtlasText(eng::Node* root, const char* name, int value) {
  if (auto* t = dynamic_cast<eng::TextAtlas*>(UIUtils::seekNodeByName(root, name))) {
    t->setText(std::to_string(value));
  } else {
    eng::log("star: the layout %s has no text atlas \"%s\"", kOverLayout, name);
  }
}

}  // namespace

// boardTouched calls this once no group of two is left. starsLeft_ keeps the count because the
// sweep lowers totalStarNum() as it goes. The bonus joins the score here, before selectUI compares
// it with the target, so it can still carry the player over.
void StarGameLayer::levelEnd() {
  levelEnded_ = true;
  const int left = totalStarNum();
  starsLeft_ = left;
  if (left < 10) {
    const eng::Size win = eng::Stage::get().visibleSize();
    eng::Sprite* bonus = addPicture(this, "star/game/bonus_time.png", {win.width / 2, win.height / 2}, 0.75f,
                                    "bonus_time");
    bonus->setZ(3);
    bonus->setOpacity(0);
    bonus->run(eng::act::sequence({eng::act::spawn({eng::act::fadeIn(1.5f), eng::act::scaleTo(1.5f, 1.2f)}), eng::act::removeSelf()}));
    playEffect("star/music/bonus_time.mp3");
    // bonusDelay_ starts at 1, so three ticks (2, 3, 4) hold the sweep back for 1.5 seconds, as
    // long as the picture takes to fade in.
    schedule("updataBonusNum", [this](float) { updataBonusNum(); }, 0.5f);
  } else {
    sweeping_ = true;
  }
  // More than ten left pays nothing and keeps the countdown of 10 that boardTouched sets after a
  // tap. Exactly ten goes on to bonusFor(10), though without the bonus picture.
  if (left > 10) {
    showMessage(format(eng::trFormat("剩余%d颗星星,奖励:%d"), left, 0));
    return;
  }
  sweepCountdown_ = left;
  const int bonus = bonusFor(left);
  star::grade += bonus;
  showScore(star::grade);
  showMessage(format(eng::trFormat("剩余%d颗星星,奖励:%d"), left, bonus));
}

void StarGameLayer::updataBonusNum() {
  ++bonusDelay_;
  if (bonusDelay_ == 4) {
    sweeping_ = true;
    bonusDelay_ = 0;
    unschedule("updataBonusNum");
  }
}

// Above 4, k takes one star, rightmost column first and bottom row up, and leaves the rest to
// later calls; at 4 or below everything left goes in one call. With 7 left, k = 7, 6 and 5 take
// one each and k = 4 takes the last four. With 30 left and a countdown from 10, six go singly and
// 24 together. An empty board falls straight through the loops to the end.
void StarGameLayer::popFinishStar(int k) {
  for (int c = StarBoardModel::kSide - 1; c >= 0; --c) {
    for (int r = 0; r < StarBoardModel::kSide; ++r) {
      if (!starAt(c, r)) continue;
      if (k > 4) {
        takeStar(c, r, 5);
        playEffect("star/music/pop_star.mp3");
        return;
      }
      takeStar(c, r, 4 * totalStarNum());
      rewardMove(starsLeft_ < 10 ? starsLeft_ : 10);
    }
  }
  // Stops update from calling again, so selectUI is scheduled once. The 2 seconds outlast the
  // reward label, which rises for one second and removes itself.
  sweeping_ = false;
  scheduleOnce("nextLevel", [this](float) { selectUI(); }, 2);
}

// Shows a number only; adding the bonus to the score is left to levelEnd.
void StarGameLayer::rewardMove(int left) {
  const eng::Size win = eng::Stage::get().visibleSize();
  eng::Label* label = eng::Label::charMap(std::to_string(bonusFor(left)), "star/game/0-9num.png", 44, 58, '0');
  label->setScale(0.5f);
  label->setAnchor(0.5f, 0.5f);
  label->setPosition(win.width / 2, win.height / 2);
  label->setName("reward_label");
  add(label, 4);
  label->run(eng::act::sequence({eng::act::moveTo(1, {win.width / 2, win.height / 2 + 300}), eng::act::removeSelf()}));
}

void StarGameLayer::selectUI() {
  // A second call could raise the level again or stack another popup on the first.
  if (decided_) return;
  decided_ = true;
  levelEnded_ = true;
  // A score equal to the target passes. A fail leaves star::level alone, so a continue replays the
  // same level.
  if (star::grade < getScoreByLevel(star::level)) {
    if (star::starReviveNum > 0) {
      gameOver();
    } else {
      losePopup();
    }
    return;
  }
  const int passed = star::level;
  // Raised before either screen opens, so the target shown by nextLevel, the saved game and the
  // next scene all use the level to come. Passing 3 gives 4 and moves on by itself after 2.5
  // seconds; passing 4 gives 5 and waits for a button. At kStarMaxLevel the level stays put.
  if (star::level < kStarMaxLevel) ++star::level;
  if (passed % 2 == 1) {
    nextLevel();
  } else {
    nextPopup();
  }
}

void StarGameLayer::nextLevel() {
  eng::Layer* layer = addBlockingLayer("next_level");
  playEffect("star/music/over_win.mp3");
  const eng::Size win = eng::Stage::get().visibleSize();
  eng::Sprite* wash = addPicture(layer, "star/game/color_bg.png", {win.width / 2, win.height / 2}, 0.75f, "color_bg");
  const eng::Size in = wash->size();
  addPicture(wash, "over/next_logo.png", {in.width / 2, in.height / 2 + 150}, 1, "next_logo");
  addPicture(wash, "over/aim.png", {in.width / 2 - 110, in.height / 2 - 40}, 1, "aim");
  eng::Label* aim = eng::Label::charMap(std::to_string(getScoreByLevel(star::level)), "over/aim_num.png", 44, 58, '0');
  aim->setScale(0.65f);
  aim->setAnchor(0, 0.5f);
  aim->setPosition(in.width / 2 - 30, in.height / 2 - 40);
  aim->setName("aim_num");
  wash->add(aim);
  scheduleOnce("nextGame", [this](float) { nextGame(); }, 2.5f);
}

void StarGameLayer::nextPopup() {
  eng::Node* over = eng::loadLayout(kOverLayout);
  if (!over) {
    // Without its popup the game still goes on to the next level.
    nextGame();
    return;
  }
  over->setScale(0.75f);
  over->setName("over_popup");
  add(over, 10);
  eng::Node* panel = UIUtils::seekNodeByName(over, "Panel_1");
  if (!panel) panel = over;
  panel->setVisible(true);
  // kWinBack makes buildBoard load this level and score but deal a new board, as no half-played
  // one belongs to them.
  UIUtils::initButtonClick(panel, "over_back", [](eng::Node*) {
    eng::Settings& store = eng::settings();
    store.setInt(starkey::kLevel, star::level);
    store.setInt(starkey::kGrade, star::grade);
    store.setBool(starkey::kArchive, true);
    store.setBool(starkey::kWinBack, true);
    store.flush();
    screens::open(screens::kStarHall);
  });
  UIUtils::initButtonClick(panel, "over_next", [this](eng::Node*) { nextGame(); });
  eng::Node* scores = UIUtils::seekNodeByName(panel, "aim_grade_2");
  if (!scores) scores = panel;
  setAtlasText(scores, "aim_grade", getScoreByLevel(star::level - 1));
  setAtlasText(scores, "grade", star::grade);
}

void StarGameLayer::nextGame() {
  levelEntryScore_ = star::grade;
  eng::settings().setInt(starkey::kEnterLevelGrade, star::grade);
  eng::settings().flush();
  eng::Stage::get().replace(createScene());
}

void StarGameLayer::gameOver() {
  xGetInsert(star::level);
  eng::Layer* layer = addBlockingLayer("game_over");
  playEffect("star/music/defeat.mp3");
  const eng::Size win = eng::Stage::get().visibleSize();
  addPicture(layer, "star/game/color_bg.png", {win.width / 2, win.height / 2}, 0.75f, "color_bg");
  eng::Sprite* box = addPicture(layer, "over/c_bg.png", {win.width / 2, win.height / 2}, 0.75f, "c_bg");
  const eng::Size in = box->size();
  addPicture(box, "over/c_logo.png", {in.width / 2, in.height - 40}, 1, "c_logo");
  addPicture(box, "over/c_label.png", {in.width / 2, in.height / 2 + 30}, 1, "c_label");
  eng::Button* again = eng::Button::make("over/continue.png", "over/continue_1.png");
  again->setPosition(in.width / 2, 90);
  again->setName("continue");
  again->onClick([this](eng::Node*) { againGame(); });
  box->add(again);
  eng::Button* close = eng::Button::make("over/close.png", "over/close_1.png");
  close->setPosition(in.width - 20, in.height - 20);
  close->setName("close");
  close->onClick([this, layer](eng::Node*) {
    // The clicked button sits inside this layer, so the reference keeps the layer alive until the
    // handler is done.
    eng::Ref<eng::Layer> keep(layer);
    layer->removeFromParent();
    losePopup();
  });
  box->add(close);
}

// Points won in the failed attempt are dropped: the score returns to the one the level was entered
// with, and a new scene is built for the same level.
void StarGameLayer::againGame() {
  xGetNative();
  if (star::starReviveNum > 0) --star::starReviveNum;
  star::grade = starstore::readScore(starkey::kEnterLevelGrade);
  eng::Stage::get().replace(createScene());
}

// Reached from selectUI when no continue is left, or by closing the offer in gameOver. The level
// has not moved, so the target shown is the one just missed.
void StarGameLayer::losePopup() {
  xGetInsert(6);
  eng::Node* over = eng::loadLayout(kOverLayout);
  if (!over) {
    star::resetRun();
    screens::open(screens::kStarHall);
    return;
  }
  over->setScale(0.75f);
  over->setName("over_popup");
  add(over, 10);
  eng::Node* panel = UIUtils::seekNodeByName(over, "Panel_2");
  if (!panel) panel = over;
  panel->setVisible(true);
  UIUtils::initButtonClick(panel, "over_back", [](eng::Node*) {
    star::grade = 0;
    star::level = 1;
    // With this flag still set, the next buildBoard would load the stored level and score over the
    // ones just reset.
    eng::settings().setBool(starkey::kArchive, false);
    eng::settings().flush();
    screens::open(screens::kStarHall);
  });
  UIUtils::initButtonClick(panel, "over_again", [](eng::Node*) {
    star::resetRun();
    eng::Stage::get().replace(createScene());
  });
  eng::Node* scores = UIUtils::seekNodeByName(panel, "aim_grade_2");
  if (!scores) scores = panel;
  setAtlasText(scores, "aim_grade", getScoreByLevel(star::level));
  setAtlasText(scores, "grade", star::grade);
}
