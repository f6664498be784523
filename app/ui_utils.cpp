/*
 * Searches a node tree recursively and attaches handlers to buttons found by name. Both searches
 * skip null children and pass the first match straight up, which ends the walk. The two wiring
 * functions look at that first match alone: if a plain node comes before a button of the same
 * name, they return null.
 */
#include "app/ui_utils.h"

namespace UIUtils {

eng::Node* seekNodeByTag(eng::Node* root, int tag) {
  if (!root) return nullptr;
  if (root->tag() == tag) return root;
  const auto& kids = root->childList();
  const size_t count = kids.size();
  // The walk covers at most the children counted at the start, and rechecks the current size
  // before each access.
  for (size_t i = 0; i < count && i < kids.size(); ++i) {
    if (!kids[i]) continue;
    if (eng::Node* found = seekNodeByTag(kids[i].get(), tag)) return found;
  }
  return nullptr;
}

eng::Node* seekNodeByName(eng::Node* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (const auto& child : root->childList()) {
    if (!child) continue;
    if (eng::Node* found = seekNodeByName(child.get(), name)) return found;
  }
  return nullptr;
}

eng::Button* initButtonClick(eng::Node* root, const std::string& name, std::function<void(eng::Node*)> onClick) {
  // A dynamic_cast of null gives null, so a missing name and a wrong type take the same path.
  auto* button = dynamic_cast<eng::Button*>(seekNodeByName(root, name));
  if (button) button->onClick(std::move(onClick));
  return button;
}

eng::Button* initButtonTouch(eng::Node* root, const std::string& name,
                             std::function<void(eng::Node*, eng::TouchPhase)> onTouch) {
  auto* button = dynamic_cast<eng::Button*>(seekNodeByName(root, name));
  if (button) button->onTouch(std::move(onTouch));
  return button;
}

}  // namespace UIUtils
