/*
 * Builds the pause popup, a box picture with three buttons over a fully transparent gradient. init
 * assembles it, onEnter claims the touches, and each button either replaces the scene, hands over
 * to the manager or returns to the running game. The last of these needs the popup to be a child
 * of the game layer.
 */
#include "flow/flow_lose_layer.h"

#include "engine/input.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "flow/flow_game_layer.h"
#include "flow/flow_management.h"
#include "flow/flow_popup_touch.h"
#include "flow/flow_saved.h"

CFlowLoseLayer* CFlowLoseLayer::create() {
  auto* layer = eng::pooled(new CFlowLoseLayer());
  layer->init();
  return layer;
}

CFlowLoseLayer::~CFlowLoseLayer() = default;

bool CFlowLoseLayer::init() {
  setColors(eng::Color4(0, 0, 0, 0), eng::Color4(250, 250, 250, 0));
  const eng::Size v = eng::Stage::get().visibleSize();
  setSize(v);
  eng::Sprite* box = eng::Sprite::make("overlayer/black_bg.png");
  box->setName("black_bg");
  box->setPosition(v.width / 2, v.height / 2);
  box->setScale(0.75f);
  add(box, 1);
  // The menu becomes a child of the box, so the buttons are placed by fractions of the box's size
  // and not the screen's.
  const eng::Size b = box->size();
  auto item = [](const char* name, const char* normal, const char* pressed, eng::MenuItem::Callback cb, float x,
                 float y) {
    auto* i = eng::MenuImage::make(normal, pressed, std::move(cb));
    i->setName(name);
    i->setPosition(x, y);
    return i;
  };
  // The callbacks hold a bare this, so the buttons must not be used after the layer is gone.
  eng::Menu* menu = eng::Menu::make({
      item("again", "overlayer/again.png", "overlayer/again_1.png", [this](eng::Node* s) { replayGame(s); },
           b.width / 2, b.height / 2),
      item("back", "overlayer/back.png", "overlayer/back_1.png", [this](eng::Node* s) { goToMenuLayer(s); },
           b.width / 2, 0.6f * b.height),
      item("continue", "overlayer/continue.png", "overlayer/continue_1.png",
           [this](eng::Node* s) { goContinue(s); }, b.width / 2, 0.4f * b.height),
  });
  menu->setPosition(0, 0);
  box->add(menu, 2);
  return true;
}

void CFlowLoseLayer::onEnter() {
  eng::GradientLayer::onEnter();
  flowPopup::claimEveryTouch(this);
}

void CFlowLoseLayer::replayGame(eng::Node*) {
  flowSaved::effectIfSoundOn("music/menu.mp3");
  // The selection is left untouched, so the new scene starts the same level with a new game layer.
  eng::Stage::get().replace(CFlowGameLayer::createScene());
}

void CFlowLoseLayer::goToMenuLayer(eng::Node*) { CFlowManagement::shared().goSectionSelectLayer(); }

void CFlowLoseLayer::goContinue(eng::Node*) {
  // The clock runs on from where the pause stopped it, so the win shows the whole time played.
  if (auto* game = dynamic_cast<CFlowGameLayer*>(parent())) game->resumeClock();
  removeFromParent();
}
