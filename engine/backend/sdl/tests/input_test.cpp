// Window events as touches, keys, background and the end.
#include "engine/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/window_input.h"
#include "engine/layer.h"
#include "engine/lifecycle.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace eng::sdl {
namespace {

// One entry for each call of the touch handlers, in the order they came, so a test can check both
// how many there were and their sequence.
struct Heard {
  std::string what;
  int id;
  Vec2 at;
};

// The listeners sit on the running scene and write down what reaches them. The tests hand SDL
// events straight to input_.handle(), with no window and no event queue between, so each result is
// there as soon as the call returns.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_.run(Scene::make());
    Node* scene = Stage::get().scene();
    TouchHandler h;
    h.began = [this](const Touch& t) {
      heard_.push_back({"down", t.id, t.location});
      return true;
    };
    h.moved = [this](const Touch& t) { heard_.push_back({"move", t.id, t.location}); };
    h.ended = [this](const Touch& t) { heard_.push_back({"up", t.id, t.location}); };
    Input::get().addTouch(scene, h);
    KeyHandler k;
    k.pressed = [this](Key key) {
      keys_.push_back(key == Key::Back ? "back down" : "other down");
      // Presses and releases go into the same list unmarked, so one full keystroke leaves its Key
      // here twice. keys_ is the list that tells them apart.
      pressed_.push_back(key);
    };
    k.released = [this](Key key) {
      keys_.push_back(key == Key::Back ? "back up" : "other up");
      pressed_.push_back(key);
    };
    Input::get().addKeys(scene, k);
    // A high-density window: 270 x 480 window units, 540 x 960 pixels.
    input_.setSizes(Size(270, 480), Size(540, 960));
  }

  // Positions are in window units, not pixels. SDL_Event is a union, so only the member that
  // belongs to the type is filled. The state mask counts for motion alone, and a button event is
  // made for the left button.
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 state = 0, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = state;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
    }
    return e;
  }
  // Unlike the mouse, a finger's position is a fraction of the window from 0 to 1, counted from
  // the top-left corner.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
  }

  // Declared before input_, so the stage is up before the input is built and is taken down after
  // it.
  Harness harness_;
  int backgrounds_ = 0, foregrounds_ = 0;
  // The hooks only count their calls. Both counters are declared above, so they are already zero
  // when the input is built.
  WindowInput input_{[this] { ++backgrounds_; }, [this] { ++foregrounds_; }};
  std::vector<Heard> heard_;
  std::vector<std::string> keys_;
  std::vector<Key> pressed_;
};

// The window is 270 units wide and 540 pixels wide, so a position doubles on its way to pixels.
TEST_F(WindowInputTest, LeftButtonIsTheFingerInDesignPoints) {
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 135, 120));              // pixels (270, 240)
  input_.handle(mouse(SDL_MOUSEMOTION, 0, 480, SDL_BUTTON_LMASK));  // the bottom-left corner
  input_.handle(mouse(SDL_MOUSEBUTTONUP, 270, 0));                  // the top-right corner
  input_.handle(mouse(SDL_MOUSEMOTION, 10, 10, 0));                 // not held: nothing
  ASSERT_EQ(heard_.size(), 3u);
  EXPECT_EQ(heard_[0].what, "down");
  EXPECT_EQ(heard_[0].id, 0);
  // The window counts y down from the top, the design up from the bottom: 120 units are 240
  // pixels, and 960 - 240 = 720.
  EXPECT_EQ(heard_[0].at, Vec2(270, 720));
  EXPECT_EQ(heard_[1].what, "move");
  EXPECT_EQ(heard_[1].at, Vec2(0, 0));
  EXPECT_EQ(heard_[2].what, "up");
  EXPECT_EQ(heard_[2].at, Vec2(540, 960));
}

// No button-up event comes here. The motion's empty button mask is the only sign of the release,
// and the touch has to end on it.
TEST_F(WindowInputTest, ReleaseSeenOnlyThroughMotionEndsTheTouch) {
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 135, 240));
  input_.handle(mouse(SDL_MOUSEMOTION, 100, 240, 0));  // the button is no longer held
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 135, 240));
  ASSERT_EQ(heard_.size(), 3u);
  EXPECT_EQ(heard_[1].what, "up");
  // The touch ends where the motion was, not where the button went down: 100 * 2 = 200 and 960 -
  // 240 * 2 = 480.
  EXPECT_EQ(heard_[1].at, Vec2(200, 480));
  EXPECT_EQ(heard_[2].what, "down");
}

// While one finger is down, other fingers and the mouse are dropped whole: neither their down,
// their moves nor their up may reach the scene or end the first finger's touch.
TEST_F(WindowInputTest, TheFirstFingerOwnsTheTouchUntilItLifts) {
  input_.handle(finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
  input_.handle(finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f));    // a second finger: nothing
  input_.handle(finger(SDL_FINGERMOTION, 99, 0.9f, 0.9f));  // nor its moves
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));        // nor the mouse meanwhile
  input_.handle(finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f));
  input_.handle(finger(SDL_FINGERUP, 99, 0.5f, 0.5f));
  input_.handle(finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
  input_.handle(finger(SDL_FINGERUP, 1234, 0.5f, 0.25f));  // a finger never seen going down
  // Touch screens also send mouse events for the first finger: not a second touch.
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_TOUCH_MOUSEID));
  input_.handle(finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f));  // once it lifted, the next finger has it
  // Down, move and up from finger 77, then the down of finger 99. Any event let through by mistake
  // would raise the count.
  ASSERT_EQ(heard_.size(), 4u);
  EXPECT_EQ(heard_[0].what, "down");
  // 0.25 of 540 is 135. With y turned over, (1 - 0.75) * 960 = 240.
  EXPECT_EQ(heard_[0].at, Vec2(135, 240));
  EXPECT_EQ(heard_[1].what, "move");
  EXPECT_EQ(heard_[1].at, Vec2(270, 720));
  EXPECT_EQ(heard_[2].what, "up");
  EXPECT_EQ(heard_[3].what, "down");
  EXPECT_EQ(heard_[3].at, Vec2(270, 480));
  // SDL's ids 77 and 99 do not reach the handlers: both fingers arrive under the same id.
  for (const Heard& h : heard_) EXPECT_EQ(h.id, heard_[0].id) << "one touch id for the one touch";
}

