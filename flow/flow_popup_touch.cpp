/*
 * Answers true to each touch start and swallows it, through a listener tied to the popup node.
 */
#include "flow/flow_popup_touch.h"

#include "engine/input.h"

namespace flowPopup {

void claimEveryTouch(eng::Node* popup) {
  eng::TouchHandler claim;
  claim.swallow = true;
  claim.began = [](const eng::Touch&) { return true; };
  eng::Input::get().addTouch(popup, claim);
}

}  // namespace flowPopup
