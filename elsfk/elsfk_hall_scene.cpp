/*
 * Builds the menu from which a falling-blocks game is started and turns its button presses into a
 * mode and a scene change. init() fills the sound globals and the revive budget, then gives the
 * named buttons one handler, delaButtonClick(). That handler stores the choice in globals
 * (selectGameType, manda_whGame) before it replaces the scene, because the game screen's scene()
 * takes no arguments. The "canju_cundan" setting tells whether there is an endgame run to
 * continue, and init() shows or dims the matching nodes by it.
 */
#include "elsfk/elsfk_hall_scene.h"

#include "app/screens.h"
#include "app/ui_utils.h"
#include "elsfk/elsfk_globals.h"
#include "elsfk/elsfk_games_scence.h"
#include "elsfk/elsfk_level.h"
#include "elsfk/elsfk_sounds.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/widgets.h"

bool ElsfkHallScene::isInitMusic = false;

eng::Scene* ElsfkHallScene::create() {
  auto* scene = eng::Scene::make();
  if (auto* hall = createLayer()) scene->add(hall);
  return scene;
}

ElsfkHallScene* ElsfkHallScene::createLayer() {
  auto* hall = eng::pooled(new ElsfkHallScene());
  hall->init();
  return hall;
}

void ElsfkHallScene::init() {
  // The flag is static, so a later hall skips this block and leaves g_isSetMusic and g_isSetSound
  // as they are. On the first pass a setting that was never stored counts as 1, which is on.
  if (!isInitMusic) {
    eng::Audio::get().preloadMusic(elsfkSound::kBackground);
    for (const char* effect : elsfkSound::kPreloaded) eng::Audio::get().preloadEffect(effect);
    g_isSetMusic = eng::settings().getInt("setmusic", 1) >= 1;
    g_isSetSound = eng::settings().getInt("setsound", 1) >= 1;
    isInitMusic = true;
  }
  // Refilled on each visit, so revives spent in an earlier game do not reduce those of the next
  // one started from here.
  reviveNum = kElsfkReviveBudget;

  root_ = eng::loadLayout(kLayout);
  if (root_) {
    root_->setScale(0.75f);
    add(root_);
  }
  canjuPanel_ = UIUtils::seekNodeByName(root_, "Panel_2");
  mandaPanel_ = UIUtils::seekNodeByName(root_, "Panel_3");
  const bool savedRun = eng::settings().getBool("canju_cundan", false);
  if (eng::Node* saved = UIUtils::seekNodeByName(root_, "cundan")) saved->setVisible(savedRun);
  // Without a saved run "continue" has nothing to go on with: it is dimmed and takes no touch.
  if (auto* resume = dynamic_cast<eng::Button*>(UIUtils::seekNodeByName(root_, "continue"))) {
    resume->setBright(savedRun);
    resume->setTouchEnabled(savedRun);
  }

  for (const char* name : {"jingdian", "level", "canju", "manda", "star", "lianxian", "jfcz", "shudu", "new_start",
                           "continue", "canju_back", "manda_back", "but_1", "but_2", "but_3", "but_4", "but_5",
                           "hall_back"}) {
    UIUtils::initButtonClick(root_, name, [this](eng::Node* sender) { delaButtonClick(sender); });
  }
  // Hidden although they were given the handler above. delaButtonClick() has no branch for these
  // four names, so a press would only log the name.
  for (const char* name : {"star", "lianxian", "jfcz", "shudu"}) {
    if (eng::Node* n = UIUtils::seekNodeByName(root_, name)) n->setVisible(false);
  }

  // The toggle sits where the layout's music sprite is; the menu is kept hidden.
  eng::Node* musicSprite = UIUtils::seekNodeByName(root_, "music");
  eng::Vec2 at = musicSprite ? musicSprite->worldPosition() : eng::Vec2(480, 907);
  if (musicSprite) musicSprite->setVisible(false);
  musicToggle_ = eng::MenuToggle::make({eng::MenuImage::make(kMusicOn, kMusicOn), eng::MenuImage::make(kMusicOff, kMusicOff)},
                                       [this](eng::Node* item) { music(item); });
  musicToggle_->setSelectedIndex(g_isSetMusic ? 0 : 1);
  musicToggle_->setPosition(at);
  // The toggle hangs under this layer and not under root_, so it does not inherit the layout's
  // 0.75 and has to be scaled itself.
  musicToggle_->setScale(0.75f);
  auto* menu = eng::Menu::make({musicToggle_});
  menu->setName("hall_music_menu");
  menu->setVisible(false);
  add(menu, 5);

  eng::KeyHandler keys;
  keys.released = [](eng::Key k) {
    if (k == eng::Key::Back) screens::open(screens::kHub);
  };
  eng::Input::get().addKeys(this, keys);
}

void ElsfkHallScene::music(eng::Node*) {
  bool on = musicToggle_ && musicToggle_->selectedIndex() == 0;
  eng::settings().setInt("setmusic", on ? 1 : 0);
  eng::settings().flush();
}

void ElsfkHallScene::openGame() { eng::Stage::get().replace(ElsfkGamesScence::scene()); }

void ElsfkHallScene::delaButtonClick(eng::Node* sender) {
  const std::string& name = sender->name();
  auto show = [](eng::Node* panel, bool on) {
    if (panel) panel->setVisible(on);
  };
  if (name == "jingdian") {
    selectGameType = 0;
    openGame();
  } else if (name == "hall_back") {
    screens::open(screens::kHub);
  } else if (name == "level") {
    selectGameType = 1;
    eng::Stage::get().replace(ElsfkLevel::createScene());
  } else if (name == "canju") {
    show(canjuPanel_, true);
  } else if (name == "new_start") {
    // Opens the same mode 2 as "continue" below. Only the cleared flag sets a new run apart, so it
    // must be cleared before the game screen is made.
    selectGameType = 2;
    eng::settings().setBool("canju_cundan", false);
    openGame();
  } else if (name == "continue") {
    if (!eng::settings().getBool("canju_cundan", false)) return;
    selectGameType = 2;
    openGame();
  } else if (name == "canju_back") {
    show(canjuPanel_, false);
  } else if (name == "manda") {
    eng::debug("manda");
    show(mandaPanel_, true);
  } else if (name == "manda_back") {
    show(mandaPanel_, false);
  } else if (name.size() == 5 && name.compare(0, 4, "but_") == 0 && name[4] >= '1' && name[4] <= '5') {
    // The test above admits exactly five characters ending in 1 to 5, so "but_3" gives layout
    // choice 3 and no value outside 1..5 can reach manda_whGame.
    manda_whGame = name[4] - '0';
    selectGameType = 3;
    openGame();
  } else {
    eng::debug("%s", name.c_str());
  }
}
