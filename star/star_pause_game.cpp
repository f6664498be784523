/*
 * Shows the pause picture with its three controls and carries out the choice made there. The
 * picture number is read once, when the layer is built, and decides the background, what
 * continuing does to the endless save and which screen the exit leads to. The music switch only
 * writes its setting here. Continuing removes the layer, while leaving replaces the whole scene.
 */
#include "star/star_pause_game.h"

#include "engine/input.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "star/star_hall_scene.h"
#include "star/star_level.h"
#include "star/star_run.h"
#include "star/star_store.h"

StarPauseGame* StarPauseGame::create() {
  auto* layer = eng::pooled(new StarPauseGame());
  layer->init();
  return layer;
}

void StarPauseGame::init() {
  const eng::Size win = eng::Stage::get().visibleSize();
  setSize(win);
  // Any value but 2 is handled as the endless game, also when the key is missing.
  whichPicture_ = eng::settings().getInt(starkey::kWhichPicture, 0);
  eng::Sprite* bg = eng::Sprite::make(whichPicture_ == 2 ? "star/pausegame/p_bg2.jpg" : "star/pausegame/p_bg1.jpg");
  bg->setPosition(win.width / 2, win.height / 2);
  bg->setScale(0.75f);
  add(bg, 0, "pause_bg");
  const eng::Size in = bg->size();

  eng::MenuImage* go = eng::MenuImage::make("star/pausegame/continue.png", "star/pausegame/continue1.png",
                                            [this](eng::Node* item) { continuGame(item); });
  go->setPosition(in.width / 2, in.height / 2 + 150);
  go->setName("continuGame");
  eng::MenuToggle* toggle = eng::MenuToggle::make(
      {eng::MenuImage::make("star/pausegame/musicon.png", "star/pausegame/musicon1.png"),
       eng::MenuImage::make("star/pausegame/musicoff.png", "star/pausegame/musicoff1.png")},
      [this](eng::Node* item) { music(item); });
  toggle->setPosition(in.width / 2, in.height / 2 - 190);
  toggle->setName("music");
  // The switch shows the music as it is: off when "yy_isSelect" is 1.
  toggle->setSelectedIndex(eng::settings().getInt(starkey::kMusicOff, 0) == 1 ? 1 : 0);
  bg->add(eng::Menu::make({go, toggle}), 1, "pause_menu");

  // The exit acts as soon as the finger lands on it.
  eng::Button* exitButton = eng::Button::make("star/pausegame/exit.png", "star/pausegame/exit1.png");
  exitButton->setPosition(in.width / 2, in.height / 2 - 20);
  exitButton->setName("backMenu");
  exitButton->onTouch([this](eng::Node* sender, eng::TouchPhase phase) {
    // Only the Began phase is acted on, so the later phases of the same touch do not leave a
    // second time.
    if (phase == eng::TouchPhase::Began) backMenu(sender);
  });
  bg->add(exitButton, 1);

  eng::TouchHandler swallow;
  swallow.swallow = true;
  swallow.began = [](const eng::Touch&) { return true; };
  eng::Input::get().addTouch(this, swallow);
}

void StarPauseGame::continuGame(eng::Node*) {
  // A level game skips this, because the save flag belongs to an endless run that may still be
  // waiting.
  if (whichPicture_ != 2) {
    eng::settings().setBool(starkey::kArchive, false);
    eng::settings().flush();
  }
  eng::Ref<eng::Node> keep(this);
  removeFromParent();
}

void StarPauseGame::backMenu(eng::Node*) {
  // These globals outlive the scene, so they are set back before the next screen is created.
  star::level = 1;
  star::grade = 0;
  if (whichPicture_ == 2) {
    eng::Stage::get().replace(StarLevel::createScene());
  } else {
    eng::Stage::get().replaceWithFade(StarHallScene::createScene(), 1);
  }
}

void StarPauseGame::music(eng::Node* item) {
  auto* toggle = dynamic_cast<eng::MenuToggle*>(item);
  // Index 1 is the off picture, matching the order given to MenuToggle::make; an item that is no
  // toggle counts as music on.
  const bool off = toggle && toggle->selectedIndex() != 0;
  eng::settings().setInt(starkey::kMusicOff, off ? 1 : 0);
  eng::settings().flush();
}
