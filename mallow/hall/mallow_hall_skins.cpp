// The skin shop: four block picture sets, bought with diamonds and chosen for
// the next game.
#include <string>

#include "app/ui_utils.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "mallow/game/hall_store.h"
#include "mallow/hall/mallow_hall_scene.h"

void mallowHallScene::pifuUI() {
  UIUtils::initButtonClick(hallNode_, "pifu_back", [this](eng::Node*) {
    if (panelPifu) panelPifu->setVisible(false);
  });
  tips_ = UIUtils::seekNodeByName(hallNode_, "tips");
  // Locks are loaded before changeButUI runs below, since both the pictures and the chosen skin
  // depend on them.
  getLockData();
  for (int i = 0; i < 4; ++i) {
    // Node names count from 1: skin 0 is "pifu_1" and skin 3 is "pifu_4".
    const std::string name = "pifu_" + std::to_string(i + 1);
    skinButtons_[i] = UIUtils::initButtonClick(hallNode_, name, [this, i](eng::Node*) {
      // Skin 0 is handled here because clickButton refuses anything outside 1 to 3.
      if (i == 0) {
        eng::settings().setInt(hallStore::kSkinNum, 0);
        changeButUI();
      } else {
        clickButton(i);
      }
    });
  }
  changeButUI();
}

void mallowHallScene::getLockData() {
  for (int i = 0; i < 4; ++i) {
    const std::string key = hallStore::skinLockKey(i);
    hallStore::Whole w = hallStore::peekWhole(key);
    skinLock[i] = w.state == hallStore::Whole::Number && w.value == 1 ? 1 : 0;
    if (w.state != hallStore::Whole::Absent && !(w.state == hallStore::Whole::Number && w.value == 0) && !skinLock[i])
      eng::log("hall: the stored %s \"%.24s\" is not 0 or 1; the skin stays locked", key.c_str(),
               eng::settings().getString(key, "").c_str());
  }
  // Done after the loop so no stored value can lock skin 0, the one chosenSkin falls back to.
  skinLock[0] = 1;
}

// Writes all four entries, so damaged lock text is replaced at the next purchase.
void mallowHallScene::saveLockData() {
  for (int i = 0; i < 4; ++i) eng::settings().setInt(hallStore::skinLockKey(i), skinLock[i]);
}

void mallowHallScene::clickButton(int skin) {
  if (skin < 1 || skin > 3) return;
  if (skinLock[skin] == 1) {
    eng::settings().setInt(hallStore::kSkinNum, skin);
  } else {
    int balance = hallStore::readAmount(hallStore::kBalance);
    // An exact balance is enough: 150 diamonds buy skin 1 and leave 0.
    if (balance < kSkinPrice[skin]) {
      flashTips();
      return;
    }
    // A bought skin is not chosen yet: a second press chooses it.
    hallStore::writeAmount(hallStore::kBalance, balance - kSkinPrice[skin]);
    showBalance(balance - kSkinPrice[skin]);
    skinLock[skin] = 1;
    saveLockData();
  }
  changeButUI();
}

void mallowHallScene::flashTips() {
  if (!tips_) return;
  // A press during an earlier flash restarts it; otherwise the old sequence could hide the tip
  // midway through the new one.
  tips_->stopAllActions();
  tips_->setOpacity(0);
  tips_->setVisible(true);
  tips_->run(eng::act::sequence({eng::act::fadeIn(1.0f), eng::act::fadeOut(1.5f), eng::act::hide()}));
}

// The result is an index from 0 to 3, which changeButUI uses without a further test. It relies on
// skinLock being loaded.
int mallowHallScene::chosenSkin() {
  hallStore::Whole w = hallStore::peekWhole(hallStore::kSkinNum);
  if (w.state == hallStore::Whole::Absent) return 0;
  if (w.state == hallStore::Whole::Number && w.value >= 0 && w.value < 4 && skinLock[w.value] == 1)
    return static_cast<int>(w.value);
  // The game draws skin 0 for such a number; the shop says so and stores it.
  eng::log("hall: the stored %s \"%.24s\" is no unlocked skin 0 to 3; skin 0 is chosen", hallStore::kSkinNum,
           eng::settings().getString(hallStore::kSkinNum, "").c_str());
  // Storing the repair keeps the same complaint from being logged at each redraw.
  eng::settings().setInt(hallStore::kSkinNum, 0);
  return 0;
}

void mallowHallScene::changeButUI() {
  // The order matters: every unlocked button gets the "select" picture first, then the chosen one
  // is overwritten with "use". Locked buttons keep the picture they have.
  for (int i = 0; i < 4; ++i) dealwithButton(skinButtons_[i], skinLock[i] == 1);
  if (eng::Button* chosen = skinButtons_[chosenSkin()]) chosen->setPictures(kUsePicture, kUsePicture);
}

void mallowHallScene::dealwithButton(eng::Button* button, bool unlocked) {
  if (button && unlocked) button->setPictures(kSelectPicture, kSelectPicture);
}
