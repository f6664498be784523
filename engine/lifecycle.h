#pragma once
// Ending the engine from anywhere on the display thread (the host's exit
// callback, the back key of the desktop host): the frame loop stops after the
// current frame.
namespace eng {
void requestEnd();
bool endRequested();
void clearEndRequest();
}  // namespace eng
