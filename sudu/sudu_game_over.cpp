/*
 * Shows the result of a won game and settles its bookkeeping. init reads the kind and level from
 * the store, moves the stored level on, counts a first win, pays the coin reward once enough wins
 * have gathered and resets the level's marker. The game scene must have written the time before it
 * creates this panel. The buttons work from level_, which stays the level just won; again and next
 * write the stored level before they build a scene, since the new scene reads it there.
 */
#include "sudu/sudu_game_over.h"

#include <cstdio>

#include "app/gold_coin.h"
#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "sudu/sudu_game_scene.h"
#include "sudu/sudu_game_store.h"
#include "sudu/sudu_hall_scene.h"

namespace {
constexpr const char* kOverLayout = "blockgoOver/overNode.csb";
}  // namespace

SuduGameOver* SuduGameOver::create() {
  auto* layer = eng::pooled(new SuduGameOver());
  layer->init();
  return layer;
}

bool SuduGameOver::init() {
  xGetInsert(6);
  kind_ = &suduStore::readKind();
  level_ = suduStore::readPresentLevel(*kind_);
  xGetInsert(6);

  auto* content = eng::Layer::make();
  add(content, 0, kContentTag);
  if (eng::Node* over = eng::loadLayout(kOverLayout)) {
    over->setScale(0.75f);
    content->add(over);
    panel_ = UIUtils::seekNodeByName(over, "panel_over");
  }
  if (panel_) {
    if (auto* text = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(panel_, "level")))
      text->setText(std::to_string(level_));
    if (eng::Node* text2 = UIUtils::seekNodeByName(panel_, "Text_2")) text2->setVisible(false);
  }
  // The stored level moves on, but never past the kind's last level.
  const int last = suduStore::offeredLevels(*kind_);
  // With last at 50, a win on level 12 stores 13 and a win on level 50 stores 50 again.
  suduStore::writePresentLevel(level_ < last ? level_ + 1 : last);
  suduStore::flush();
  if (panel_) {
    UIUtils::initButtonClick(panel_, "over_back", [this](eng::Node*) { goBack(); });
    UIUtils::initButtonClick(panel_, "over_again", [this](eng::Node*) { playAgain(); });
    UIUtils::initButtonClick(panel_, "over_next", [this](eng::Node*) { playNext(); });
  }
  game_time();

  // Only a first win of a level counts towards the reward: it unlocks the next one.
  if (level_ < last) {
    int max = suduStore::readMaxLevel(*kind_);
    // Winning level 5 with max at 5 raises it to 6 and adds one win; winning level 5 again with
    // max at 6 adds nothing. The count has to be written before dealLoadingBar reads it.
    if (max < level_ + 1) {
      max = level_ + 1;
      suduStore::writeWinCount(suduStore::readWinCount() + 1);
    }
    suduStore::writeMaxLevel(*kind_, max);
    suduStore::flush();
  }
  eng::Audio::get().playEffect("music/win.mp3");
  dealLoadingBar();
  // Replaces the kSavedGame marker that gameEnd left, the value on which the game scene restores a
  // board and its time.
  suduStore::writeMarker(*kind_, level_, level_);
  suduStore::flush();

  // The solved board below is frozen while the panel is up.
  eng::TouchHandler swallow;
  swallow.swallow = true;
  swallow.began = [](const eng::Touch&) { return true; };
  eng::Input::get().addTouch(this, swallow);
  return true;
}

// 754 seconds give "12:34"; from 6000 seconds on the minutes take three digits, which the buffer
// still holds.
void SuduGameOver::game_time() {
  const int seconds = suduStore::readTime(*kind_, level_);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  if (auto* usetime = panel_ ? dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(panel_, "usetime")) : nullptr)
    usetime->setText(text);
}

void SuduGameOver::dealLoadingBar() {
  int count = suduStore::readWinCount();
  // Raises only the figure shown: with nothing counted the bar reads 1/10 while the stored count
  // stays 0.
  if (count == 0) count = 1;
  if (count >= kWinsPerReward) {
    // Paid once for every ten first wins, however far past ten the counter got.
    eng::Audio::get().playEffect("music/coin.mp3");
    // A count of 23 pays 20 * 2 = 40 coins and leaves 3 stored, while the bar shows a full 10.
    goldCoin::add(kCoinReward * (count / kWinsPerReward));
    suduStore::writeWinCount(count % kWinsPerReward);
    suduStore::flush();
    count = kWinsPerReward;
  }
  if (!panel_) return;
  eng::Node* mark = UIUtils::seekNodeByName(panel_, "Image_1");
  const eng::Vec2 at = mark ? mark->position() : eng::Vec2(360, 495);
  auto* bar = eng::LoadingBar::make("over/over_loading1.png", static_cast<float>(count * 10));
  bar->setName("over_bar");
  bar->setDirection(eng::LoadingBar::Direction::Left);
  bar->setPosition(at);
  panel_->add(bar, 1, kBarTag);
  auto* shown = eng::Label::system(std::to_string(count), "", 25);
  shown->setName("over_bar_count");
  shown->setPosition(at.x - 15, at.y);
  panel_->add(shown, 2);
  auto* ten = eng::Label::system("/10", "", 25);
  ten->setName("over_bar_ten");
  ten->setPosition(at.x + 20, at.y);
  panel_->add(ten, 2);
}

void SuduGameOver::goBack() { eng::Stage::get().replace(SuduHallScene::createScene()); }

// init has already moved the stored level on, so the level just won is put back before the new
// scene reads it.
void SuduGameOver::playAgain() {
  suduStore::writePresentLevel(level_);
  suduStore::flush();
  eng::Stage::get().replace(SuduGameScene::createScene());
  removeFromParent();
}

void SuduGameOver::playNext() {
  const int last = suduStore::offeredLevels(*kind_);
  // The last level has no next one: the way out is the hall, as "back" goes.
  if (level_ >= last) {
    goBack();
    return;
  }
  suduStore::writePresentLevel(level_ + 1);
  suduStore::flush();
  const int max = suduStore::readMaxLevel(*kind_);
  // The highest level is only ever raised here: with max at 9 and level_ at 5 it stays 9.
  suduStore::writeMaxLevel(*kind_, max > level_ + 1 ? max : level_ + 1);
  suduStore::flush();
  eng::Stage::get().replace(SuduGameScene::createScene());
  removeFromParent();
}
