/*
 * Turns touches into presses on menu items. Each Menu registers one touch listener on entering the
 * stage; its handlers share active_, the item now pressed, and scrolling_, set once a drag has
 * been handed to a scroll view. A press selects an item, movement changes or drops the selection,
 * and a release over the selected item activates it. Activation runs the item's callback, which a
 * toggle precedes with a step to its next state.
 */
#include "engine/menu.h"

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/picture.h"
#include "engine/stage.h"
#include "engine/widgets.h"

namespace eng {

MenuItem::MenuItem() { setAnchor(0.5f, 0.5f); }

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove this item from its menu; the reference keeps it alive until the call
  // returns.
  Ref<Node> guard(this);
  // A copy is called because the callback may replace callback_ while it is running.
  auto cb = callback_;
  cb(this);
}

bool MenuItem::hitTest(Vec2 world) const {
  if (!visibleOnScreen()) return false;
  return Rect(0, 0, size().width, size().height).contains(toLocal(world)) && insideClipping(this, world);
}

MenuImage* MenuImage::make(const std::string& normal, const std::string& selected, Callback cb,
                           const std::string& disabled) {
  auto* m = pooled(new MenuImage());
  m->normal_ = normal;
  m->selectedPic_ = selected;
  m->disabled_ = disabled;
  m->callback_ = std::move(cb);
  if (!normal.empty()) m->setSize(pictureSize(normal));
  return m;
}

// Disabled takes precedence over selected. A state without a picture of its own falls through to
// the normal one.
const std::string& MenuImage::picture() const {
  if (!enabled_ && !disabled_.empty()) return disabled_;
  if (selected_ && !selectedPic_.empty()) return selectedPic_;
  return normal_;
}

void MenuImage::draw(DrawList& list, const Affine& world, Color4 tint) {
  const std::string& pic = picture();
  if (pic.empty() || tint.a == 0) return;
  DrawItem d;
  d.kind = DrawItem::Picture;
  d.transform = world;
  d.rect = Rect(0, 0, size().width, size().height);
  d.color = tint;
  d.picture = pic;
  list.push(std::move(d));
}

MenuToggle* MenuToggle::make(std::vector<MenuItem*> states, Callback cb) {
  auto* t = pooled(new MenuToggle());
  t->callback_ = std::move(cb);
  for (MenuItem* s : states) {
    if (!s) continue;
    t->states_.push_back(s);
    t->add(s);
    s->setVisible(false);
  }
  t->setSelectedIndex(0);
  return t;
}

// An index past the end selects state 0. The toggle takes on the size of the shown state, so its
// hit area follows it.
void MenuToggle::setSelectedIndex(size_t i) {
  if (states_.empty()) return;
  if (i >= states_.size()) i = 0;
  index_ = i;
  for (size_t k = 0; k < states_.size(); ++k) states_[k]->setVisible(k == i);
  MenuItem* s = states_[i];
  setSize(s->size());
  s->setAnchor(0, 0);
  s->setPosition(0, 0);
}

MenuItem* MenuToggle::selectedItem() const { return states_.empty() ? nullptr : states_[index_]; }

void MenuToggle::setSelected(bool s) {
  MenuItem::setSelected(s);
  if (MenuItem* it = selectedItem()) it->setSelected(s);
}

void MenuToggle::activate() {
  if (!enabled_) return;
  // Steps before the callback so that the callback sees the new state. With two states, index 1
  // goes to (1 + 1) % 2 = 0.
  if (!states_.empty()) setSelectedIndex((index_ + 1) % states_.size());
  MenuItem::activate();
}

Menu* Menu::make(std::vector<MenuItem*> items) {
  auto* m = pooled(new Menu());
  for (MenuItem* i : items) m->add(i);
  return m;
}

Menu::Menu() {
  setIgnoreAnchor(true);
  setAnchor(0.5f, 0.5f);
  setSize(Stage::get().visibleSize());
}

// Searches in reverse drawing order, so of overlapping items the topmost wins.
MenuItem* Menu::itemAt(Vec2 world) {
  const auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (item && item->enabled() && item->hitTest(world)) return item;
  }
  return nullptr;
}

void Menu::onEnter() {
  Node::onEnter();
  // A menu taken out without cleanup keeps its listener and must not add a second on its return.
  // onCleanup() zeroes the id, so after a cleanup it registers again.
  if (listener_) return;
  TouchHandler h;
  h.swallow = true;
  h.began = [this](const Touch& t) {
    if (!enabled_ || !visibleOnScreen()) return false;
    active_ = itemAt(t.location);
    if (!active_) return false;
    active_->setSelected(true);
    scrolling_ = false;
    return true;
  };
  h.moved = [this](const Touch& t) {
    ScrollView* view = scrollingAncestor(this);
    if (scrolling_) {
      if (view) view->scrollBy(t.delta());
      return;
    }
    if (view && t.location.distance(t.start) > kScrollSlop) {
      // A menu inside a scroll view hands a drag to the view: the press is over.
      if (active_) active_->setSelected(false);
      active_.reset();
      scrolling_ = true;
      // The first scroll covers the whole distance since the press, so the view catches up with
      // the finger; later moves add only their own delta.
      view->scrollBy(t.location - t.start);
      return;
    }
    MenuItem* now = itemAt(t.location);
    if (now == active_.get()) return;
    if (active_) active_->setSelected(false);
    active_ = now;
    if (active_) active_->setSelected(true);
  };
  h.ended = [this](const Touch& t) {
    // active_ is cleared before the item runs, so the callback finds no press in progress. After a
    // drag was handed over it is already empty and the release does nothing.
    Ref<MenuItem> item = active_;
    active_.reset();
    if (!item) return;
    item->setSelected(false);
    if (item.get() == itemAt(t.location)) {
      Ref<Node> guard(this);
      item->activate();
    }
  };
  h.cancelled = [this](const Touch&) {
    if (active_) active_->setSelected(false);
    active_.reset();
  };
  listener_ = Input::get().addTouch(this, std::move(h));
}

}  // namespace eng
