package com.brontel.util;

// The game's native callbacks, as the host declares them. The host loads the
// game's library before it first calls one; the test names the built file.
public final class JNIHelper {
  static {
    String library = System.getProperty("starhall.library");
    if (library == null) throw new IllegalStateException("starhall.library is not set");
    System.load(library);
  }

  private JNIHelper() {}

  public static native void exitGame();
  public static native void setUserInfo(long userId);
  public static native void setEntries();
  public static native void onNetworkStateChanged();
  public static native void onVideoComplete();
  public static native void showNotice();
}
