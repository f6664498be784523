package bridgetest;

// Every call the native side makes into the test host, as "method(arg,...)"
// lines, from any thread. Strings are quoted, with every character outside printable ASCII
// written as its UTF-16 unit \\uXXXX, so the native test compares plain ASCII.
public final class CallLog {
  private static final StringBuilder calls = new StringBuilder();

  private CallLog() {}

  public static synchronized void add(String method, Object... args) {
    calls.append(method).append('(');
    for (int i = 0; i < args.length; i++) {
      if (i > 0) calls.append(',');
      if (args[i] instanceof String) {
        calls.append('"').append(escape((String) args[i])).append('"');
      } else {
        calls.append(args[i]);
      }
    }
    calls.append(")\n");
  }

  // The calls since the last drain.
  public static synchronized String drain() {
    String all = calls.toString();
    calls.setLength(0);
    return all;
  }

  static String escape(String s) {
    StringBuilder out = new StringBuilder();
    for (int i = 0; i < s.length(); i++) {
      char c = s.charAt(i);
      if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
        out.append(c);
      } else {
        out.append(String.format("\\u%04x", (int) c));
      }
    }
    return out.toString();
  }
}
