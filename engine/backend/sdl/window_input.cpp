#include "engine/backend/sdl/window_input.h"

#include "engine/lifecycle.h"
#include "engine/settings.h"
#include "engine/stage.h"

namespace eng::sdl {
namespace {
// The screens take one touch at a time (one-by-one listeners): the mouse's or
// the first finger's, under the same id.
constexpr int kTouch = 0;

// The engine's key for an SDL key, or Other for keys no screen takes.
Key engineKey(SDL_Keycode k) {
  // The digit keycodes are consecutive, so the offset is the digit itself: SDLK_7 - SDLK_0 is 7.
  if (k >= SDLK_0 && k <= SDLK_9) return keyOfDigit(k - SDLK_0);
  // SDL orders the keypad 1 to 9 and then 0, so the offset is one short (KP_4 gives 3 + 1 = 4) and
  // KP_0 needs its own case below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return keyOfDigit(k - SDLK_KP_1 + 1);
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_MENU: return Key::Menu;
    case SDLK_KP_0: return Key::Digit0;
    case SDLK_DELETE:
    case SDLK_KP_PERIOD: return Key::Delete;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    default: return Key::Other;
  }
}
}  // namespace

WindowInput::WindowInput(std::function<void()> onBackground, std::function<void()> onForeground)
    : onBackground_(std::move(onBackground)), onForeground_(std::move(onForeground)) {
  // An empty hook is replaced here, so goBackground() and goForeground() can call theirs without
  // testing it; calling an empty std::function would throw.
  if (!onBackground_) onBackground_ = [] { Stage::get().stopLoop(); };
  if (!onForeground_) onForeground_ = [] { Stage::get().startLoop(); };
}

void WindowInput::setSizes(Size windowUnits, Size pixels) {
  units_ = windowUnits;
  pixels_ = pixels;
  Stage::get().setFrameSize(pixels);
}

Vec2 WindowInput::mouseToDesign(int x, int y) const {
  // Pixels per window unit: 1080 pixels across 540 units give 2, so a click at x = 100 becomes
  // pixel 200. A zero size, as before any layout, falls back to 1 instead of dividing by zero.
  float sx = units_.width > 0 ? pixels_.width / units_.width : 1;
  float sy = units_.height > 0 ? pixels_.height / units_.height : 1;
  return Stage::get().frameToDesign({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
}

Vec2 WindowInput::fingerToDesign(float x, float y) const {
  // SDL reports fingers as fractions of the window, not in window units, so the pixel size alone
  // scales them: 0.5 of 1080 is 540.
  return Stage::get().frameToDesign({x * pixels_.width, y * pixels_.height});
}

void WindowInput::goBackground() {
  if (background_) return;
  background_ = true;
  onBackground_();
  // A phone may end an app in the background without a word: what the
  // player did so far is made durable now, not at the next frame.
  settings().flush();
}

void WindowInput::goForeground() {
  // A shown or maximised event while already in the foreground stops here, so the hook runs only
  // after an earlier goBackground().
  if (!background_) return;
  background_ = false;
  redraw_ = true;
  onForeground_();
}

void WindowInput::handle(const SDL_Event& e) {
  Stage& stage = Stage::get();
  switch (e.type) {
    case SDL_QUIT:
      requestEnd();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; their fingers come as finger events.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_ || fingerDown_)
        break;
      mouseDown_ = true;
      stage.touchDown(kTouch, mouseToDesign(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      if (!(e.motion.state & SDL_BUTTON_LMASK)) {
        // The release happened where we could not see it: end the touch here.
        mouseDown_ = false;
        stage.touchUp(kTouch, mouseToDesign(e.motion.x, e.motion.y));
        break;
      }
      stage.touchMove(kTouch, mouseToDesign(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      stage.touchUp(kTouch, mouseToDesign(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
      // The first finger owns the touch until it lifts; later fingers change nothing.
      if (fingerDown_ || mouseDown_) break;
      fingerDown_ = true;
      fingerTouch_ = e.tfinger.touchId;
      finger_ = e.tfinger.fingerId;
      stage.touchDown(kTouch, fingerToDesign(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.touchId == fingerTouch_ && e.tfinger.fingerId == finger_)
        stage.touchMove(kTouch, fingerToDesign(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.touchId != fingerTouch_ || e.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      stage.touchUp(kTouch, fingerToDesign(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYDOWN:
      // A held key repeats through the screens' own timers, not the keyboard's.
      if (e.key.repeat) break;
      if (Key k = engineKey(e.key.keysym.sym); k != Key::Other) stage.keyDown(k);
      break;
    case SDL_KEYUP:
      if (Key k = engineKey(e.key.keysym.sym); k != Key::Other) stage.keyUp(k);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      goBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      goForeground();
      break;
    case SDL_APP_TERMINATING:
      // The phone ends the app: the store is closed now (the process may not
      // get further), and the loop ends.
      settings().close();
      requestEnd();
      break;
    case SDL_APP_LOWMEMORY:
      lowMemory_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          goBackground();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          goForeground();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          resized_ = true;
          redraw_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          redraw_ = true;
          break;
        case SDL_WINDOWEVENT_CLOSE:
          requestEnd();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace eng::sdl
