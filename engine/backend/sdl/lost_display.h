#pragma once
// When the X server goes away under a running window, the X library ends the
// program itself from inside the event poll: it prints its own lines and calls
// exit(1), and there is no way back to the frame loop. We take that over: one
// log line, the stage's shutdown while everything is still alive, then exit
// with kLostDisplayStatus.
namespace eng::sdl {

constexpr int kLostDisplayStatus = 3;

// Installs the above when the video driver is X11; call after video starts.
void endOnLostDisplay();

// What then happens; it does not return.
[[noreturn]] void lostDisplay();

}  // namespace eng::sdl
