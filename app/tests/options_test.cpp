// The command line.
#include <gtest/gtest.h>

#include "app/options.h"

// One list sets several options at once, and each refused list is parsed into its own Options.
TEST(Options, ParsesEveryOptionAndRefusesBadOnes) {
  Options o;
  std::string error;
  ASSERT_TRUE(parseOptions({"--data-dir", "/tmp/d", "--host", "none", "--window-scale", "0.5", "--fullscreen",
                            "--script", "s.txt", "--screenshot", "a.png", "--assets", "/a"},
                           o, error))
      << error;
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.host, "none");
  EXPECT_FLOAT_EQ(o.windowScale, 0.5f);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.assetDir, "/a");
  // A fresh object, so nothing set by the first parse can satisfy the checks below.
  Options m;
  ASSERT_TRUE(parseOptions({"--monkey", "42", "--seconds", "1800"}, m, error));
  // The arguments hold no headless option, yet headless must come out true along with monkey.
  EXPECT_TRUE(m.monkey && m.headless);
  EXPECT_EQ(m.monkeySeed, 42u);
  EXPECT_DOUBLE_EQ(m.seconds, 1800);
  // The refused values sit at the edges of the ranges: 4294967296 is 2 to the 32nd, one more than
  // a 32-bit unsigned seed can hold, and 1e18 is finite but still too long a run. NaN needs its
  // own rows because every ordered comparison with it is false, so a plain test for too small or
  // too large lets it through.
  for (auto bad : std::vector<std::vector<std::string>>{{"--host", "java"},
                                                        {"--window-scale", "0"},
                                                        {"--window-scale", "x"},
                                                        {"--window-scale", "nan"},
                                                        {"--seconds", "-1"},
                                                        {"--seconds", "nan"},
                                                        {"--seconds", "inf"},
                                                        {"--seconds", "1e18"},
                                                        {"--monkey"},
                                                        {"--monkey", "nan"},
                                                        {"--monkey", "-1"},
                                                        {"--monkey", "4294967296"},
                                                        {"--monkey", "7.5"},
                                                        {"--data-dir", ""},
                                                        {"--script", ""},
                                                        {"--frobnicate"}}) {
    Options x;
    // A list may hold just the option name, so the message reads the second element only after
    // checking the size.
    EXPECT_FALSE(parseOptions(bad, x, error)) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
    EXPECT_FALSE(error.empty());
  }
}
