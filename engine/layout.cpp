/*
 * Turns a JSON layout into a node tree, all or nothing. loadLayout() reads and parses the file,
 * then buildLayout() runs one Builder from the root: build() checks a node's shape, make() creates
 * it from its type and that type's own keys, common() applies the shared properties, and build()
 * recurses into the children. A bad value stops the work at once and the failure passes up through
 * the levels, so the message describes the place where it arose. Files that fail are remembered by
 * name for lostLayouts().
 */
#include "engine/layout.h"

#include <cmath>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/text_catalog.h"
#include "engine/widgets.h"

namespace eng {
namespace {

// Upper bound for a glyph's side. The refusal text in make() spells out 4096, so the two must
// change together.
constexpr float kMaxGlyph = 4096;

// The property readers share one contract: an absent or null key succeeds and leaves `out` as it
// was, so the caller puts the default there first. A value of the wrong kind or range fails and
// sets `error`.
struct Builder {
  std::string error;

  // Returns false so that a reader can report and leave in one statement. The name is looked up
  // with stringMember(), which gives "" for a name that is not a string, so reporting cannot
  // itself fail.
  bool fail(const std::string& what, const Json& j) {
    std::string name = stringMember(j, "name");
    error = what + (name.empty() ? "" : " (node \"" + name + "\")");
    return false;
  }

  bool vec2(const Json& j, const char* key, Vec2& out) {
    const Json& v = member(j, key);
    if (v.is_null()) return true;
    float x = 0, y = 0;
    // Kind and range are tested apart so that the message tells ["a", 1] from [1e300, 1].
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
      return fail(std::string("\"") + key + "\" is not a pair of numbers", j);
    if (!toFloat(v[0], x) || !toFloat(v[1], y))
      return fail(std::string("\"") + key + "\" holds a number out of range", j);
    out = Vec2(x, y);
    return true;
  }

  bool color(const Json& j, const char* key, Color4& out) {
    const Json& v = member(j, key);
    if (v.is_null()) return true;
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return fail(std::string("\"") + key + "\" is not a colour", j);
    // Alpha starts at 255, so a three-component colour is opaque: [255, 128, 0] becomes (255, 128,
    // 0, 255).
    int c[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < v.size(); ++i) {
      double x = 0;
      if (!v[i].is_number()) return fail(std::string("\"") + key + "\" is not a colour", j);
      if (!toDouble(v[i], x) || x < 0 || x > 255)
        return fail(std::string("\"") + key + "\" has a component outside 0-255", j);
      // Fractions are cut, not rounded: 127.9 gives 127. The range check above keeps the value
      // within what a uint8_t holds.
      c[i] = static_cast<int>(x);
    }
    out = Color4(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]),
                 static_cast<uint8_t>(c[3]));
    return true;
  }

  bool string(const Json& j, const char* key, std::string& out) {
    const Json& v = member(j, key);
    if (v.is_null()) return true;
    if (!v.is_string()) return fail(std::string("\"") + key + "\" is not a string", j);
    out = v.get_ref<const std::string&>();
    return true;
  }

  bool number(const Json& j, const char* key, float& out) {
    const Json& v = member(j, key);
    if (v.is_null()) return true;
    if (!v.is_number()) return fail(std::string("\"") + key + "\" is not a number", j);
    if (!toFloat(v, out)) return fail(std::string("\"") + key + "\" is out of range", j);
    return true;
  }

  // Tags and z-orders are whole numbers that fit an int; 1e30 or 2.5 is refused.
  bool whole(const Json& j, const char* key, int& out) {
    const Json& v = member(j, key);
    if (v.is_null()) return true;
    if (!v.is_number()) return fail(std::string("\"") + key + "\" is not a number", j);
    if (!toInt(v, out)) return fail(std::string("\"") + key + "\" is not a whole number in range", j);
    return true;
  }

  bool boolean(const Json& j, const char* key, bool& out) {
    const Json& v = member(j, key);
    if (v.is_null()) return true;
    if (!v.is_boolean()) return fail(std::string("\"") + key + "\" is not true or false", j);
    out = v.get<bool>();
    return true;
  }

  // An unknown word falls back to the centre instead of refusing the layout, and the direction
  // words in make() fall back in the same way. Only an unknown "fill" is an error.
  static HAlign hAlign(const std::string& s) { return s == "left" ? HAlign::Left : s == "right" ? HAlign::Right : HAlign::Center; }
  static VAlign vAlign(const std::string& s) { return s == "top" ? VAlign::Top : s == "bottom" ? VAlign::Bottom : VAlign::Center; }

