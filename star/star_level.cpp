/*
 * Shows the scrolling map of levels and starts the one that is tapped. The highest unlocked level
 * is read once into maxLevel_, and the button colours, the pin, the avatar, the scores and the
 * answer to a tap all follow from it. buttonPosition is the one source of places on the map, so
 * buttons, scores and scrolling agree. A chosen level is passed to the board scene through the
 * present-level setting. Dragging is left to the scroll view, while a separate watcher adds the
 * glide afterwards.
 */
#include "star/star_level.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "star/star_hall_scene.h"
#include "star/star_level_game.h"
#include "star/star_level_table.h"
#include "star/star_pass_level_layer.h"
#include "star/star_store.h"

namespace {
// The zig-zag of the path: the buttons wind left and right as they climb.
constexpr float kPathX[6] = {150, 270, 390, 440, 320, 190};
}  // namespace

eng::Scene* StarLevel::createScene() {
  eng::Scene* scene = eng::Scene::make();
  scene->add(create());
  return scene;
}

StarLevel* StarLevel::create() {
  auto* layer = eng::pooled(new StarLevel());
  layer->init();
  return layer;
}

// Level 1 stands at (150, 80) and level 7 is back at x 150 but at y 800. Level 75 comes to (390,
// 8960), still inside the 9600 units of the map. Levels start at 1; a 0 would read before the
// start of the table.
eng::Vec2 StarLevel::buttonPosition(int level) {
  return {kPathX[(level - 1) % 6], kFirstY + kStep * static_cast<float>(level - 1)};
}

// The order matters: initUI and initgrade both need maxLevel_, and initgrade and the drag watcher
// need the map that initUI makes.
void StarLevel::init() {
  setSize(eng::Stage::get().visibleSize());
  // Treats missing progress as level 1, so the first button is always open.
  maxLevel_ = std::max(1, starstore::readMapLevel(starkey::kMaxLevel, 0));
  initUI();
  initgrade();
  listenDrags();

  eng::KeyHandler keys;
  keys.released = [this](eng::Key k) {
    if (k == eng::Key::Back) goBack();
  };
  eng::Input::get().addKeys(this, keys);
}

void StarLevel::goBack() {
  if (childByTag(StarPassLevelLayer::kTag)) {
    removeChildByTag(StarPassLevelLayer::kTag);
  } else {
    eng::Stage::get().replace(StarHallScene::createScene());
  }
}

void StarLevel::initUI() {
  const eng::Size win = eng::Stage::get().visibleSize();
  map_ = eng::ScrollView::make(win, {win.width, kMapHeight});
  map_->setName("level_map");
  add(map_, 0);
  for (int i = 0; i < 10; ++i) {
    eng::Sprite* bg = eng::Sprite::make(i % 2 == 0 ? "star/level/level_bg1.jpg" : "star/level/level_bg2.jpg");
    bg->setScale(0.75f);
    // Each picture is centred one view height above the one before. With a view 960 high, ten of
    // them fill exactly the 9600 units of kMapHeight.
    bg->setPosition(win.width / 2, win.height / 2 + win.height * static_cast<float>(i));
    map_->add(bg, 0);
  }
  for (int level = 1; level <= kStarLevelCount; ++level) {
    const eng::Vec2 at = buttonPosition(level);
    eng::Button* button = eng::Button::make("star/level/button1.png", "star/level/button1_1.png");
    button->setScale(0.75f);
    button->setPosition(at);
    button->setTag(level);
    button->setName("level_" + std::to_string(level));
    // A locked button is only tinted. It still takes touches, because enterGame answers them with
    // the tip.
    if (level > maxLevel_) button->setColor(eng::Color3(150, 150, 170));
    button->onTouch([this, level](eng::Node* sender, eng::TouchPhase phase) { enterGame(sender, phase, level); });
    map_->add(button, 2);
    eng::Label* number = eng::Label::charMap(std::to_string(level), "star/level/00-9.png", 27, 36, '0');
    number->setScale(0.75f);
    number->setAnchor(0.5f, 0.5f);
    number->setPosition(at + eng::Vec2(0, 4));
    number->setName("level_number");
    map_->add(number, 3);
  }
  // The pin stands on the highest unlocked button, short of the next one
  // whichever way the path turns; the avatar stands beside it, on the side away
  // from the next button unless that side leaves the screen.
  const eng::Vec2 top = buttonPosition(maxLevel_);
  eng::Sprite* marker = eng::Sprite::make("star/level/sprite1.png");
  marker->setScale(0.75f);
  marker->setPosition(top + eng::Vec2(0, 56));
  marker->setName("level_marker");
  map_->add(marker, 4);
  const bool girl = eng::settings().getBool(starkey::kPlayerSelected, false);
  eng::Sprite* avatar = eng::Sprite::make(girl ? "star/level/wuman.png" : "star/level/man.png");
  avatar->setScale(0.75f);
  const float beside = 72;
  // The last level has no next button, so the one before it is used to choose the side.
  const eng::Vec2 next = buttonPosition(maxLevel_ < kStarLevelCount ? maxLevel_ + 1 : maxLevel_ - 1);
  // Level 4 stands at x 440 and level 5 at 320, so the avatar first goes right, to 512. If half
  // its scaled width would then cross the screen edge, it changes sides and stands at 368.
  float side = next.x > top.x ? -1 : 1;
  const float reach = beside + avatar->size().width * 0.75f / 2;
  if (top.x + side * reach > win.width || top.x + side * reach < 0) side = -side;
  avatar->setPosition(top + eng::Vec2(side * beside, 0));
  avatar->setName("level_avatar");
  map_->add(avatar, 5);
  // The way back stays put over the scrolling map, where the hall keeps its own.
  eng::MenuImage* back = eng::MenuImage::make(kBackPicture, kBackPictureDown, [this](eng::Node*) { goBack(); });
  back->setScale(0.75f);
  back->setPosition(45, win.height - 45);
  back->setName("map_back");
  add(eng::Menu::make({back}), 3, "map_menu");
  // The map opens at its foot and climbs to the highest unlocked level.
  map_->container()->setPositionY(0);
  scrollToLevel(maxLevel_, 1);
}

