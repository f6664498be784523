package bridgetest;

import com.brontel.util.JNIHelper;

// One static method for each signature of the generic host calls, plus ways
// to fail and a way for the test to make the host call back.
public final class Probe {
  private Probe() {}

  public static void ping() { CallLog.add("ping"); }
  public static boolean truth() { CallLog.add("truth"); return true; }
  public static int number() { CallLog.add("number"); return Integer.MIN_VALUE; }
  public static String text() { CallLog.add("text"); return "星星消除"; }
  public static String nothing() { CallLog.add("nothing"); return null; }
  public static void takeInt(int a) { CallLog.add("takeInt", a); }
  public static void takeStr(String a) { CallLog.add("takeStr", a); }
  public static void takeIntStr(int a, String b) { CallLog.add("takeIntStr", a, b); }
  public static void takeStrStr(String a, String b) { CallLog.add("takeStrStr", a, b); }
  public static void takeStrStrStr(String a, String b, String c) {
    CallLog.add("takeStrStrStr", a, b, c);
  }
  public static void takeStrStrInt(String a, String b, int c) {
    CallLog.add("takeStrStrInt", a, b, c);
  }
  public static void takeStrStrStrInt(String a, String b, String c, int d) {
    CallLog.add("takeStrStrStrInt", a, b, c, d);
  }
  public static void takeStrStrStrIntInt(String a, String b, String c, int d, int e) {
    CallLog.add("takeStrStrStrIntInt", a, b, c, d, e);
  }
  public static void takeStrStrStrIntIntInt(String a, String b, String c, int d, int e, int f) {
    CallLog.add("takeStrStrStrIntIntInt", a, b, c, d, e, f);
  }
  public static String intToStr(int a) { CallLog.add("intToStr", a); return "第" + a + "关"; }
  public static String echo(String a) { CallLog.add("echo", a); return a; }

  public static void boom() { throw new IllegalStateException("no banner today"); }
  public static String boomText(String a) { throw new IllegalArgumentException("bad " + a); }
  public void instanceOnly() {}

  // The host calling one of its native callbacks.
  public static void callBack(String which, long arg) {
    switch (which) {
      case "exitGame": JNIHelper.exitGame(); break;
      case "setUserInfo": JNIHelper.setUserInfo(arg); break;
      case "setEntries": JNIHelper.setEntries(); break;
      case "onNetworkStateChanged": JNIHelper.onNetworkStateChanged(); break;
      case "onVideoComplete": JNIHelper.onVideoComplete(); break;
      case "showNotice": JNIHelper.showNotice(); break;
      default: throw new IllegalArgumentException(which);
    }
  }
}
