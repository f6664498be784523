// The daily diamond reward: one claim per calendar day, shared with the
// diamond panel inside the main game.
#include <ctime>

#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "engine/action.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "mallow/game/hall_store.h"
#include "mallow/hall/mallow_hall_scene.h"

namespace {

// A stored date part that a calendar could hold; anything else is a damaged store.
bool plausible(const hallStore::Whole& part, long long low, long long high) {
  return part.state == hallStore::Whole::Number && part.value >= low && part.value <= high;
}

}  // namespace

bool mallowHallScene::getTime() {
  std::tm now = eng::localTime();
  const int year = now.tm_year + 1900, month = now.tm_mon + 1, day = now.tm_mday;
  hallStore::Whole y = hallStore::peekWhole(hallStore::kYear);
  hallStore::Whole m = hallStore::peekWhole(hallStore::kMonth);
  hallStore::Whole d = hallStore::peekWhole(hallStore::kDay);
  const bool never = y.state == hallStore::Whole::Absent && m.state == hallStore::Whole::Absent &&
                     d.state == hallStore::Whole::Absent;
  if (!never && !(plausible(y, 1, 9999) && plausible(m, 1, 12) && plausible(d, 1, 31))) {
    // Whatever it was, it is not today: the day counts as new and today is stored over it.
    eng::log("hall: the stored date %.12s-%.12s-%.12s is not a date; counted as a new day",
             eng::settings().getString(hallStore::kYear, "?").c_str(),
             eng::settings().getString(hallStore::kMonth, "?").c_str(),
             eng::settings().getString(hallStore::kDay, "?").c_str());
  } else if (!never && y.value == year && m.value == month && d.value == day) {
    return false;
  }
  eng::settings().setInt(hallStore::kYear, year);
  eng::settings().setInt(hallStore::kMonth, month);
  eng::settings().setInt(hallStore::kDay, day);
  eng::settings().flush();
  return true;
}

void mallowHallScene::everyData() {
  if (!getTime()) return;
  eng::settings().setBool(hallStore::kClaimed, false);
  eng::settings().flush();
}

void mallowHallScene::lingquUI() {
  lingquText_ = UIUtils::seekNodeByName(hallNode_, "lingqu_text");
  if (lingquText_) lingquTextHome_ = lingquText_->position();
  UIUtils::initButtonClick(hallNode_, "lingqu_back", [this](eng::Node*) {
    if (panelLingqu) panelLingqu->setVisible(false);
  });
  UIUtils::initButtonClick(hallNode_, "lingqu", [this](eng::Node*) {
    if (eng::settings().getBool(hallStore::kClaimed, false)) {
      floatNotice(lingquText_);
      return;
    }
    // The reward is granted at once; it never waits for the video to be watched.
    xGetVideo();
    eng::settings().setBool(hallStore::kClaimed, true);
    long long balance = static_cast<long long>(hallStore::readAmount(hallStore::kBalance)) + kDailyReward;
    hallStore::writeAmount(hallStore::kBalance, balance);
    showBalance(hallStore::readAmount(hallStore::kBalance));
    if (panelLingqu) panelLingqu->setVisible(false);
  });
}

void mallowHallScene::floatNotice(eng::Node* notice) {
  if (!notice) return;
  // A press while the notice still floats starts it again from its place.
  notice->stopAllActions();
  notice->setPosition(lingquTextHome_);
  notice->run(eng::act::sequence({
      eng::act::show(),
      eng::act::moveBy(0.6f, eng::Vec2(0, 50)),
      eng::act::hide(),
      eng::act::moveBy(0, eng::Vec2(0, -50)),
  }));
}
