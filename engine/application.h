#pragma once
// The application object the engine starts: its hooks are called by the
// backend that runs it (the desktop window, or a test).
namespace eng {

// Bits of the display context, asked for before the view exists.
struct ContextAttributes {
  int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  // Before the view exists: which context to ask for.
  virtual void chooseContext(ContextAttributes&) {}
  // Once, when the engine has finished launching; false aborts the start.
  virtual bool started() = 0;
  virtual void wentToBackground() {}
  virtual void cameToForeground() {}

  // The context hook, then the start-up hook.
  bool launch() {
    chooseContext(context_);
    return started();
  }
  const ContextAttributes& context() const { return context_; }

 private:
  ContextAttributes context_;
};

}  // namespace eng
