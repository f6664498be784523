// The engine's asset reads on SDL's file layer: what reaches a decoder.
#include "engine/backend/sdl/asset_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/picture.h"

namespace eng::sdl {
namespace {

namespace fs = std::filesystem;

class SdlAssetFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/star-sdl-assets-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    keptRoot_ = assetRoot();
    setAssetRoot(dir_);
    installAssetStore();
    keptSink_ = setLogSink([this](const std::string& line) { lines_.push_back(line); });
  }
  void TearDown() override {
    setLogSink(keptSink_);
    setAssetStore(nullptr);
    setAssetRoot(keptRoot_);
    forgetPictureSizes();
    fs::remove_all(dir_);
  }
  void write(const std::string& name, const std::string& bytes) {
    fs::create_directories((fs::path(dir_) / name).parent_path());
    std::ofstream(fs::path(dir_) / name, std::ios::binary) << bytes;
  }
  std::string dir_, keptRoot_;
  LogSink keptSink_;
  std::vector<std::string> lines_;
};

TEST_F(SdlAssetFiles, OnlyRegularFilesAreOpenedAndAFifoNeverBlocks) {
  write("level.txt", std::string("a\0b", 3));
  fs::create_directories(fs::path(dir_) / "folder");
  ASSERT_EQ(mkfifo((dir_ + "/pipe").c_str(), 0600), 0);
  struct Case {
    const char* name;
    AssetMiss why;
  };
  for (Case c : {Case{"level.txt", AssetMiss::None}, {"pipe", AssetMiss::NotRegular},
                 {"folder", AssetMiss::NotRegular}, {"absent.png", AssetMiss::Missing}}) {
    SCOPED_TRACE(c.name);
    AssetMiss why = AssetMiss::Unreadable;
    SDL_RWops* rw = openAssetRW(c.name, why);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(rw != nullptr, c.why == AssetMiss::None);
    if (rw) SDL_RWclose(rw);
  }
  // The engine's own reads go through the same layer.
  EXPECT_EQ(readAsset("level.txt"), std::string("a\0b", 3));
  EXPECT_EQ(readAsset("pipe"), std::nullopt);
  EXPECT_EQ(readAsset("pipe"), std::nullopt);
  EXPECT_EQ(readAsset("absent.png"), std::nullopt);
  EXPECT_EQ(lines_, (std::vector<std::string>{"asset refused: pipe is not a regular file", "missing asset: absent.png"}));
  EXPECT_TRUE(assetExists("level.txt"));
  EXPECT_FALSE(assetExists("folder"));
}

// A picture's header is read through the stream the layer gives: forward
// skips over a JPEG's segments, and back to the start after the PNG test.
TEST_F(SdlAssetFiles, PictureHeadersAreReadThroughTheLayer) {
  std::string png = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR", 8) + std::string("\0\0\x01\x2c\0\0\0\x64", 8);
  write("p.png", png + std::string(100, '\0'));
  // A JPEG whose size comes after 40 KB of other segments, past the first block read.
  std::string jpeg = "\xFF\xD8";
  for (int i = 0; i < 2; ++i) jpeg += "\xFF\xE1" + std::string("\xFF\xFF", 2) + std::string(65533, 'x');
  jpeg += std::string("\xFF\xC0\x00\x11\x08\x00\x30\x00\x40", 9) + std::string(20, '\0');
  write("j.jpg", jpeg);
  EXPECT_EQ(pictureSize("p.png"), Size(300, 100));
  EXPECT_EQ(pictureSize("j.jpg"), Size(64, 48));
}

}  // namespace
}  // namespace eng::sdl
