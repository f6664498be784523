/*
 * Builds one of two demo pages and fades between them. create() makes a pooled scene and build()
 * fills it, starts the music and registers the touch and key handlers. A tap goes through the
 * touch handler to the counter and burst(), while the button makes a new scene for the other page,
 * so the tap count starts again from 0 there.
 */
#include "app/demo_scene.h"

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/lifecycle.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "engine/text_catalog.h"

eng::Scene* DemoScene::create(int page) {
  auto* s = eng::pooled(new DemoScene());
  s->build(page);
  return s;
}

void DemoScene::build(int page) {
  using namespace eng;
  Size area = Stage::get().visibleSize();
  auto* bg = Sprite::make("demo/bg.png");
  bg->setPosition(area.width / 2, area.height / 2);
  bg->setName("demo_bg");
  add(bg, -1);

  auto* title = Label::system(tr(page == 0 ? "点星星，放烟花" : "第二页：淡入淡出"), "", 36);
  title->setName("demo_title");
  title->setTextColor(Color4(60, 40, 120, 255));
  title->setPosition(area.width / 2, area.height - 90);
  add(title, 1);

  auto* counter = Label::charMap("0", "demo/digits.png", 24, 32, '0');
  counter->setName("demo_taps");
  counter->setPosition(area.width / 2, area.height - 150);
  add(counter, 1);

  // A star that turns for ever; tapping anywhere above the card bursts sparks.
  auto* star = Sprite::make("demo/star.png");
  star->setName("demo_star");
  star->setPosition(area.width / 2, area.height / 2 + 150);
  star->run(act::forever(act::rotateBy(4, 360)));
  add(star, 2);

  // When loadLayout gives null, the page goes on without its card.
  if (Node* layout = loadLayout("demo/demo.csb")) {
    layout->setScale(0.75f);
    add(layout, 1);
  }

  auto* next = page == 0 ? Button::make("demo/next.png", "demo/next_pressed.png")
                          : Button::make("demo/return.png", "demo/return_pressed.png");
  next->setName("demo_next");
  next->setPosition(area.width / 2, 70);
  next->onClick([page](Node*) {
    Audio::get().playEffect("demo/click.mp3");
    // Page 0 leads to page 1, and any other page leads back to 0.
    Stage::get().replaceWithFade(DemoScene::create(page == 0 ? 1 : 0), 0.6f, Color3(255, 255, 255));
  });
  add(next, 3);

  TouchHandler touch;
  // The label is captured as a plain pointer, so it must live as long as this handler can run.
  touch.began = [this, counter](const Touch& t) {
    // A tap at y 419 is declined and not counted; one at y 420 counts and bursts.
    if (t.location.y < 420) return false;  // the card and the button below answer their own touches
    ++taps_;
    counter->setText(std::to_string(taps_));
    burst(t.location);
    return true;
  };
  Input::get().addTouch(this, touch);

  KeyHandler keys;
  keys.released = [](Key k) {
    if (k == Key::Back) requestEnd();
  };
  Input::get().addKeys(this, keys);
  Audio::get().playMusic("demo/loop.ogg", true);
}

void DemoScene::burst(eng::Vec2 at) {
  using namespace eng;
  auto* p = Particles::fromFile("demo/burst.plist");
  p->setPosition(at);
  // Order 5 is the highest given here (the button has 3), which puts the sparks on top.
  add(p, 5);
  Audio::get().playEffect("demo/pop.wav");
}
