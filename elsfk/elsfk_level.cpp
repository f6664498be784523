/*
 * Shows the scrolling map of levels and leads from a tapped level, through a popup with its goal,
 * into the game. The buttons, stars and player figure are children of container_, so scrolling
 * means moving that one node vertically between lowestY() and 0. init() must read maxLevel_ and
 * visible_ before it builds anything, since the positions, the locks and the opening scroll depend
 * on them. Drags and the glide after them move the container directly, and keepInRange() then
 * pulls it back inside the range. Popups and the way back belong to the layer itself and stay put.
 */
#include "elsfk/elsfk_level.h"

#include <algorithm>

#include "app/stored_number.h"
#include "app/ui_utils.h"
#include "elsfk/elsfk_define.h"
#include "elsfk/elsfk_finish_tips_layer.h"
#include "elsfk/elsfk_games_scence.h"
#include "elsfk/elsfk_hall_scene.h"
#include "elsfk/elsfk_stored_levels.h"
#include "engine/action.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets.h"

namespace {
// Marks the glide of a drag, so that it can be stopped without ending the opening scroll, which
// carries no tag of its own.
constexpr int kTagScrollEase = 7;
constexpr float kPictureScale = 0.75f;
// The figure beside its button, and how far the map reaches above the last button.
constexpr float kFigureDx = 70, kFigureDy = 12;
constexpr float kMapTopMargin = 130;
}  // namespace

eng::Scene* ElsfkLevel::createScene() {
  auto* scene = eng::Scene::make();
  if (auto* map = create()) scene->add(map);
  return scene;
}

ElsfkLevel* ElsfkLevel::create() {
  auto* map = eng::pooled(new ElsfkLevel());
  map->init();
  return map;
}

// The tip gets z 100, above the goal popup (50) and the back button (5).
eng::Scene* ElsfkLevel::createSceneWithFinishTip() {
  auto* scene = eng::Scene::make();
  if (auto* map = create()) {
    scene->add(map);
    map->add(ElsfkFinishTipsLayer::create(), 100);
  }
  return scene;
}

// Levels 1 and 2 stand at w / 2 + 30; after them the column changes every four levels. Levels 3 to
// 6 are group 0 at w / 4 + 30, levels 7 to 10 are group 1 at w / 2 + 30, and so on by turns. Each
// level is 120 above the one before: level 1 at y 70, level 10 at 1150. The figure, stars and
// scroll limits are derived from this, so a change here moves them too.
eng::Vec2 ElsfkLevel::buttonPosition(int level, float w) {
  float x = w / 2 + 30;
  if (level >= 3) {
    int group = (level - 3) / 4;
    x = group % 2 == 0 ? w / 4 + 30 : w / 2 + 30;
  }
  return {x, 120.0f * level - 50};
}

eng::Vec2 ElsfkLevel::figurePosition(int level, float w) {
  return buttonPosition(level, w) + eng::Vec2(kFigureDx, kFigureDy);
}

// The container's y when the top of the map meets the top of the view. A map reaching up to 3000
// in a view 960 high gives -2040. The min keeps the result at or below 0 when the map is shorter
// than the view, which init() relies on for the bounds of its clamp.
float ElsfkLevel::lowestY() const {
  const float top = buttonPosition(kLevelCount, visible_.width).y + kMapTopMargin;
  return std::min(0.0f, visible_.height - top);
}

bool ElsfkLevel::init() {
  maxLevel_ = elsfkStored::maxLevel();
  visible_ = eng::Stage::get().visibleSize();
  initUI();
  initStar();

  // Bring the highest playable level into view, never past either end of the map.
  eng::Vec2 target = buttonPosition(std::min(maxLevel_, kLevelCount), visible_.width);
  // The container starts at y 0, so this offset is also where it ends up. In a view 960 high,
  // level 5 (y 550) asks for -500, which leaves its button 50 above the bottom edge; level 10 (y
  // 1150) asks for -670, which centres it. The clamp then cuts off what would pass an end, so
  // level 1 (y 70, asking for -20) moves only slightly.
  float dy = target.y < visible_.height ? 50 - target.y : visible_.height / 2 - target.y;
  dy = std::clamp(dy, lowestY(), 0.0f);
  container_->run(eng::act::moveBy(1.0f, eng::Vec2(0, dy)));

  // The player's name button is built but never shown.
  auto* name = eng::Button::make("");
  name->setName("playname");
  name->setTitle(eng::settings().getString("playname", ""));
  name->setTitleStyle("Courier", 26, eng::Color4(255, 255, 255, 255));
  name->setVisible(false);
  add(name);

  // The way back to the hall stays in its corner while the map scrolls under it.
  auto* back = eng::MenuImage::make(ElsfkHallScene::kBackPicture, ElsfkHallScene::kBackPictureDown,
                                    [](eng::Node*) { eng::Stage::get().replace(ElsfkHallScene::create()); });
  back->setName("map_back");
  back->setScale(kPictureScale);
  back->setPosition(45, visible_.height - 45);
  auto* backMenu = eng::Menu::make({back});
  backMenu->setName("map_back_menu");
  add(backMenu, 5);

  listenToDrags();
  eng::KeyHandler keys;
  keys.released = [](eng::Key k) {
    if (k == eng::Key::Back) eng::Stage::get().replace(ElsfkHallScene::create());
  };
  eng::Input::get().addKeys(this, keys);
  return true;
}

