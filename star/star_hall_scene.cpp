/*
 * Builds the entrance screen of the pop-star games and leads from it to the endless game, the
 * level map or the hub. On the first run it also hands out the starting props. The archive setting
 * ties it to the endless game: saving there sets it, building the buttons here reads it into
 * hasSave_, and starting a new game clears it. hasSave_ then decides both whether the saved-game
 * badge shows and whether continuing opens the game or just a tip.
 */
#include "star/star_hall_scene.h"

#include "app/screens.h"
#include "app/stored_number.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "star/star_game_layer.h"
#include "star/star_level.h"
#include "star/star_level_table.h"
#include "star/star_pass_level_layer.h"
#include "star/star_run.h"
#include "star/star_store.h"

StarHallScene* StarHallScene::create() {
  auto* hall = eng::pooled(new StarHallScene());
  hall->init();
  return hall;
}

void StarHallScene::init() {
  // Loading the effects here spares the boards a delay when one is first played.
  for (const char* effect : {"star/music/bonus_time.mp3", "star/music/defeat.mp3", "star/music/grade_win.mp3",
                             "star/music/great.mp3", "star/music/over_win.mp3", "star/music/pop_star.mp3",
                             "star/music/ready_go.mp3", "star/music/unbelievable.mp3"})
    eng::Audio::get().preloadEffect(effect);
  eng::Settings& store = eng::settings();
  // The first run gives three of each prop. The flag is written after the counts, so a run cut
  // short in between repeats the gift next time instead of losing it.
  if (!store.getBool(starkey::kNewPlayer, false)) {
    for (const char* key : {starkey::kBoom, starkey::kOneExch, starkey::kAllExch}) {
      store.setInt(key, 3);
      store.flush();
    }
    store.setBool(starkey::kNewPlayer, true);
    store.flush();
  }
  const eng::Size win = eng::Stage::get().visibleSize();
  eng::Sprite* bg = eng::Sprite::make("star/starUI/bg2.jpg");
  bg->setPosition(win.width / 2, win.height / 2);
  bg->setScale(0.75f);
  add(bg, 0, "hall_bg");
  eng::Sprite* logo = eng::Sprite::make("star/starUI/logo.png");
  logo->setPosition(win.width / 2, win.height - 140);
  logo->setScale(0.75f);
  add(logo, 1, "hall_logo");
  addLamps();
  addButtons();

  eng::KeyHandler keys;
  keys.released = [this](eng::Key k) {
    if (k == eng::Key::Back) goBack();
  };
  eng::Input::get().addKeys(this, keys);
}

// The wait is part of the repeated sequence, so it sets the period as well as the start: 3.5, 4
// and 4.5 seconds for the three lamps. They therefore drift in and out of step instead of blinking
// together.
void StarHallScene::addLamps() {
  const eng::Size win = eng::Stage::get().visibleSize();
  const float dx[3] = {-120, -40, 40};
  const float wait[3] = {0.5f, 1, 1.5f};
  for (int i = 0; i < 3; ++i) {
    eng::Sprite* lamp = eng::Sprite::make("star/starUI/deng.png");
    lamp->setScale(0.75f);
    lamp->setPosition(win.width / 2 + dx[i], win.height / 2 + 260);
    add(lamp, 2, "deng_" + std::to_string(i));
    lamp->run(eng::act::forever(
        eng::act::sequence({eng::act::delay(wait[i]), eng::act::fadeOut(0.5f), eng::act::delay(2), eng::act::fadeIn(0.5f)})));
  }
}

