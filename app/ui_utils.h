#pragma once
// Finding nodes of loaded layouts by editor name or tag, and wiring buttons.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/widgets.h"

namespace UIUtils {

// Pre-order depth-first search: the root first, then each child's subtree in
// the order of the child list; the earlier sibling's subtree wins.
eng::Node* seekNodeByTag(eng::Node* root, int tag);
// Names compare exactly, by length and bytes: "stop" does not find "stop_close".
eng::Node* seekNodeByName(eng::Node* root, const std::string& name);

// The named button with the handler attached, or null (nothing attached) when
// the name is missing or the node is no button.
eng::Button* initButtonClick(eng::Node* root, const std::string& name, std::function<void(eng::Node*)> onClick);
eng::Button* initButtonTouch(eng::Node* root, const std::string& name,
                             std::function<void(eng::Node*, eng::TouchPhase)> onTouch);

}  // namespace UIUtils