void ElsfkLevel::initUI() {
  float w = visible_.width, h = visible_.height;
  container_ = eng::Layer::make();
  container_->setName("level_map");
  add(container_);
  for (int i = 0; i < 8; ++i) {
    for (int k = 0; k < 2; ++k) {
      auto* bg = eng::Sprite::make(k == 0 ? "picture/level/level_bg1.jpg" : "picture/level/level_bg2.jpg");
      bg->setScale(kPictureScale);
      // Sixteen pictures of two alternating kinds, their centres one view height apart: h / 2, 3h
      // / 2, 5h / 2 and upwards.
      bg->setPosition(w / 2, h / 2 + (2 * i + k) * h);
      container_->add(bg);
    }
  }
  auto* menu = eng::Menu::make();
  menu->setName("level_menu");
  container_->add(menu, 2);
  for (int level = 1; level <= kLevelCount; ++level) addLevel(menu, level);

  // The player stands beside the highest playable level (the last one once all are won).
  const int at = std::min(maxLevel_, kLevelCount);
  const eng::Vec2 spot = figurePosition(at, w);
  auto* marker = eng::Sprite::make("picture/level/sprite1.png");
  marker->setName("level_marker");
  marker->setScale(kPictureScale);
  marker->setPosition(spot.x, spot.y - 40);
  container_->add(marker, 3);
  bool man = eng::settings().getBool("role", true);
  auto* figure = eng::Sprite::make(man ? "picture/level/man.png" : "picture/level/wuman.png");
  figure->setName("level_player");
  figure->setScale(kPictureScale);
  figure->setPosition(spot);
  container_->add(figure, 4);
}

void ElsfkLevel::addLevel(eng::Menu* menu, int level) {
  const eng::Vec2 at = buttonPosition(level, visible_.width);
  // Locked levels look locked; open ones are the bright plate.
  const bool open = level <= maxLevel_;
  auto* button = open ? eng::MenuImage::make("picture/level/button1.png", "picture/level/button1_1.png")
                      : eng::MenuImage::make("picture/level/button_lock.png", "picture/level/button_lock.png");
  button->setTag(level);
  button->setName("level_" + std::to_string(level));
  button->setScale(kPictureScale);
  button->setPosition(at);
  // Only an open level gets a callback; a locked one is disabled as well, so enterGame() is not
  // reached from it.
  if (open) {
    button->setCallback([this, level](eng::Node* sender) { enterGame(sender, level); });
  } else {
    button->setEnabled(false);
  }
  menu->addItem(button);

  auto* number = eng::Label::charMap(std::to_string(level), "picture/level/00-9.png", 27, 36, '0');
  number->setName("level_num_" + std::to_string(level));
  number->setAnchor(0.5f, 0.5f);
  number->setScale(kPictureScale);
  // Ten above the button's centre, which is at 120 * level - 50. Keep the two formulas in step if
  // the spacing changes.
  number->setPosition(at.x, 120.0f * level - 40);
  if (!open) number->setOpacity(150);
  container_->add(number, 3);
}

