#pragma once
// Ending the engine: the frame loop stops after the current frame. The display
// thread asks for it (the desktop host's back key, a closed window); the Java
// host's exit callback may ask from any thread of its own, so the request is
// atomic and wakes a loop that sleeps on a still screen.
namespace eng {
void requestEnd();
bool endRequested();
void clearEndRequest();

// Called on the requesting thread by every requestEnd while set: the window
// loop installs a wake-up of its event wait here. Null removes it.
using EndWaker = void (*)();
void setEndWaker(EndWaker waker);
}  // namespace eng
