package com.brontel.util;

// The game's native callbacks, as the host declares them.
public final class JNIHelper {
  private JNIHelper() {}

  public static native void exitGame();
  public static native void setUserInfo(long userId);
  public static native void setEntries();
  public static native void onNetworkStateChanged();
  public static native void onVideoComplete();
  public static native void showNotice();
}