  // Null means the node was refused. The keys read here belong to one type; name, position, size
  // and the like are left to common(), which runs next.
  Node* make(const std::string& type, const Json& j) {
    if (type == "Node") return Node::make();
    if (type == "Sprite") {
      std::string pic;
      if (!string(j, "picture", pic)) return nullptr;
      return Sprite::make(pic);
    }
    if (type == "Panel") {
      auto* p = Panel::make();
      std::string fill = "none", bg;
      Color4 from, to;
      Vec2 dir(0, -1);
      bool clip = false;
      if (!string(j, "fill", fill) || !color(j, "fillColor", from) || !color(j, "gradientTo", to) ||
          !vec2(j, "gradientDirection", dir) || !string(j, "background", bg) || !boolean(j, "clipping", clip))
        return nullptr;
      // The colours have been read and checked by now, so a malformed "fillColor" refuses the
      // layout even when the fill is "none", which uses no colour.
      if (fill == "solid") {
        p->setFill(Panel::Fill::Solid);
        p->setFillColor(from);
      } else if (fill == "gradient") {
        p->setGradient(from, to, dir);
      } else if (fill != "none") {
        fail("unknown fill \"" + fill + "\"", j);
        return nullptr;
      }
      p->setBackground(bg);
      p->setClipping(clip);
      return p;
    }
    if (type == "Button") {
      std::string normal, pressed, disabled, title, font;
      float size = 20;
      Color4 tc;
      bool bright = true;
      if (!string(j, "normal", normal) || !string(j, "pressed", pressed) || !string(j, "disabled", disabled) ||
          !string(j, "title", title) || !string(j, "titleFont", font) || !number(j, "titleSize", size) ||
          !color(j, "titleColor", tc) || !boolean(j, "bright", bright))
        return nullptr;
      auto* b = Button::make(normal, pressed, disabled);
      // Button titles and Text strings go through the catalogue; a TextAtlas string is passed on
      // as written.
      b->setTitle(tr(title));
      b->setTitleStyle(font, size, tc);
      b->setBright(bright);
      return b;
    }
    if (type == "Text") {
      std::string text, font, h = "center", v = "center";
      float size = 20;
      Color4 c;
      Vec2 area;
      if (!string(j, "text", text) || !string(j, "font", font) || !number(j, "fontSize", size) ||
          !color(j, "textColor", c) || !vec2(j, "area", area) || !string(j, "hAlign", h) || !string(j, "vAlign", v))
        return nullptr;
      auto* t = Text::make(tr(text), font, size);
      t->setTextColor(c);
      // Both sides must be positive for the area to count. With [300, 0] the area is ignored, and
      // "hAlign" and "vAlign" with it.
      if (area.x > 0 && area.y > 0) t->setArea(Size(area.x, area.y), hAlign(h), vAlign(v));
      return t;
    }
    if (type == "TextAtlas") {
      std::string text, pic, first = "0";
      float gw = 0, gh = 0;
      if (!string(j, "text", text) || !string(j, "picture", pic) || !number(j, "glyphWidth", gw) ||
          !number(j, "glyphHeight", gh) || !string(j, "first", first))
        return nullptr;
      // A glyph is at least a pixel: 1e-30 would make the atlas hold more glyphs
      // than any count can say.
      if (first.size() != 1 || !(gw >= 1 && gw <= kMaxGlyph) || !(gh >= 1 && gh <= kMaxGlyph)) {
        fail("text atlas needs positive glyph sizes of 1 to 4096 pixels and one first character", j);
        return nullptr;
      }
      return TextAtlas::make(text, pic, gw, gh, first[0]);
    }
    if (type == "ImageView") {
      std::string pic;
      if (!string(j, "picture", pic)) return nullptr;
      return ImageView::make(pic);
    }
    if (type == "LoadingBar") {
      std::string pic, dir = "left";
      float percent = 100;
      if (!string(j, "picture", pic) || !number(j, "percent", percent) || !string(j, "direction", dir)) return nullptr;
      auto* b = LoadingBar::make(pic, percent);
      b->setDirection(dir == "right" ? LoadingBar::Direction::Right : LoadingBar::Direction::Left);
      return b;
    }
    if (type == "ScrollView") {
      Vec2 inner;
      std::string dir = "vertical";
      bool clip = true, bar = false, bounce = false;
      if (!vec2(j, "innerSize", inner) || !string(j, "scrollDirection", dir) || !boolean(j, "clipping", clip) ||
          !boolean(j, "scrollBar", bar) || !boolean(j, "bounce", bounce))
        return nullptr;
      // The view starts with an empty size; the real one comes from the "size" key in common().
      // "innerSize" is the extent of the content.
      auto* s = ScrollView::make(Size(), Size(inner.x, inner.y));
      s->setDirection(dir == "horizontal" ? ScrollView::Direction::Horizontal
                      : dir == "both"     ? ScrollView::Direction::Both
                                          : ScrollView::Direction::Vertical);
      s->setClipping(clip);
      s->setScrollBarVisible(bar);
      s->setBounce(bounce);
      return s;
    }
    if (type == "Particles") {
      std::string file;
      if (!string(j, "file", file)) return nullptr;
      return Particles::fromFile(file);
    }
    fail("unknown node type \"" + type + "\"", j);
    return nullptr;
  }

