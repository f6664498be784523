/*
 * Builds the level screen for the size held in whichGame: a grid of numbered buttons and lock
 * pictures over a loaded layout, with a back button and a back key. The stored highest unlocked
 * level decides which cells can be pressed. Pressing one passes its number through the button's
 * tag to the shared level state, and the manager then switches to the game. The manager pointer
 * starts as null and has to be set after creation, since without it the screen cannot be left from
 * here.
 */
#include "flow/flow_select_level_layer.h"

#include "app/ui_utils.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "flow/flow_background.h"
#include "flow/flow_global.h"
#include "flow/flow_management.h"
#include "flow/flow_saved.h"

FlowSelectLevelLayer* FlowSelectLevelLayer::create() {
  auto* layer = eng::pooled(new FlowSelectLevelLayer());
  layer->init();
  return layer;
}

FlowSelectLevelLayer::~FlowSelectLevelLayer() = default;

// A false result means the layout could not be loaded. create() does not look at it and hands the
// layer out either way, so callers get an object that may have no grid.
bool FlowSelectLevelLayer::init() {
  setSize(eng::Stage::get().visibleSize());
  // Registered before the layout is loaded, so the back key works even when the early return below
  // leaves the screen without its back button.
  initEvent();
  eng::Node* root = eng::loadLayout(kLayout);
  if (!root) {
    eng::log("flow: the level screen has no layout %s", kLayout);
    return false;
  }
  root->setScale(0.75f);
  add(root);
  addBackButton();
  if (auto* view = dynamic_cast<eng::ScrollView*>(UIUtils::seekNodeByName(root, "ScrollView_1"))) {
    view->setScrollBarVisible(false);
    view->setClipping(true);
  }
  flowBackground::useHallBackground(dynamic_cast<eng::Sprite*>(UIUtils::seekNodeByName(root, "bg_1")));
  const int unlocked = flowSaved::maxLevel(whichGame);
  if (eng::Node* title = UIUtils::seekNodeByName(root, "Text_" + std::to_string(whichGame + 1))) title->setVisible(true);
  if (eng::Node* panel = UIUtils::seekNodeByName(root, "panel_1")) {
    addLevelGrid(panel, unlocked);
  } else {
    eng::log("flow: the level screen's layout has no panel_1; no levels shown");
  }
  return true;
}

void FlowSelectLevelLayer::addLevelGrid(eng::Node* panel, int unlocked) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Levels are numbered from 1 along the rows: row 2, column 3 gives 5 * 2 + 3 + 1 = 14,
      // placed at x 80 + 330 = 410 and y 1430 - 180 = 1250.
      const int n = kColumns * row + column + 1;
      const eng::Vec2 at(80.0f + 110.0f * column, 1430.0f - 90.0f * row);
      // With 0 unlocked the whole grid is locked. With 81, stored once level 80 is won, the whole
      // grid is open and no cell equals it, so the "new" mark is absent.
      if (n > unlocked) {
        eng::Sprite* locked = eng::Sprite::make("selectlevel/item2.png");
        locked->setName("level_locked_" + std::to_string(n));
        locked->setPosition(at);
        panel->add(locked);
      } else {
        auto* item = eng::MenuImage::make("selectlevel/item1.png", "selectlevel/item2.png",
                                          [this](eng::Node* s) { menuCallback(s); });
        item->setName("level_" + std::to_string(n));
        // menuCallback reads the level number back from this tag.
        item->setTag(n);
        item->setPosition(at);
        if (n == unlocked) {
          eng::Sprite* mark = eng::Sprite::make("selectlevel/new.png");
          mark->setName("level_new");
          mark->setPosition(item->size().width - 10, item->size().height - 10);
          item->add(mark);
        }
        // The menu sits at the panel's origin, so the button's position means the same point as it
        // does for a lock picture added straight to the panel.
        eng::Menu* menu = eng::Menu::make({item});
        menu->setAnchor(0, 0);
        menu->setPosition(0, 0);
        panel->add(menu);
      }
      eng::Label* number = eng::Label::charMap(std::to_string(n), "selectlevel/num.png", 26, 43, '0');
      number->setPosition(at);
      panel->add(number, 1);
    }
  }
}

void FlowSelectLevelLayer::addBackButton() {
  // Where the size screen has its own: a way back for a player without a back key.
  const eng::Size v = eng::Stage::get().visibleSize();
  auto* back = eng::MenuImage::make("hallScene/hall_4.png", "hallScene/hall_5.png",
                                    [this](eng::Node*) { onkeyBackClicked(); });
  back->setName("flow_level_back");
  back->setPosition(80, 0.9f * v.height);
  back->setScale(0.75f);
  add(eng::Menu::make({back}), 1);
}

void FlowSelectLevelLayer::initEvent() {
  eng::KeyHandler keys;
  keys.released = [this](eng::Key k) { onKeyReleased(k); };
  eng::Input::get().addKeys(this, keys);
}

void FlowSelectLevelLayer::onKeyReleased(eng::Key k) {
  if (k == eng::Key::Back) onkeyBackClicked();
}

void FlowSelectLevelLayer::onkeyBackClicked() {
  flowSaved::effectIfSoundOn("music/menu.mp3");
  if (m_manager) m_manager->goSelectSectionLayer();
}

void FlowSelectLevelLayer::menuCallback(eng::Node* sender) {
  persentLevel = sender->tag();
  // Turns size and level into the group and slot the game is opened with, so it has to come before
  // the scene switch. Size 2, level 25 gives group 24 / 20 = 1 and slot 40 + 4 + 1 = 45.
  changeIndex(whichGame, persentLevel);
  if (m_manager) m_manager->goGameLayer();
}
