/*
 * Builds the hall where the player picks a board size, and opens the first level of a size that
 * has no progress yet. The background, buttons, progress labels and rules card share one
 * container, which is placed in a scroll view with touch switched off. A size button carries its
 * index as its drawing order, and pressing it stores that index in whichGame before the manager
 * opens the level screen. The manager pointer has to be set after creation for that switch to
 * happen. Going back leads to the hub through the screen directory and needs no manager.
 */
#include "flow/flow_select_section_layer.h"

#include <algorithm>

#include "app/host_bridge.h"
#include "app/screens.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "flow/cmydata.h"
#include "flow/flow_background.h"
#include "flow/flow_global.h"
#include "flow/flow_level_index.h"
#include "flow/flow_management.h"
#include "flow/flow_saved.h"

namespace {

constexpr int kDigitW = 26, kDigitH = 43;

// The two vertical offsets use different scales. Buttons sit in a menu shrunk to 0.75 about the
// middle of the screen, while labels are placed in the container directly. The first button's 300
// thus becomes 225 on screen, close to its label's 230, and the last one's -500 becomes -375,
// close to -370. Changing the menu's scale means changing the label offsets too.
struct SizeRow {
  float buttonDy;  // button centre from the screen's middle
  float labelDy;   // progress labels from the screen's middle
  float totalDx, unlockedDx;
};
// Every size's labels stand at the same x, either side of the "/" its button draws.
const SizeRow kRows[] = {
    {300, 230, 90, 30}, {100, 80, 90, 30}, {-100, -70, 90, 30}, {-300, -220, 90, 30}, {-500, -370, 90, 30},
};

eng::Label* digits(const std::string& text) {
  eng::Label* l = eng::Label::charMap(text, "selectlevel/num.png", kDigitW, kDigitH, '0');
  l->setScale(0.75f);
  return l;
}

}  // namespace

CFlowSelectSectionLayer* CFlowSelectSectionLayer::create() {
  auto* layer = eng::pooled(new CFlowSelectSectionLayer());
  layer->init();
  return layer;
}

CFlowSelectSectionLayer::~CFlowSelectSectionLayer() = default;

bool CFlowSelectSectionLayer::init() {
  const eng::Size v = eng::Stage::get().visibleSize();
  const float W = v.width, H = v.height;
  setSize(v);
  CMydata data;
  data.isHaveSaveFile();
  // Runs before displayLabel, which reads the same stored levels, so a new player sees 1 and not 0
  // beside each size.
  initUserData();

  auto* container = eng::Layer::make();
  container->setSize(1080, 800);
  // displayLabel and addJieshao add their nodes to this member, so it has to be set before either
  // runs.
  container_ = container;
  eng::Sprite* bg = eng::Sprite::make("selectsection/bg.jpg");
  bg->setPosition(W / 2, H / 2);
  bg->setScale(0.75f);
  flowBackground::useHallBackground(bg);
  container->add(bg);

  auto* back = eng::MenuImage::make("hallScene/hall_4.png", "hallScene/hall_5.png",
                                    [this](eng::Node* s) { goBack(s); });
  back->setName("flow_back");
  back->setPosition(80, 0.9f * H);
  back->setScale(0.75f);
  auto* info = eng::MenuImage::make("hallScene/hall_8.png", "hallScene/hall_9.png",
                                    [this](eng::Node* s) { addJieshao(s); });
  info->setName("flow_info");
  info->setPosition(W - 80, 0.9f * H);
  info->setScale(0.75f);
  container->add(eng::Menu::make({back, info}), 1);

  eng::Sprite* logo = eng::Sprite::make("selectsection/logo.png");
  logo->setPosition(W / 2, H - 120);
  logo->setScale(0.75f);
  container->add(logo);

  eng::Menu* sizes = eng::Menu::make();
  for (int i = 0; i < flow::kSizeCount; ++i) {
    const std::string stem = "selectsection/but" + std::to_string(i + 1);
    auto* item = eng::MenuImage::make(stem + ".png", stem + "_1.png", [this](eng::Node* s) { goToSectionSelect(s); });
    item->setName("size_" + std::to_string(i));
    item->setPosition(W / 2, H / 2 + kRows[i].buttonDy);
    // The order i is data as well as drawing order: goToSectionSelect reads it back as the size
    // index, so it must stay equal to the loop index.
    sizes->add(item, i);
  }
  // The menu shrinks towards the middle of the screen, so the buttons keep their rows.
  sizes->setIgnoreAnchor(false);
  sizes->setPosition(W / 2, H / 2);
  sizes->setScale(0.75f);
  container->add(sizes, 2);
  displayLabel();

  eng::ScrollView* view = eng::ScrollView::make(v, eng::Size(1080, 800));
  view->setName("flow_sizes");
  view->setDirection(eng::ScrollView::Direction::Horizontal);
  view->setTouchEnabled(false);
  view->add(container, 0);
  add(view);
  return true;
}

