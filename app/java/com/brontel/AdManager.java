package com.brontel;

/**
 * The advertisements the game asks for. No advertising SDK is inside: the app
 * installs its {@link Ads} (built on whichever network it uses), and until it
 * does every request is dropped. Requests are fire-and-forget: the game never
 * waits for an advertisement, and grants every reward when it asks.
 */
public final class AdManager {
  /** The app's advertising. Called on the game's thread: post to the UI thread to show anything. */
  public interface Ads {
    void showInterstitial();
    void showNative();
    void showNativeOnHub();
    void showRewardedVideo();
    void showSplash();
    void showBanner();
    void closeBanner();
  }

  private static volatile Ads ads;

  private AdManager() {}

  /** Installs the advertising every later request goes to; null removes it. */
  public static void install(Ads a) {
    ads = a;
  }

  public static void showInsertStatic() {
    Ads a = ads;
    if (a != null) a.showInterstitial();
  }

  public static void showNativeStatic() {
    Ads a = ads;
    if (a != null) a.showNative();
  }

  public static void showNativeStaticHall() {
    Ads a = ads;
    if (a != null) a.showNativeOnHub();
  }

  public static void showVideoStatic() {
    Ads a = ads;
    if (a != null) a.showRewardedVideo();
  }

  public static void showSplashStatic() {
    Ads a = ads;
    if (a != null) a.showSplash();
  }

  public static void showBannerStatic() {
    Ads a = ads;
    if (a != null) a.showBanner();
  }

  public static void closeBannerStatic() {
    Ads a = ads;
    if (a != null) a.closeBanner();
  }
}
