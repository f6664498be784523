/*
 * Builds a modal tip over the current screen and removes it again on OK. The words are chosen
 * once, while the layer is built, from the stored tip number, so that setting must be written
 * before create() is called.
 */
#include "star/star_pass_level_layer.h"

#include "engine/input.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/text_catalog.h"
#include "star/star_store.h"

StarPassLevelLayer* StarPassLevelLayer::create() {
  auto* layer = eng::pooled(new StarPassLevelLayer());
  layer->init();
  return layer;
}

void StarPassLevelLayer::init() {
  const eng::Size win = eng::Stage::get().visibleSize();
  setSize(win);
  const eng::Vec2 middle(win.width / 2, win.height / 2);
  eng::Sprite* shade = eng::Sprite::make("star/game/black_bg.png");
  shade->setPosition(middle);
  shade->setScale(0.75f);
  add(shade, 0, "black_bg");
  eng::Sprite* box = eng::Sprite::make("star/preson/tk_bg.png");
  box->setPosition(middle);
  box->setScale(0.75f);
  add(box, 1, "tk_bg");
  const eng::Size in = box->size();
  eng::Sprite* logo = eng::Sprite::make("star/game/tips_logo.png");
  logo->setPosition(in.width / 2, in.height - 10);
  box->add(logo, 1, "tips_logo");
  // Only 1 selects the locked-level words; a missing key or another value falls back to the words
  // about no saved game.
  const int which = eng::settings().getInt(starkey::kTips, 0);
  const char* words = which == 1 ? "您需要完成前面关卡\n才能玩本关哦" : "您暂时还没有存档,\n来一局新游戏吧";
  eng::Label* text = eng::Label::system(eng::tr(words), "system", 30);
  text->setTextColor(eng::Color4(42, 123, 186, 255));
  // The box is shown at 0.75; the words keep their size on screen.
  text->setScale(1 / 0.75f);
  text->setPosition(in.width / 2, in.height / 2 + 20);
  box->add(text, 1, "tips_text");
  eng::MenuImage* ok = eng::MenuImage::make("star/game/yes.png", "star/game/yes1.png",
                                            [this](eng::Node* item) { back(item); });
  ok->setPosition(in.width / 2, 80);
  ok->setName("tips_yes");
  box->add(eng::Menu::make({ok}), 1, "tips_menu");

  eng::TouchHandler swallow;
  swallow.swallow = true;
  // Returning true claims the touch, and with swallow set it goes no further to what lies below.
  swallow.began = [](const eng::Touch&) { return true; };
  eng::Input::get().addTouch(this, swallow);
}

void StarPassLevelLayer::back(eng::Node*) {
  // The call comes from a menu item inside this layer, so the reference keeps the layer alive
  // until the function returns.
  eng::Ref<eng::Node> keep(this);
  removeFromParent();
}
