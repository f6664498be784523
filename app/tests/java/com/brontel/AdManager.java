package com.brontel;

import bridgetest.CallLog;

// The test's advertisement host: records each request.
public final class AdManager {
  private AdManager() {}

  public static void showInsertStatic() { CallLog.add("showInsertStatic"); }
  public static void showNativeStatic() { CallLog.add("showNativeStatic"); }
  public static void showNativeStaticHall() { CallLog.add("showNativeStaticHall"); }
  public static void showVideoStatic() { CallLog.add("showVideoStatic"); }
  public static void showSplashStatic() { CallLog.add("showSplashStatic"); }
  public static void showBannerStatic() { CallLog.add("showBannerStatic"); }
  public static void closeBannerStatic() { CallLog.add("closeBannerStatic"); }
}
