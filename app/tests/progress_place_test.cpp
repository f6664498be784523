// Where progress is kept without --data-dir: the XDG place, and no surprise paths.
#include "app/progress_place.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Runs desktopProgressPlace over a table of XDG_DATA_HOME and HOME values, passed as arguments so
// the process environment is never touched. Each row expects either a directory with an empty
// refusal, or an empty directory with a refusal that also mentions --data-dir.
TEST(ProgressPlace, TheXdgPlaceOrARefusalThatNamesTheFix) {
  // mkdtemp overwrites the X's in place, so this has to be a writable array.
  char tmpl[] = "/tmp/star-progress-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string home = tmpl;  // exists, but has no .local/share yet
  const std::string xdg = home + "/xdg";
  fs::create_directories(xdg);
  struct Case {
    const char* name;
    const char* xdg;
    const char* home;
    std::string dir;      // empty: refused
    std::string refusal;  // the start of the line
  };
  // These strings must outlive the table, whose rows keep only their c_str() pointers. The dotted
  // path starts with the text of home yet resolves to /tmp/elsewhere, so comparing prefixes alone
  // would take it for a place below HOME.
  const std::string gone = home + "/gone", newXdg = home + "/new/xdg", goneXdg = gone + "/xdg",
                    dotted = home + "/../elsewhere";
  const Case cases[] = {
      {"XDG_DATA_HOME first", xdg.c_str(), home.c_str(), xdg + "/starhall", ""},
      {"else below HOME, its parents made there", nullptr, home.c_str(), home + "/.local/share/starhall", ""},
      {"a relative XDG_DATA_HOME is ignored", "relative/xdg", home.c_str(), home + "/.local/share/starhall", ""},
      {"an empty XDG_DATA_HOME is unset", "", home.c_str(), home + "/.local/share/starhall", ""},
      {"XDG_DATA_HOME alone", xdg.c_str(), nullptr, xdg + "/starhall", ""},
      {"neither", nullptr, nullptr, "", "neither HOME nor XDG_DATA_HOME is set"},
      {"neither, both empty", "", "", "", "neither HOME nor XDG_DATA_HOME is set"},
      {"a HOME that is not there is not made", nullptr, gone.c_str(), "", "HOME (" + gone + ") does not exist"},
      {"an XDG_DATA_HOME that is not there, outside HOME", "/nonexistent/xdg", home.c_str(), "",
       "XDG_DATA_HOME (/nonexistent/xdg) does not exist"},
      {"an XDG_DATA_HOME that is not there, below HOME", newXdg.c_str(), home.c_str(),
       home + "/new/xdg/starhall", ""},
      {"below a HOME that is not there", goneXdg.c_str(), gone.c_str(), "",
       "XDG_DATA_HOME (" + gone + "/xdg) does not exist"},
      {"a HOME spelled with dots is not a way out", dotted.c_str(), home.c_str(), "",
       "XDG_DATA_HOME (" + home + "/../elsewhere) does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressPlace place = desktopProgressPlace(c.xdg, c.home);
    EXPECT_EQ(place.dir, c.dir);
    if (c.dir.empty()) {
      // rfind from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(place.refusal.rfind(c.refusal, 0), 0u) << place.refusal;
      EXPECT_NE(place.refusal.find("--data-dir"), std::string::npos) << place.refusal;
    } else {
      EXPECT_EQ(place.refusal, "");
    }
  }
  // Has to come before the cleanup, which would remove the evidence. Failed EXPECTs do not end the
  // test, so the cleanup still runs after them.
  EXPECT_FALSE(fs::exists(gone)) << "deciding makes nothing";
  fs::remove_all(home);
}

}  // namespace
