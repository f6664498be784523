#pragma once
// Image menus: items that show a normal and a pressed picture and call back
// when a touch that began on them ends on them. A toggle item steps through its
// states, then calls back. A menu is placed at (0, 0) unless moved. Inside a scroll
// view, a drag that begins on an item scrolls the view, and items clipped out of
// the view are not hit.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Node* item)>;
  std::string className() const override { return "MenuItem"; }
  void setCallback(Callback cb) { callback_ = std::move(cb); }
  void setEnabled(bool e) { enabled_ = e; }
  bool enabled() const { return enabled_; }
  virtual void setSelected(bool s) { selected_ = s; }
  bool selected() const { return selected_; }
  virtual void activate();
  bool hitTest(Vec2 world) const;

 protected:
  MenuItem();
  Callback callback_;
  bool enabled_ = true, selected_ = false;
};

class MenuImage : public MenuItem {
 public:
  static MenuImage* make(const std::string& normal, const std::string& selected = "", Callback cb = nullptr,
                         const std::string& disabled = "");
  std::string className() const override { return "MenuImage"; }
  std::string shownPicture() const override { return picture(); }
  const std::string& picture() const;
  const std::string& normalPicture() const { return normal_; }
  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  std::string normal_, selectedPic_, disabled_;
};

class MenuToggle : public MenuItem {
 public:
  static MenuToggle* make(std::vector<MenuItem*> states, Callback cb = nullptr);
  std::string className() const override { return "MenuToggle"; }
  void setSelectedIndex(size_t i);
  size_t selectedIndex() const { return index_; }
  MenuItem* selectedItem() const;
  void setSelected(bool s) override;
  void activate() override;

 private:
  std::vector<MenuItem*> states_;
  size_t index_ = 0;
};

class Menu : public Node {
 public:
  static Menu* make(std::vector<MenuItem*> items = {});
  Menu();
  std::string className() const override { return "Menu"; }
  void addItem(MenuItem* item) { add(item); }
  void setEnabled(bool e) { enabled_ = e; }
  bool enabled() const { return enabled_; }
  void onEnter() override;

 private:
  MenuItem* itemAt(Vec2 world);
  void onCleanup() override { listener_ = 0; active_.reset(); }
  Ref<MenuItem> active_;
  bool enabled_ = true, scrolling_ = false;
  int listener_ = 0;
};

}  // namespace eng