void StarHallScene::addButtons() {
  const eng::Size win = eng::Stage::get().visibleSize();
  const float cx = win.width / 2, cy = win.height / 2;
  // Read once, while the buttons are built. The badge below and continueGame both rely on this
  // copy, not on the setting itself.
  hasSave_ = eng::settings().getBool(starkey::kArchive, false);

  auto item = [](const char* normal, const char* pressed, float x, float y, const char* name,
                 eng::MenuItem::Callback cb) {
    eng::MenuImage* b = eng::MenuImage::make(normal, pressed, std::move(cb));
    b->setScale(0.75f);
    b->setPosition(x, y);
    b->setName(name);
    return b;
  };
  eng::MenuImage* start =
      item("star/starUI/but1.png", "star/starUI/but1_1.png", cx, cy + 140, "startGame", [this](eng::Node*) {
        startGame();
      });
  eng::MenuImage* cont =
      item("star/starUI/but2.png", "star/starUI/but2_2.png", cx, cy + 10, "continueGame", [this](eng::Node*) {
        continueGame();
      });
  eng::MenuImage* levels =
      item("star/starUI/but3.png", "star/starUI/but3_3.png", cx, cy - 140, "chuangGuan", [this](eng::Node*) {
        chuangGuan();
      });
  eng::MenuImage* endless =
      item("star/starUI/but5.png", "star/starUI/but5_5.png", cx, cy - 270, "wuJin", [this](eng::Node*) { wuJin(); });
  // The button is still part of the menu but is not shown.
  endless->setVisible(false);
  // The way back sits where the game screens keep their pause button.
  eng::MenuImage* back = item(kBackPicture, kBackPictureDown, 45, win.height - 45, "hall_back",
                              [this](eng::Node*) { goBack(); });
  add(eng::Menu::make({start, cont, levels, endless, back}), 3, "hall_menu");

  if (hasSave_) {
    eng::Sprite* badge = eng::Sprite::make("star/starUI/cundan.png");
    badge->setScale(0.75f);
    badge->setPosition(cx + 180, cy + 50);
    add(badge, 4, "cundan");
  }

  int maxLevel = starstore::readMapLevel(starkey::kMaxLevel, 0);
  // With no progress stored the level reads as 0. It is raised to 1 and saved, so the label shows
  // an open first level, as the map does.
  if (maxLevel < 1) {
    maxLevel = 1;
    eng::settings().setInt(starkey::kMaxLevel, maxLevel);
    eng::settings().flush();
  }
  const char* font = "fonts/Marker Felt.ttf";
  const eng::Color4 blue(13, 148, 255, 255);
  // Three separate labels keep the slash on the centre line, with the numbers 28 units to either
  // side, however many digits the first one has.
  const std::string parts[3] = {std::to_string(maxLevel), "/", std::to_string(kStarLevelCount)};
  const char* names[3] = {"max_level", "max_slash", "max_total"};
  const float xs[3] = {-28, 0, 28};
  for (int i = 0; i < 3; ++i) {
    eng::Label* l = eng::Label::system(parts[i], font, 20);
    l->setTextColor(blue);
    l->setPosition(cx + xs[i], cy - 198);
    add(l, 4, names[i]);
  }
}

// Opens the same scene as continueGame. What makes it a new game is the state left behind first:
// the archive flag cleared and the run reset, both before the scene is created.
void StarHallScene::startGame() {
  eng::settings().setBool(starkey::kArchive, false);
  eng::settings().flush();
  // A new game: level 1, score 0, three continues.
  star::resetRun();
  eng::Stage::get().replace(StarGameLayer::createScene());
}

// Without a save the hall stays and a tip layer opens over it. The tips setting is stored before
// that layer is created: 0 here, 1 when the map uses the same layer for a locked level.
void StarHallScene::continueGame() {
  if (hasSave_) {
    eng::Stage::get().replace(StarGameLayer::createScene());
    return;
  }
  eng::settings().setInt(starkey::kTips, 0);
  eng::settings().flush();
  add(StarPassLevelLayer::create(), StarPassLevelLayer::kZ, StarPassLevelLayer::kTag);
}

void StarHallScene::goBack() { screens::open(screens::kHub); }

void StarHallScene::chuangGuan() { eng::Stage::get().replace(StarLevel::createScene()); }