// A stored level of 0 stands for a size not yet started, as an absent value also reads as 0. It is
// raised to 1 and flushed at once; sizes with progress are skipped, so later visits write nothing
// for them.
void CFlowSelectSectionLayer::initUserData() {
  for (int w = 0; w < flow::kSizeCount; ++w) {
    if (flowSaved::maxLevel(w) != 0) continue;
    flowSaved::setMaxLevel(w, 1);
    eng::settings().flush();
  }
}

// Adds two labels per size, the reached level at 30 and the total at 90 to the right of the
// middle. A stored 25 shows as 25 and 80, and a stored 81 as 80 and 80. Calling it again would put
// a second set over the first, since old labels are not removed.
void CFlowSelectSectionLayer::displayLabel() {
  const eng::Size v = eng::Stage::get().visibleSize();
  for (int w = 0; w < flow::kSizeCount; ++w) {
    const SizeRow& row = kRows[w];
    eng::Label* total = digits(std::to_string(flow::kLevelsPerSize));
    total->setName("size_total_" + std::to_string(w));
    total->setPosition(v.width / 2 + row.totalDx, v.height / 2 + row.labelDy);
    container_->add(total, 10);
    // After the last level is won 81 is stored; the player has reached all 80.
    const int reached = std::min(flowSaved::maxLevel(w), flow::kLevelsPerSize);
    eng::Label* unlocked = digits(std::to_string(reached));
    unlocked->setName("size_unlocked_" + std::to_string(w));
    unlocked->setPosition(v.width / 2 + row.unlockedDx, v.height / 2 + row.labelDy);
    container_->add(unlocked, 10);
  }
}

void CFlowSelectSectionLayer::goToSectionSelect(eng::Node* sender) {
  flowSaved::effectIfSoundOn("music/menu.mp3");
  // The sender's drawing order is the size index, clamped to 0-4 so that whichGame stays a valid
  // size. It is set before the switch because the level screen reads it while it is being built.
  whichGame = std::clamp(sender->z(), 0, flow::kSizeCount - 1);
  if (m_manager) m_manager->goSectionSelectLayer();
}

void CFlowSelectSectionLayer::goBack(eng::Node*) {
  xGetNative();
  screens::open(screens::kHub);
}

// Shows the rules card on a dimmed panel as large as the screen. Its order of 100 puts it above
// the labels at 10 and the size menu at 2.
void CFlowSelectSectionLayer::addJieshao(eng::Node*) {
  const eng::Size v = eng::Stage::get().visibleSize();
  eng::Panel* panel = eng::Panel::make();
  panel->setName("jieshao_panel");
  panel->setSize(v);
  panel->setFill(eng::Panel::Fill::Solid);
  // The screen dims under the card as it does under the other popups.
  panel->setFillColor(eng::Color4(20, 40, 70, 150));
  panel->setTouchEnabled(true);
  eng::Sprite* card = eng::Sprite::make("selectsection/jieshao.png");
  card->setPosition(v.width / 2, v.height / 2 - 50);
  card->setScale(0.75f);
  panel->add(card);
  const eng::Size c = card->size();
  // The close button lives inside the card and the card inside this panel, so the captured pointer
  // is good for as long as the button can be pressed.
  eng::Node* panelRef = panel;
  auto* close = eng::MenuImage::make("hallScene/hall_2.png", "hallScene/hall_3.png",
                                     [panelRef](eng::Node*) { panelRef->removeFromParent(); });
  close->setName("jieshao_close");
  close->setPosition(c.width - 50, c.height - 50);
  card->add(eng::Menu::make({close}));
  container_->add(panel, 100);
}

void CFlowSelectSectionLayer::onEnter() {
  eng::Layer::onEnter();
  eng::KeyHandler keys;
  keys.released = [this](eng::Key k) { onKeyReleased(k); };
  // The handler is added on entering and removed in onExit, so the back key is heard just while
  // this screen is on stage. The handle is kept for that removal, and 0 means that none is
  // registered.
  keys_ = eng::Input::get().addKeys(this, keys);
}

void CFlowSelectSectionLayer::onExit() {
  if (keys_) eng::Input::get().remove(keys_);
  keys_ = 0;
  eng::Layer::onExit();
}

// The key leaves for the hub even while the rules card is open; it does not close the card first.
void CFlowSelectSectionLayer::onKeyReleased(eng::Key k) {
  if (k == eng::Key::Back) screens::open(screens::kHub);
}
