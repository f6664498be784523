#pragma once
// Popups over the board take every touch: their own buttons are asked first, nothing
// below them hears of a touch while they are up.
namespace eng {
class Node;
}

namespace flowPopup {

// Registers a swallowing listener on `popup` that claims every touch.
void claimEveryTouch(eng::Node* popup);

}  // namespace flowPopup
