/*
 * Builds the hall from its layout, looks up the panels and the balance text by name, and routes
 * button presses through one dispatcher that opens a screen or switches a panel. Setup runs once
 * per hall in init: the nodes must be found before the balance, the daily reward, the music and
 * the skin panels are set up on them. While the hall is entered, two registered checks compare the
 * screen and the skin locks with the settings store.
 */
#include "mallow/hall/mallow_hall_scene.h"


#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/invariants.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "mallow/game/mallow_data.h"
#include "app/screens.h"
#include "mallow/game/hall_store.h"

eng::Scene* mallowHallScene::createScene() {
  auto* scene = eng::Scene::make();
  scene->add(mallowHallScene::create());
  return scene;
}

mallowHallScene* mallowHallScene::create() {
  auto* hall = eng::pooled(new mallowHallScene());
  hall->init();
  return hall;
}

void mallowHallScene::init() {
  // The main game's rows and roles are read afresh on every visit.
  mallowLevel::initStatic();
  mallowRole::initStatic();
  mallowProfile::initStatic();
  mallowMusic::getInstance()->music(kMusic);
  // Built silent, the hall leaves nothing to resume: music paused in an
  // earlier hall would otherwise come back when the switch is turned on.
  if (!mallowMusic::m_music) eng::Audio::get().stopMusic();

  hallNode_ = eng::loadLayout(kLayout);
  if (hallNode_) {
    hallNode_->setScale(0.75f);
    add(hallNode_);
  }
  if (xGetHallType() == 2) {
    if (eng::Node* more = UIUtils::seekNodeByName(hallNode_, "more")) more->setVisible(false);
  }
  if (eng::Node* cont = UIUtils::seekNodeByName(hallNode_, "continue")) cont->setVisible(false);

  // These stay null when the layout lacks the node, so later code tests a panel before showing it.
  panelLingqu = UIUtils::seekNodeByName(hallNode_, "Panel_lingqu");
  panelMusic = UIUtils::seekNodeByName(hallNode_, "Panel_music");
  panelJieshao = UIUtils::seekNodeByName(hallNode_, "Panel_jieshao");
  panelPifu = UIUtils::seekNodeByName(hallNode_, "Panel_pifu");
  jewelText = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(hallNode_, "Text_1"));
  jewelCounter_ = mallow::AmountCounter(jewelText);
  // Repair precedes the read, so the first figure shown comes from the store as repair left it.
  hallStore::repairAmounts();
  showBalance(hallStore::readAmount(hallStore::kBalance));

  // All twelve names share one handler; a name added here also needs a branch in dealButtonClick,
  // or a press only writes a log line.
  for (const char* name : {"start", "continue", "elsfk", "star", "lianxian", "sudu", "jieshao", "pifu", "set", "get",
                           "jieshao_start", "jieshao_back"}) {
    UIUtils::initButtonClick(hallNode_, name, [this](eng::Node* sender) { dealButtonClick(sender); });
  }

  // A first opening shows how to play and gives two of each prop.
  const std::string opened = eng::settings().getString(hallStore::kNewPlayer, "false");
  // A missing flag reads as "false" and counts as a first opening. A stored "yes" matches none of
  // the four accepted words, so it is rewritten as true and no props are given.
  bool newPlayer = opened == "false" || opened == "0";
  if (!newPlayer && opened != "true" && opened != "1") {
    // Someone wrote the flag, so the hall was opened before: keep the props.
    eng::log("hall: the stored %s \"%.24s\" is not true or false; counted as opened before",
             hallStore::kNewPlayer, opened.c_str());
    eng::settings().setBool(hallStore::kNewPlayer, true);
  }
  if (newPlayer) {
    if (panelJieshao) panelJieshao->setVisible(true);
    eng::settings().setBool(hallStore::kNewPlayer, true);
    // The counts are set, not added to: a stored 7 becomes 2 here.
    for (const char* key : {hallStore::kFlashNum, hallStore::kColorNum, hallStore::kHammerNum})
      eng::settings().setInt(key, 2);
  }

  // getTime stores today's date when it reports a new day, so a second visit on that day leaves
  // the claim flag as it is.
  everyData();
  lingquUI();
  musicUI();
  pifuUI();

  eng::KeyHandler keys;
  keys.released = [](eng::Key k) {
    if (k == eng::Key::Back) xPressBack();
  };
  eng::Input::get().addKeys(this, keys);
}

