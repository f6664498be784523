#include "elsfk/elsfk_finish_tips_layer.h"

#include "engine/input.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/text_catalog.h"

ElsfkFinishTipsLayer* ElsfkFinishTipsLayer::create() {
  auto* layer = eng::pooled(new ElsfkFinishTipsLayer());
  layer->init();
  return layer;
}

void ElsfkFinishTipsLayer::init() {
  eng::Size v = eng::Stage::get().visibleSize();
  eng::Vec2 centre(v.width / 2, v.height / 2);
  auto* dim = eng::Sprite::make("PersonalInformation/black.png");
  dim->setPosition(centre);
  add(dim);

  auto* panel = eng::Sprite::make("PersonalInformation/tk_bg.png");
  panel->setName("finish_panel");
  panel->setPosition(centre);
  panel->setScale(0.75f);
  add(panel);
  eng::Size p = panel->size();

  auto* logo = eng::Sprite::make("PersonalInformation/qd_logo.png");
  logo->setPosition(p.width / 2, p.height - 40);
  panel->add(logo);

  auto* words = eng::Label::system(eng::tr(kText), "", 30);
  words->setName("finish_text");
  words->setTextColor(eng::Color4(0, 0, 0, 255));
  words->setPosition(p.width / 2, p.height / 2 + 80);
  panel->add(words);

  auto* yes = eng::MenuImage::make("PersonalInformation/yes.png", "PersonalInformation/yes1.png",
                                   [this](eng::Node*) { removeFromParent(); });
  yes->setName("finish_yes");
  yes->setPosition(p.width / 2, p.height / 2 - 50);
  auto* menu = eng::Menu::make({yes});
  panel->add(menu);

  // Nothing under the popup can be touched while it is up.
  eng::TouchHandler swallow;
  swallow.swallow = true;
  swallow.began = [](const eng::Touch&) { return true; };
  eng::Input::get().addTouch(this, swallow);
}
