/*
 * Lists the levels of the stored board kind and starts the one that is picked. init() reads the
 * kind and its highest level, and initItem() builds one item per level with the level number as
 * its tag. A click goes to menuCallback(), which either starts a new game or, when a saved one
 * exists, opens the continue dialog. Both ways end in start(), which leaves the level and the
 * marker in the settings before it creates the game scene.
 */
#include "sudu/sudu_select_level.h"

#include "app/ui_utils.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "sudu/sudu_game_scene.h"
#include "sudu/sudu_game_store.h"
#include "sudu/sudu_hall_scene.h"

namespace {
constexpr const char* kListLayout = "suduHall/suduLelLayer.csb";
constexpr const char* kLocked = "suduHall/sudulel_item2.png";
constexpr const char* kOpen = "suduHall/sudulel_item1.png";
constexpr const char* kNewest = "suduHall/sudulel_hall_1.png";
constexpr float kTopRowY = 2830, kRowPitch = 90;
constexpr float kLayoutTopY = 2900;  // the container the rows were drawn for
}  // namespace

eng::Node* SuduSelectLevel::createScene() {
  eng::Scene* scene = eng::Scene::make();
  scene->add(create());
  return scene;
}

SuduSelectLevel* SuduSelectLevel::create() {
  auto* layer = eng::pooled(new SuduSelectLevel());
  layer->init();
  return layer;
}

bool SuduSelectLevel::init() {
  // The reference points into the static table of kinds, so keeping its address is fine for the
  // layer's lifetime.
  kind_ = &suduStore::readKind();
  // Five levels to a row: 160 levels give 32 rows, 100 give 20. A count that is not a multiple of
  // five would lose its last levels.
  rows_ = suduStore::offeredLevels(*kind_) / 5;
  max_ = suduStore::readMaxLevel(*kind_);
  root_ = eng::loadLayout(kListLayout);
  if (root_) {
    root_->setScale(0.75f);
    add(root_);
    if (auto* bg = dynamic_cast<eng::Sprite*>(UIUtils::seekNodeByName(root_, "hall_bg_1")))
      bg->setPicture("hallScene/hall_bg.png");
    if (auto* scroll = dynamic_cast<eng::ScrollView*>(UIUtils::seekNodeByName(root_, "ScrollView_2"))) {
      scroll->setScrollBarVisible(false);
      scroll->setClipping(true);
    }
    const int which = static_cast<int>(kind_->id);
    // The layout holds one title per kind, "Text_1" to "Text_4"; only the chosen one stays
    // visible.
    for (int i = 0; i < 4; ++i) {
      if (eng::Node* title = UIUtils::seekNodeByName(root_, "Text_" + std::to_string(i + 1)))
        title->setVisible(i == which);
    }
    UIUtils::initButtonClick(root_, "lel_back", [](eng::Node*) {
      eng::Stage::get().replace(SuduHallScene::createScene());
    });
    initItem();
  }
  eng::KeyHandler keys;
  keys.released = [](eng::Key k) {
    if (k == eng::Key::Back) eng::Stage::get().replace(SuduHallScene::createScene());
  };
  eng::Input::get().addKeys(this, keys);
  return true;
}

void SuduSelectLevel::initItem() {
  auto* scroll = dynamic_cast<eng::ScrollView*>(UIUtils::seekNodeByName(root_, "ScrollView_2"));
  eng::Node* panel = UIUtils::seekNodeByName(root_, "Panel_4");
  // Without either node the list stays empty, but the back button and the Back key still work.
  if (!scroll || !panel) return;
  // The rows were drawn from the top of a 32-row container; a shorter list gets
  // a shorter container, with its first row still at the top.
  const float inner = kRowPitch * static_cast<float>(rows_ - 1) + 2 * (kLayoutTopY - kTopRowY);
  // Both ends keep a margin of 2900 - 2830 = 70. For 20 rows the height is 90 * 19 + 140 = 1850.
  scroll->setInnerSize(eng::Size(scroll->size().width, inner));
  // Shifts the panel so that its y of 2900 meets the container's top. With 20 rows the shift is
  // 1850 - 2900 = -1050, which puts the first row at 1780, 70 below the top.
  panel->setPositionY(inner - kLayoutTopY);
  for (int i = 0; i < rows_; ++i) {
    for (int r = 1; r <= 5; ++r) {
      // The third item of the third row has i = 2 and r = 3: level 13 at x 250, y 2650.
      const int level = r + 5 * i;
      const eng::Vec2 at(50.f + 100.f * static_cast<float>(r - 1), kTopRowY - kRowPitch * static_cast<float>(i));
      eng::Node* item = nullptr;
      if (level > max_) {
        // A locked level is a plain sprite without a click handler, so it cannot be started.
        item = eng::Sprite::make(kLocked);
      } else {
        auto* b = eng::Button::make(kOpen, kLocked);
        b->onClick([this](eng::Node* sender) { menuCallback(sender); });
        item = b;
        // When the highest level is one past the last offered, no item matches and none gets the
        // mark.
        if (level == max_) {
          auto* newest = eng::Sprite::make(kNewest);
          newest->setPosition(b->size().width - 10, b->size().height - 10);
          b->add(newest, 2);
        }
      }
      item->setName("sudu_item_" + std::to_string(level));
      // menuCallback() takes the level from this tag.
      item->setTag(level);
      item->setPosition(at);
      auto* number = eng::Label::charMap(std::to_string(level), "suduHall/num.png", 26, 43, '0');
      number->setPosition(item->size().width / 2, item->size().height / 2);
      item->add(number, 1);
      panel->add(item);
    }
  }
}