  // Common properties; applied after the type's own so a given size wins.
  bool common(Node* n, const Json& j) {
    std::string name;
    int tag = -1, z = 0;
    float scale = 1, rot = 0, opacity = 255;
    // Position, anchor, size and colour default to what the node already has, so leaving them out
    // keeps what its type set up. Name, tag, z, scale, rotation, opacity and visibility fall back
    // to the fixed values here.
    Vec2 pos = n->position(), anchor = n->anchor(), size(n->size().width, n->size().height);
    // NAN marks "scaleXY" as not given. A file cannot produce it, since toFloat() accepts only
    // finite numbers. When the pair is given it wins over "scale".
    Vec2 scaleXY(NAN, NAN);
    bool visible = true, touch = false;
    Color4 col(n->color());
    // Everything is read before the first setter runs, so a refused property leaves the node
    // unchanged.
    if (!string(j, "name", name) || !whole(j, "tag", tag) || !whole(j, "z", z) || !vec2(j, "position", pos) ||
        !vec2(j, "anchor", anchor) || !vec2(j, "size", size) || !number(j, "scale", scale) ||
        !vec2(j, "scaleXY", scaleXY) || !number(j, "rotation", rot) || !boolean(j, "visible", visible) ||
        !number(j, "opacity", opacity) || !color(j, "color", col) || !boolean(j, "touchEnabled", touch))
      return false;
    // Must come before the cast to uint8_t below: converting a float such as 300 or -1 to that
    // type is undefined.
    if (opacity < 0 || opacity > 255) return fail("opacity outside 0-255", j);
    n->setName(name);
    n->setTag(tag);
    n->setZ(z);
    n->setPosition(pos);
    n->setAnchor(anchor);
    if (j.contains("size")) n->setSize(Size(size.x, size.y));
    if (std::isnan(scaleXY.x))
      n->setScale(scale);
    else
      n->setScale(scaleXY.x, scaleXY.y);
    n->setRotation(rot);
    n->setVisible(visible);
    n->setOpacity(static_cast<uint8_t>(opacity));
    // The alpha of "color" is dropped; transparency comes from "opacity" alone.
    n->setColor(Color3(col.r, col.g, col.b));
    if (auto* w = dynamic_cast<Widget*>(n)) {
      // Without the key the widget keeps its own setting; passing on the default false would
      // switch touch off.
      if (j.contains("touchEnabled")) w->setTouchEnabled(touch);
    }
    return true;
  }

  Ref<Node> build(const Json& j, int depth) {
    // Bounds the recursion, so a deeply nested file cannot exhaust the stack. The root has depth
    // 0: a node at depth 64 is still built, one at 65 is refused.
    if (depth > 64) {
      fail("layout nested too deep", j);
      return nullptr;
    }
    if (!j.is_object()) {
      error = "a node is not an object";
      return nullptr;
    }
    const Json& type = member(j, "type");
    if (!type.is_string()) {
      fail("a node has no \"type\"", j);
      return nullptr;
    }
    // The Ref holds the node from here on, so each early return below lets go of the partly built
    // tree.
    Ref<Node> n(make(type.get_ref<const std::string&>(), j));
    if (!n || !common(n.get(), j)) return nullptr;
    const Json& kids = member(j, "children");
    if (!kids.is_null() && !kids.is_array()) {
      fail("\"children\" is not a list", j);
      return nullptr;
    }
    // An absent "children" is a null value, which iterates as an empty list. One refused child
    // refuses its parent, and so the whole layout; `error` already holds the child's message.
    for (const Json& k : kids) {
      Ref<Node> c = build(k, depth + 1);
      if (!c) return nullptr;
      n->add(c.get(), c->z());
    }
    return n;
  }
};

}  // namespace

// `error` may be null and is written only on failure.
Node* buildLayout(const Json& root, std::string* error) {
  Builder b;
  Ref<Node> n = b.build(root, 0);
  if (!n) {
    if (error) *error = b.error;
    return nullptr;
  }
  // Hand the tree to the frame pool like every freshly made node.
  return pooled(n.get());
}

namespace {
// A set, so a file that fails each time its screen opens counts once.
std::set<std::string>& lost() {
  static std::set<std::string> files;
  return files;
}
}  // namespace

Node* loadLayout(const std::string& file) {
  auto text = readAsset(file);
  if (!text) {
    lost().insert(file);
    return nullptr;
  }
  // Shared by both stages: parseJson() fills it for malformed text, buildLayout() for a refused
  // node, and the log line below prints whichever failed.
  std::string error;
  auto j = parseJson(*text, &error);
  Node* n = j ? buildLayout(*j, &error) : nullptr;
  if (!n) lost().insert(file);
  // A screen that loads its layout each time it opens says once what is wrong with it.
  if (!n && firstReport("layout refused", file)) log("layout %s refused: %s", file.c_str(), error.c_str());
  return n;
}

// Distinct files that could not be read, parsed or built so far. A later successful load does not
// take a name out again.
size_t lostLayouts() { return lost().size(); }

}  // namespace eng