void mallowHallScene::dealButtonClick(eng::Node* sender) {
  const std::string& name = sender->name();
  auto show = [](eng::Node* panel, bool on) {
    if (panel) panel->setVisible(on);
  };
  if (name == "start" || name == "jieshao_start") {
    // The game starts one above this id: 0 gives level 1, as 3 would give level 4.
    mallowProfile::getInstance()->setSeleLevelID(0);
    screens::open(screens::kMallowGame);
  } else if (name == "continue") {
    eng::debug("continue");
  } else if (name == "jieshao") {
    show(panelJieshao, true);
  } else if (name == "jieshao_back") {
    show(panelJieshao, false);
  } else if (name == "pifu") {
    show(panelPifu, true);
  } else if (name == "set") {
    show(panelMusic, true);
  } else if (name == "get") {
    show(panelLingqu, true);
  } else if (name == "elsfk" || name == "star" || name == "lianxian" || name == "sudu") {
    openGame(name);
  } else {
    eng::log("hall: no action for the button \"%s\"", name.c_str());
  }
}

// Names other than the three tested fall through to kFlowEntry, which is how "lianxian" gets
// there; another game needs its own case.
void mallowHallScene::openGame(const std::string& name) {
  const char* screen = name == "elsfk"    ? screens::kElsfkHall
                       : name == "star"   ? screens::kStarHall
                       : name == "sudu"   ? screens::kSuduHall
                                          : screens::kFlowEntry;
  // A build without that game has no screen for its button.
  if (!screens::has(screen)) {
    eng::log("hall: the game \"%s\" is not connected yet", name.c_str());
    return;
  }
  screens::open(screen);
}

// Call this after each change to the stored balance while the hall is shown, because
// invariantProblem expects the text to equal it digit for digit.
void mallowHallScene::showBalance(int balance) {
  jewelCounter_.show(balance);
}

void mallowHallScene::onEnter() {
  eng::Scene::onEnter();
  invariants_.push_back(eng::addInvariant("mallow hall amounts", [] { return hallStore::amountProblem(); }));
  // This check captures the hall itself, so its id is kept for onExit to remove it before the hall
  // can go away.
  invariants_.push_back(eng::addInvariant("mallow hall", [this] { return invariantProblem(); }));
}

void mallowHallScene::onExit() {
  for (int id : invariants_) eng::removeInvariant(id);
  invariants_.clear();
  eng::Scene::onExit();
}

// Returns an empty string when nothing is wrong. A balance of 345 under the text "340" is
// reported, while a stored value that is not a number is passed over. The skin's range test must
// come before the lookup, since skinLock has four entries: a stored 2 with skinLock[2] at 0 is
// reported, a stored 7 is skipped.
std::string mallowHallScene::invariantProblem() {
  hallStore::Whole balance = hallStore::peekWhole(hallStore::kBalance);
  if (jewelText && balance.state == hallStore::Whole::Number && jewelText->text() != std::to_string(balance.value))
    return "Text_1 shows " + jewelText->text() + " of a balance of " + std::to_string(balance.value);
  hallStore::Whole skin = hallStore::peekWhole(hallStore::kSkinNum);
  if (skin.state == hallStore::Whole::Number && skin.value >= 0 && skin.value < 4 && skinLock[skin.value] != 1)
    return "skin " + std::to_string(skin.value) + " is chosen but locked";
  return "";
}