void SuduSelectLevel::menuCallback(eng::Node* item) {
  // While a dialog is open, a further click must not change level_, because the dialog's buttons
  // start whatever level_ holds.
  if (childByTag(kContinueTag)) return;
  level_ = item->tag();
  int markers[4];
  for (sudu::KindId id : sudu::kAllKinds) markers[static_cast<int>(id)] = suduStore::readMarker(sudu::kind(id), level_);
  // Only the exact marker value counts as a saved game; 0 for an absent marker, or a level number
  // left by start(), leads straight to a new game.
  if (markers[static_cast<int>(kind_->id)] != suduStore::kSavedGame) {
    start(kind_->id, false);
    return;
  }
  switch (kind_->id) {
    case sudu::KindId::Four: ContinueLayer(); break;
    case sudu::KindId::Six: sixContinueLayer(); break;
    case sudu::KindId::Nine: nineContinueLayer(); break;
    case sudu::KindId::X: xContinueLayer(); break;
  }
}

void SuduSelectLevel::ContinueLayer() { continueDialog(sudu::KindId::Four); }
void SuduSelectLevel::sixContinueLayer() { continueDialog(sudu::KindId::Six); }
void SuduSelectLevel::nineContinueLayer() { continueDialog(sudu::KindId::Nine); }
void SuduSelectLevel::xContinueLayer() { continueDialog(sudu::KindId::X); }

// Opens the choice between the saved game and a new one. The layer carries kContinueTag, by which
// the close button removes it and menuCallback() notices it.
void SuduSelectLevel::continueDialog(sudu::KindId kind) {
  const eng::Size visible = eng::Stage::get().visibleSize();
  // The dialog's layer holds the tinted shade and the box side by side: a colour
  // layer's opacity would otherwise fade the box with it.
  auto* dialog = eng::Layer::make();
  dialog->setName("sudu_continue");
  add(dialog, 10, kContinueTag);
  dialog->add(eng::ColorLayer::make(eng::Color4(60, 80, 60, 80)));
  eng::TouchHandler swallow;
  swallow.swallow = true;
  // Returning true claims the touch, and with swallow set it does not pass on to the level list
  // underneath.
  swallow.began = [](const eng::Touch&) { return true; };
  eng::Input::get().addTouch(dialog, swallow);

  auto* box = eng::Sprite::make("suduHall/continue_bg.png");
  box->setScale(0.55f);
  box->setPosition(visible.width / 2, visible.height / 2);
  dialog->add(box);
  // The buttons are children of the box, so they are placed in its own unscaled size; the 0.55
  // scale then applies to them along with the box.
  const eng::Size b = box->size();
  const eng::Vec2 centre(b.width / 2, b.height / 2);
  auto* close = eng::Button::make("suduHall/continue_back.png", "suduHall/continue_back1.png");
  close->setName("continue_back");
  close->setPosition(b.width - 50, b.height - 50);
  close->onClick([this](eng::Node*) { removeChildByTag(kContinueTag); });
  box->add(close, 1);
  auto* fresh = eng::Button::make("suduHall/continue_new.png", "suduHall/continue_new1.png");
  fresh->setName("continue_new");
  fresh->setPosition(centre.x + 130, centre.y - 150);
  // kind is captured by value because this function has returned long before the click.
  fresh->onClick([this, kind](eng::Node*) { start(kind, false); });
  box->add(fresh, 1);
  auto* saved = eng::Button::make("suduHall/continue_jixu.png", "suduHall/continue_jixu1.png");
  saved->setName("continue_jixu");
  saved->setPosition(centre.x - 130, centre.y - 150);
  saved->onClick([this, kind](eng::Node*) { start(kind, true); });
  box->add(saved, 1);
}

// Needs level_ to have been set by menuCallback(), as it is 0 until then. For a new game the
// marker becomes the level number, at most 160, so it can never equal kSavedGame (1000). kind only
// selects the marker's key; the stored board kind is not changed here.
void SuduSelectLevel::start(sudu::KindId kind, bool saved) {
  const sudu::Kind& k = sudu::kind(kind);
  suduStore::writePresentLevel(level_);
  suduStore::flush();
  // Anything but the saved-game marker makes the scene start the level afresh.
  suduStore::writeMarker(k, level_, saved ? suduStore::kSavedGame : level_);
  suduStore::flush();
  // Comes last, after the level and the marker have been written and flushed for the new scene.
  eng::Stage::get().replace(SuduGameScene::createScene());
}
