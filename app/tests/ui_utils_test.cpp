// Looking nodes up in layouts and wiring buttons.
#include <gtest/gtest.h>

#include "app/ui_utils.h"
#include "engine/testing/harness.h"

using namespace eng;

namespace {
// With a null parent the node stays loose and serves as a root. Returning the new node lets calls
// nest to build a deeper branch.
Node* named(Node* parent, const std::string& name, int tag = -1) {
  auto* n = Node::make();
  n->setName(name);
  n->setTag(tag);
  if (parent) parent->add(n);
  return n;
}
}  // namespace

// Two nodes share the name "target" and the tag 9: one three levels down under "a" and "b", the
// other directly under the root. A breadth-first search would return the shallow one, so expecting
// the deep one pins the order down.
TEST(UIUtils, PreOrderSearchWithTheEarlierSubtreeWinning) {
  Harness h;
  Node* root = named(nullptr, "stop", 5);
  Node* first = named(root, "a", 1);
  Node* deep = named(named(first, "b", 2), "target", 9);
  Node* shallow = named(root, "target", 9);
  named(root, "stop_close", 3);
  struct Case {
    const char* what;
    Node* found;
    Node* expected;
  };
  // The searches run while this table is being built; the loop below merely compares the pointers.
  std::vector<Case> cases = {
      {"null root", UIUtils::seekNodeByName(nullptr, "stop"), nullptr},
      {"null root by tag", UIUtils::seekNodeByTag(nullptr, 5), nullptr},
      {"root matches first", UIUtils::seekNodeByName(root, "stop"), root},
      {"root matches first by tag", UIUtils::seekNodeByTag(root, 5), root},
      {"earlier sibling's deep match wins", UIUtils::seekNodeByName(root, "target"), deep},
      {"same by tag", UIUtils::seekNodeByTag(root, 9), deep},
      {"later subtree when only there", UIUtils::seekNodeByName(shallow, "target"), shallow},
      {"prefix is no match", UIUtils::seekNodeByName(first, "stop"), nullptr},
      {"longer name is no match", UIUtils::seekNodeByName(root, "stop_close_x"), nullptr},
      {"missing tag", UIUtils::seekNodeByTag(root, 77), nullptr},
  };
  for (auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;
  // The explicit length 7 keeps the nul and the four letters after it, which a plain C string
  // would lose.
  std::string withNul("ta\0rget", 7);
  EXPECT_EQ(UIUtils::seekNodeByName(root, withNul), nullptr);
}

// Click and touch handlers are attached to the same button, and both must fire, so neither
// replaces the other.
TEST(UIUtils, ButtonsAreWiredOnlyWhenTheyAreButtons) {
  Harness h;
  Node* root = named(nullptr, "root");
  auto* b = Button::make("");
  b->setName("stop_close");
  root->add(b);
  named(root, "plain");
  int clicks = 0, phases = 0;
  EXPECT_EQ(UIUtils::initButtonClick(root, "stop_close", [&](Node*) { ++clicks; }), b);
  EXPECT_EQ(UIUtils::initButtonTouch(root, "stop_close", [&](Node*, TouchPhase) { ++phases; }), b);
  // "plain" is found by name but is no Button, so it fails on its type, whereas "missing" fails in
  // the search itself. Both lambdas raise the same counter as the real button's.
  EXPECT_EQ(UIUtils::initButtonClick(root, "plain", [&](Node*) { ++clicks; }), nullptr);
  EXPECT_EQ(UIUtils::initButtonClick(root, "missing", [&](Node*) { ++clicks; }), nullptr);
  EXPECT_EQ(UIUtils::initButtonTouch(nullptr, "stop_close", [&](Node*, TouchPhase) { ++phases; }), nullptr);
  b->performClick();
  // One click counted means the refused attachments left nothing behind on the button.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(phases, 2);  // began and ended
}