// Puts the stored score under each passed level. Levels below maxLevel_ count as passed. The last
// one cannot be judged that way because no level is unlocked after it, so the presence of its
// saved score decides.
void StarLevel::initgrade() {
  for (int level = 1; level <= kStarLevelCount; ++level) {
    const std::string key = starkey::levelGradeKey(level);
    const bool passed = level < maxLevel_ || (level == kStarLevelCount && eng::settings().has(key));
    if (!passed) continue;
    eng::Label* score = eng::Label::charMap(std::to_string(starstore::readScore(key)), "star/level/00-9.png", 27,
                                            36, '0');
    score->setScale(0.5f);
    score->setAnchor(0.5f, 0.5f);
    score->setPosition(buttonPosition(level) - eng::Vec2(0, 46));
    score->setName("level_grade_" + std::to_string(level));
    map_->add(score, 3);
  }
}

// Acts only when the touch ends. An open level is stored and flushed before the scene is created,
// because StarLevelGame reads the number from the settings while it is being built.
void StarLevel::enterGame(eng::Node*, eng::TouchPhase phase, int level) {
  if (phase != eng::TouchPhase::Ended) return;
  if (level <= maxLevel_) {
    eng::settings().setInt(starkey::kPresentLevel, level);
    eng::settings().flush();
    eng::Stage::get().replace(StarLevelGame::createScene());
    return;
  }
  eng::settings().setInt(starkey::kTips, 1);
  eng::settings().flush();
  // A second tap on a locked level does not stack another tip on the first.
  if (!childByTag(StarPassLevelLayer::kTag)) add(StarPassLevelLayer::create(), StarPassLevelLayer::kZ, StarPassLevelLayer::kTag);
}

// The container moves down as the map climbs, so its y runs from 0 to view minus map height. With
// a view of 960 and a map of 9600 the lowest value is -8640. Level 1 would give 400 and is held at
// 0; level 10, at map height 1160, gives -680. The map must be at least as tall as the view, or
// the clamp limits would cross.
float StarLevel::containerYFor(float mapY) const {
  const float view = map_->size().height;
  const float lowest = view - map_->innerSize().height;
  return std::clamp(view / 2 - mapY, lowest, 0.0f);
}

void StarLevel::scrollToLevel(int level, float seconds) {
  eng::Node* inner = map_->container();
  // An earlier scroll or glide would otherwise keep pulling the same container.
  inner->stopAllActions();
  inner->run(eng::act::moveTo(seconds, {inner->x(), containerYFor(buttonPosition(level).y)}));
}

void StarLevel::listenDrags() {
  // Watches drags without taking them (the map and its buttons do), and lets
  // the map glide on for 2 s after the finger leaves.
  eng::Node* watcher = eng::Node::make();
  watcher->setName("drag_watch");
  add(watcher, 1);
  eng::TouchHandler h;
  h.swallow = false;
  h.began = [this](const eng::Touch&) {
    // A new touch catches a gliding map at once. Clearing the speed means a tap without movement
    // leaves it where it stopped.
    map_->container()->stopAllActions();
    dragSpeed_ = 0;
    return true;
  };
  h.moved = [this](const eng::Touch& t) { dragSpeed_ = t.delta().y; };
  h.ended = [this](const eng::Touch&) {
    eng::Node* inner = map_->container();
    const float view = map_->size().height;
    const float lowest = view - map_->innerSize().height;
    // The last frame's drag, carried on for a while, slowing to rest.
    const float y = std::clamp(inner->y() + dragSpeed_ * 30, lowest, 0.0f);
    if (dragSpeed_ != 0) inner->run(eng::act::easeOut(eng::act::moveTo(2, {inner->x(), y}), 2));
    dragSpeed_ = 0;
  };
  eng::Input::get().addTouch(watcher, h);
}
