// A level the catalogue does not hold. Its own program: the puzzle singletons
// load their catalogue once, and this one must come from a damaged copy.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/files.h"
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

class MissingLevel : public SuduTest {
 protected:
  void SetUp() override {
    SuduTest::SetUp();
    const std::string original = eng::assetPath("sudu/puzzles/four.txt");
    root_ = std::filesystem::path(h.dataDir()) / "assets";
    std::filesystem::create_directories(root_ / "sudu" / "puzzles");
    std::ifstream in(original);
    std::ofstream out(root_ / "sudu" / "puzzles" / "four.txt");
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("3 ", 0) != 0) out << line << "\n";  // level 3 is lost
    saved_ = eng::assetRoot();
    eng::setAssetRoot(root_.string());
  }
  void TearDown() override {
    eng::setAssetRoot(saved_);
    SuduTest::TearDown();
  }
  std::filesystem::path root_;
  std::string saved_;
};

TEST_F(MissingLevel, GoesBackToTheListWithOneLogLineAndSavesNothing) {
  // The empty board, which one erase would "win", takes no input and makes way
  // for the list at the next frame.
  openGame(sudu::KindId::Four, 3);
  int lines = 0;
  for (const std::string& line : h.logs()) lines += line.find("level 3") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(h.logged("four: level 3 not loaded, sudu/puzzles/four.txt has no level 3 (it holds 161 levels"));
  h.key(eng::Key::Digit0);
  h.frame();
  EXPECT_EQ(screenName(), "SuduSelectLevel");
  EXPECT_FALSE(h.played("music/win.mp3"));
  EXPECT_FALSE(store().has(suduStore::cellKey(sudu::kind(sudu::KindId::Four), 0, 0, 3)));
  EXPECT_FALSE(store().has("four_3_level_time"));
  // The levels that are there still play.
  SuduGameScene* other = openGame(sudu::KindId::Four, 4);
  h.frame();
  EXPECT_EQ(screenName(), "SuduGameScene");
  EXPECT_FALSE(other->gameOver());
}

}  // namespace
}  // namespace sudu_test