void ElsfkLevel::initStar() {
  // Every level won shows the stars it earned, lit, beside the dim ones it did not.
  for (int level = 1; level <= kLevelCount && level < maxLevel_; ++level) {
    eng::Vec2 at = buttonPosition(level, visible_.width);
    const int earned = elsfkStored::levelStars(level);
    int k = 0;
    for (eng::Vec2 d : {eng::Vec2(-25, -30), eng::Vec2(0, -40), eng::Vec2(25, -30)}) {
      // The spots run from left to right, so 2 earned stars light the left and middle ones and
      // leave the right one dim.
      auto* star = eng::Sprite::make(k++ < earned ? "picture/level/star.png" : "picture/level/un_star.png");
      star->setName("level_star");
      star->setScale(kPictureScale);
      star->setPosition(at + d);
      container_->add(star, 3);
    }
  }
}

void ElsfkLevel::listenToDrags() {
  eng::TouchHandler drag;
  drag.began = [this](const eng::Touch& t) {
    lastTouch_ = t.location;
    // Cleared so that a tap without movement adds nothing in the ended handler, which would
    // otherwise reuse the last step of the previous drag.
    lastDy_ = 0;
    return true;
  };
  drag.moved = [this](const eng::Touch& t) {
    float dy = t.location.y - lastTouch_.y;
    lastTouch_ = t.location;
    lastDy_ = dy;
    container_->setPositionY(container_->y() + dy);
    // Each move replaces the glide of the move before, so they do not pile up. A finger step of 10
    // moves the map by 10 at once and starts a glide of 15 more over two seconds.
    container_->stopActionsByTag(kTagScrollEase);
    eng::Action* glide = eng::act::easeOut(eng::act::moveBy(2.0f, eng::Vec2(0, 1.5f * dy)), 1);
    glide->setTag(kTagScrollEase);
    container_->run(glide);
    // Near either end the glide would carry the map past it.
    float y = container_->y();
    // Near means within one view height. With a height of 960 and a lowest y of -2040, the glide
    // is kept only while y is from -1080 up to, but not including, -960.
    if (y < lowestY() + visible_.height || y >= -visible_.height) container_->stopActionsByTag(kTagScrollEase);
    keepInRange();
  };
  drag.ended = [this](const eng::Touch&) {
    // Repeats the last finger step once on release, then clamps, since the step may cross an end.
    container_->setPositionY(container_->y() + lastDy_);
    keepInRange();
  };
  eng::Input::get().addTouch(this, drag);
  // The glide runs on after the finger lifts; the map never leaves its range.
  schedule("level_map_range", [this](float) { keepInRange(); });
}

// lowestY() is never above 0, so at most one of the two corrections applies and using the y read
// at the start is enough.
void ElsfkLevel::keepInRange() {
  float lo = lowestY(), y = container_->y();
  if (y < lo) container_->setPositionY(lo);
  if (y > 0) container_->setPositionY(0);
}

// Stores the chosen level before the popup opens. Going back from the popup does not undo this, so
// the setting holds the level last tapped, not the one last played.
void ElsfkLevel::enterGame(eng::Node*, int level) {
  if (level > kLevelCount) {
    add(ElsfkFinishTipsLayer::create(), 100);
    return;
  }
  if (level < 1) return;
  eng::settings().setInt("Elsfk_at_present_level", level);
  eng::settings().flush();
  tesk(level);
}

// Fills the popup with the level's goal: the "hang" node for a goal in rows, the two block nodes
// for the other kinds. If the layout cannot be loaded the map simply stays, with the level already
// stored.
void ElsfkLevel::tesk(int level) {
  eng::Node* popup = eng::loadLayout("task/task.ExportJson");
  if (!popup) return;
  popup->setName("task_popup");
  add(popup, 50);
  if (auto* t = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(popup, "levels"))) t->setText(std::to_string(level));
  const ElsfkLevelInfo& info = ElsfkDefine::getInstance()->levelInfo(level);
  if (auto* t = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(popup, "countDele")))
    t->setText(std::to_string(info.goal));
  bool rows = info.kind == ElsfkGoalKind::Rows;
  if (eng::Node* n = UIUtils::seekNodeByName(popup, "hang")) n->setVisible(rows);
  for (const char* name : {"block", "specicalBlock"})
    if (eng::Node* n = UIUtils::seekNodeByName(popup, name)) n->setVisible(!rows);
  UIUtils::initButtonClick(popup, "startGame", [popup](eng::Node*) {
    popup->removeFromParent();
    // The mode is not set here: selectGameType keeps the 1 that the hall's "level" button gave it
    // before opening the map.
    eng::Stage::get().replace(ElsfkGamesScence::scene());
  });
  UIUtils::initButtonClick(popup, "back", [popup](eng::Node*) { popup->removeFromParent(); });
}
