// Finding the asset directory: the option, then the environment, then next to the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/asset_root.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary directory and starts it with STAR_ASSET_DIR unset, so a value
// from the shell that runs the tests cannot decide the result.
class AssetRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* env = std::getenv("STAR_ASSET_DIR");
    // Copied before unsetenv, after which the pointer from getenv may no longer be valid.
    if (env) savedEnv_ = env, hadEnv_ = true;
    unsetenv("STAR_ASSET_DIR");
    char tmpl[] = "/tmp/star-asset-root-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    if (hadEnv_) setenv("STAR_ASSET_DIR", savedEnv_.c_str(), 1);
    fs::remove_all(dir_);
  }
  // An asset tree at dir_/relative (it holds the font map), or a bare directory.
  std::string tree(const std::string& relative, bool withFontMap = true) {
    fs::path p = fs::path(dir_) / relative;
    fs::create_directories(p / "fonts");
    if (withFontMap) std::ofstream(p / "fonts" / "fonts.map") << "system = /x.ttf\n";
    // The tests compare roots as text, so two spellings of one directory would count as different.
    return p.lexically_normal().string();
  }
  std::string dir_, savedEnv_;
  bool hadEnv_ = false;
};

// Adds one thing at a time under a single prefix, and the expected root follows: nothing, a bare
// share/starhall, a full assets tree, then the font map in share/starhall, which takes over from
// assets.
TEST_F(AssetRootTest, InstalledCopyComesBeforeTheBuildTreeAndNeedsItsFontMap) {
  const std::string bin = dir_ + "/prefix/bin";
  fs::create_directories(bin);
  EXPECT_EQ(findAssetRoot("", bin).root, "");
  // A failed search still lists both places it looked in.
  EXPECT_EQ(findAssetRoot("", bin).tried.size(), 2u);
  tree("prefix/share/starhall", false);
  EXPECT_EQ(findAssetRoot("", bin).root, "") << "a directory without the font map is no asset tree";
  const std::string build = tree("prefix/assets");
  EXPECT_EQ(findAssetRoot("", bin).root, build);
  const std::string installed = tree("prefix/share/starhall");
  EXPECT_EQ(findAssetRoot("", bin).root, installed);
  EXPECT_EQ(findAssetRoot("", "").root, "") << "no executable directory, nothing to look next to";
}

// The installed tree exists from the start, so an empty root further down proves that a wrong
// option or variable does not fall back to it.
TEST_F(AssetRootTest, AnOptionOrTheEnvironmentIsTheOnlyPlaceLookedAt) {
  const std::string bin = dir_ + "/prefix/bin";
  fs::create_directories(bin);
  const std::string installed = tree("prefix/share/starhall");
  const std::string given = tree("given");
  const std::string fromEnv = tree("env");
  setenv("STAR_ASSET_DIR", fromEnv.c_str(), 1);
  // The variable is set to a good tree here, so this also shows that the option wins over it.
  EXPECT_EQ(findAssetRoot(given, bin).root, given);
  EXPECT_EQ(findAssetRoot("", bin).root, fromEnv);
  AssetRootSearch wrong = findAssetRoot(dir_ + "/nowhere", bin);
  EXPECT_EQ(wrong.root, "");
  EXPECT_EQ(wrong.tried, std::vector<std::string>{dir_ + "/nowhere"});
  setenv("STAR_ASSET_DIR", (dir_ + "/nowhere").c_str(), 1);
  EXPECT_EQ(findAssetRoot("", bin).root, "");
  setenv("STAR_ASSET_DIR", "", 1);
  EXPECT_EQ(findAssetRoot("", bin).root, installed) << "an empty variable counts as unset";
}

}  // namespace
