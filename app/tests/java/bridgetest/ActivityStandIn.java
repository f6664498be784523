package bridgetest;

// The phone's activity as a desktop Java VM can run it: it starts the game the
// way SDL's activity does. Loading JNIHelper loads the game's library; the
// game's one entry then runs on a Java thread of its own named SDLThread, and
// touches, the back key and the app's lifecycle reach the game as SDL events.
// The natives are what SDL's Java glue binds on a phone; the test binds them.
public final class ActivityStandIn {
  static native int nativeRunMain(String library, String function, String[] arguments);
  // action: 0 down, 1 up, 2 move; x and y from 0 to 1 across the screen.
  static native void onNativeTouch(int action, long finger, float x, float y);
  static native void onNativeKey(boolean down, int androidKeyCode);
  static native void nativePause();
  static native void nativeResume();

  public static final int KEYCODE_BACK = 4;

  private final String library;
  private final String[] arguments;
  private Thread sdlThread;
  private volatile int status = Integer.MIN_VALUE;

  public ActivityStandIn(String library, String[] arguments) {
    this.library = library;
    this.arguments = arguments.clone();
  }

  public void onCreate() throws ClassNotFoundException {
    // The host's callbacks class loads the library, as on a phone.
    Class.forName("com.brontel.util.JNIHelper", true, ActivityStandIn.class.getClassLoader());
    sdlThread = new Thread(() -> status = nativeRunMain(library, "SDL_main", arguments), "SDLThread");
    sdlThread.start();
  }

  public void onPause() { nativePause(); }
  public void onResume() { nativeResume(); }

  public void tap(float x, float y) {
    onNativeTouch(0, 0, x, y);
    onNativeTouch(1, 0, x, y);
  }

  public void back() {
    onNativeKey(true, KEYCODE_BACK);
    onNativeKey(false, KEYCODE_BACK);
  }

  // The game's exit status once it has ended, or MIN_VALUE if it still runs after ms.
  public int waitForEnd(long ms) throws InterruptedException {
    sdlThread.join(ms);
    return sdlThread.isAlive() ? Integer.MIN_VALUE : status;
  }
}
