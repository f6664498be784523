package com.brontel;

import bridgetest.CallLog;
import com.brontel.util.JNIHelper;

// The test's phone host: records each call and answers with values of its own.
public final class AppHandler {
  public static boolean networkOk = true;

  private AppHandler() {}

  public static boolean isNetWorkOK() { CallLog.add("isNetWorkOK"); return networkOk; }
  public static void doVibrate(int value) { CallLog.add("doVibrate", value); }
  public static String getGameVer() { CallLog.add("getGameVer"); return "2.5.0-测试版"; }
  public static int getGameVerCode() { CallLog.add("getGameVerCode"); return 25; }
  public static int getGameId() { CallLog.add("getGameId"); return 7; }
  public static int getGameStoreType() { CallLog.add("getGameStoreType"); return 3; }
  public static int getModuleFlag() { CallLog.add("getModuleFlag"); return 2; }
  public static int getVideoPicType() { CallLog.add("getVideoPicType"); return 4; }
  public static String getImei() { CallLog.add("getImei"); return "86\uD83D\uDE0001"; }
  public static void dial(String number) { CallLog.add("dial", number); }
  public static void copyToClipboard(String text) { CallLog.add("copyToClipboard", text); }
  public static void getNotice() { CallLog.add("getNotice"); }
  public static int getExitType() { CallLog.add("getExitType"); return 5; }

  // A phone host would ask first; this one leaves at once.
  public static void onPressBack() {
    CallLog.add("onPressBack");
    JNIHelper.exitGame();
  }
}
