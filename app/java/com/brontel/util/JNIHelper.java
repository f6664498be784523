package com.brontel.util;

/**
 * The game's native callbacks. Loading this class loads the game's library:
 * on a phone libstarhall.so from the app (System.loadLibrary; SDL's activity
 * has usually loaded it already), on the desktop the file the system property
 * starhall.library names. Every callback may be called from any thread.
 */
public final class JNIHelper {
  static {
    String library = System.getProperty("starhall.library");
    if (library != null && !library.isEmpty()) {
      System.load(library);
    } else {
      System.loadLibrary("starhall");
    }
  }

  private JNIHelper() {}

  /** Ends the game: its loop stops after the frame it is in, and SDL_main returns. */
  public static native void exitGame();

  public static native void setUserInfo(long userId);

  public static native void setEntries();

  public static native void onNetworkStateChanged();

  public static native void onVideoComplete();

  public static native void showNotice();
}
