package com.brontel;

import com.brontel.util.JNIHelper;

/**
 * The device queries the game asks the host for, and the hub's back key. The
 * game calls these static methods from its own thread; what they answer comes
 * from the {@link Device} the app's activity installs (on a phone one built on
 * the platform's services; on the desktop a stand-in). Until one is installed
 * every query gives its neutral answer and the back key ends the game.
 */
public final class AppHandler {
  /** What the platform answers. Called on the game's thread. */
  public interface Device {
    boolean isNetworkOk();
    void vibrate(int milliseconds);
    String gameVersion();
    int gameVersionCode();
    int gameId();
    int storeType();
    /** 2 hides the hub's "more" card. */
    int moduleFlag();
    int videoPictureType();
    String deviceId();
    void dial(String number);
    void copyToClipboard(String text);
    void showNotice();
    int exitType();
    /** The back key on the hub: the host decides, and calls JNIHelper.exitGame() to leave. */
    void onPressBack();
  }

  private static volatile Device device;

  private AppHandler() {}

  /** Installs the device every later query goes to; null removes it. */
  public static void install(Device d) {
    device = d;
  }

  public static boolean isNetWorkOK() {
    Device d = device;
    return d != null && d.isNetworkOk();
  }

  public static void doVibrate(int value) {
    Device d = device;
    if (d != null) d.vibrate(value);
  }

  public static String getGameVer() {
    Device d = device;
    return d == null ? "" : d.gameVersion();
  }

  public static int getGameVerCode() {
    Device d = device;
    return d == null ? 0 : d.gameVersionCode();
  }

  public static int getGameId() {
    Device d = device;
    return d == null ? 0 : d.gameId();
  }

  public static int getGameStoreType() {
    Device d = device;
    return d == null ? 0 : d.storeType();
  }

  public static int getModuleFlag() {
    Device d = device;
    return d == null ? 0 : d.moduleFlag();
  }

  public static int getVideoPicType() {
    Device d = device;
    return d == null ? 0 : d.videoPictureType();
  }

  public static String getImei() {
    Device d = device;
    return d == null ? "" : d.deviceId();
  }

  public static void dial(String number) {
    Device d = device;
    if (d != null) d.dial(number);
  }

  public static void copyToClipboard(String text) {
    Device d = device;
    if (d != null) d.copyToClipboard(text);
  }

  public static void getNotice() {
    Device d = device;
    if (d != null) d.showNotice();
  }

  public static int getExitType() {
    Device d = device;
    return d == null ? 0 : d.exitType();
  }

  public static void onPressBack() {
    Device d = device;
    if (d != null) {
      d.onPressBack();
    } else {
      JNIHelper.exitGame();
    }
  }
}