TEST_F(WindowInputTest, EscapeAndThePhoneKeyAreTheBackKey) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    input_.handle(key(SDL_KEYDOWN, k));
    input_.handle(key(SDL_KEYDOWN, k, true));  // held: the repeat is not another press
    input_.handle(key(SDL_KEYUP, k));
  }
  input_.handle(key(SDL_KEYDOWN, SDLK_a));  // a key no screen takes is not passed on
  input_.handle(key(SDL_KEYUP, SDLK_a));
  // Two keys with one press and one release each. The repeats and the letter leave nothing behind.
  EXPECT_EQ(keys_, (std::vector<std::string>{"back down", "back up", "back down", "back up"}));
}

TEST_F(WindowInputTest, DigitsEraseKeysArrowsAndSpaceReachTheScreens) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  // Only the first element has to name Case: the list's type is deduced from it, and the bare
  // braces after it convert. The number pad's digits must give the same keys as the top row.
  for (Case c : {Case{SDLK_1, Key::Digit1}, {SDLK_9, Key::Digit9}, {SDLK_0, Key::Digit0}, {SDLK_KP_1, Key::Digit1},
                 {SDLK_KP_9, Key::Digit9}, {SDLK_KP_0, Key::Digit0}, {SDLK_DELETE, Key::Delete},
                 {SDLK_BACKSPACE, Key::Backspace}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
                 {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_SPACE, Key::Space}}) {
    pressed_.clear();
    input_.handle(key(SDL_KEYDOWN, c.sdl));
    input_.handle(key(SDL_KEYUP, c.sdl));
    // Exactly two entries, the press and the release, both as the same key. A key that was not
    // mapped would leave the list empty.
    EXPECT_EQ(pressed_, (std::vector<Key>{c.key, c.key})) << SDL_GetKeyName(c.sdl);
  }
}

// Minimising may come as two events, and so may the return. The hooks belong to the change of
// state, not to the event, so the second of each pair must not run them again.
TEST_F(WindowInputTest, MinimisingRunsTheBackgroundHookOnce) {
  input_.handle(window(SDL_WINDOWEVENT_MINIMIZED));
  input_.handle(window(SDL_WINDOWEVENT_HIDDEN));
  EXPECT_TRUE(input_.inBackground());
  EXPECT_EQ(backgrounds_, 1);
  EXPECT_EQ(foregrounds_, 0);
  input_.handle(window(SDL_WINDOWEVENT_RESTORED));
  input_.handle(window(SDL_WINDOWEVENT_SHOWN));
  EXPECT_FALSE(input_.inBackground());
  EXPECT_EQ(backgrounds_, 1);
  EXPECT_EQ(foregrounds_, 1);
  EXPECT_TRUE(input_.takeRedraw());  // what was hidden is drawn again
}

// With null hooks the input falls back on the stage itself: going away stops its loop and coming
// back starts it.
TEST_F(WindowInputTest, WithoutHooksTheFrameLoopStopsAndStarts) {
  WindowInput plain{nullptr, nullptr};
  plain.handle(window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_FALSE(Stage::get().looping());
  plain.handle(window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(Stage::get().looping());
}

// Closing the window and SDL's quit event are separate ways to the same end request.
TEST_F(WindowInputTest, ClosingTheWindowEndsTheEngine) {
  for (bool viaQuit : {false, true}) {
    // The request stays set until cleared. Without this the second round would pass on what the
    // first one left.
    clearEndRequest();
    SDL_Event e = viaQuit ? SDL_Event{} : window(SDL_WINDOWEVENT_CLOSE);
    if (viaQuit) e.type = SDL_QUIT;
    input_.handle(e);
    EXPECT_TRUE(endRequested()) << viaQuit;
  }
  // Later tests in this process must not find the engine already asked to end.
  clearEndRequest();
}

TEST_F(WindowInputTest, ResizeSetsTheStagesFrameSize) {
  input_.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED));
  EXPECT_TRUE(input_.takeResized());
  // Taking the flag also clears it, so one resize is reported once.
  EXPECT_FALSE(input_.takeResized());
  input_.setSizes(Size(1080, 960), Size(1080, 960));
  EXPECT_EQ(Stage::get().frameSize(), Size(1080, 960));
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 540, 480));
  ASSERT_EQ(heard_.size(), 1u);
  // The design stays 540 x 960 while the window is now 1080 x 960: x is 540 * 540 / 1080 = 270,
  // and y is 960 - 480 = 480.
  EXPECT_EQ(heard_[0].at, Vec2(270, 480));  // stretched both ways
}

}  // namespace
}  // namespace eng::sdl
