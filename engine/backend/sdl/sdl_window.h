#pragma once
// The desktop backend: a window that shows the stage, the mouse and keys as
// the finger and the back key, the mixer for sound, and offscreen drawing for
// screenshots. The only code that includes SDL.
#include <functional>
#include <string>

namespace eng::sdl {

struct WindowOptions {
  std::string title = "Star";
  float scale = 0;  // window size = design size x scale; 0 fits the screen
  bool fullscreen = false;
  // Minimising or hiding the window, and showing it again. Empty: the stage's
  // frame loop stops and starts.
  std::function<void()> onBackground, onForeground;
  // Whether a render device is there for GL to draw through (the desktop's
  // renderer choice, engine/backend/sdl/renderer_choice.h): looked for on
  // the machine, or told (a test of the choice's GL path).
  enum class RenderDevice { LookForOne, Present, Absent };
  RenderDevice renderDevice = RenderDevice::LookForOne;
};

// Opens the window, calls start() once (it runs the first scene) and runs
// frames at the stage's frame interval until the engine ends. Without a
// display it prints one clear line (and how to run under Xvfb) and returns 2;
// a display lost while it runs ends the program with one line and status 3.
// With STAR_CHECK_FRAMES=1 every frame shown is checked against the same
// frame drawn whole; a difference ends the program with one line and status 4.
int runWindowed(const WindowOptions& options, const std::function<void()>& start);

// Draws the running scene with the software renderer into a PNG of
// width x height pixels (the design area stretched over it).
bool saveScreenshot(const std::string& file, int width = 540, int height = 960);

// Real text metrics from the mapped fonts, so label sizes match what is drawn.
void installTextMetrics();

// The mixer as the audio backend; false (one log line) without an audio
// device, and the game then runs silent.
bool installMixerAudio();

}  // namespace eng::sdl
