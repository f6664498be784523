package bridgetest;

import com.brontel.AdManager;
import com.brontel.AppHandler;
import com.brontel.util.JNIHelper;

// The tests' device and advertising: records each call and answers with values
// of its own. Its back key leaves at once (a phone host would ask first).
public final class TestHost implements AppHandler.Device, AdManager.Ads {
  public static volatile boolean networkOk = true;

  public static void install() {
    TestHost host = new TestHost();
    AppHandler.install(host);
    AdManager.install(host);
  }

  @Override public boolean isNetworkOk() { CallLog.add("isNetWorkOK"); return networkOk; }
  @Override public void vibrate(int value) { CallLog.add("doVibrate", value); }
  @Override public String gameVersion() { CallLog.add("getGameVer"); return "2.5.0-测试版"; }
  @Override public int gameVersionCode() { CallLog.add("getGameVerCode"); return 25; }
  @Override public int gameId() { CallLog.add("getGameId"); return 7; }
  @Override public int storeType() { CallLog.add("getGameStoreType"); return 3; }
  @Override public int moduleFlag() { CallLog.add("getModuleFlag"); return 2; }
  @Override public int videoPictureType() { CallLog.add("getVideoPicType"); return 4; }
  @Override public String deviceId() { CallLog.add("getImei"); return "86\uD83D\uDE0001"; }
  @Override public void dial(String number) { CallLog.add("dial", number); }
  @Override public void copyToClipboard(String text) { CallLog.add("copyToClipboard", text); }
  @Override public void showNotice() { CallLog.add("getNotice"); }
  @Override public int exitType() { CallLog.add("getExitType"); return 5; }
  @Override public void onPressBack() { CallLog.add("onPressBack"); JNIHelper.exitGame(); }

  @Override public void showInterstitial() { CallLog.add("showInsertStatic"); }
  @Override public void showNative() { CallLog.add("showNativeStatic"); }
  @Override public void showNativeOnHub() { CallLog.add("showNativeStaticHall"); }
  @Override public void showRewardedVideo() { CallLog.add("showVideoStatic"); }
  @Override public void showSplash() { CallLog.add("showSplashStatic"); }
  @Override public void showBanner() { CallLog.add("showBannerStatic"); }
  @Override public void closeBanner() { CallLog.add("closeBannerStatic"); }
}
