// Asset files that must be refused, not read: FIFOs and other non-regular files,
// pictures whose headers are absurd, layouts and particle files that do not
// parse. Each is refused every time it is used and logged once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/files.h"
#include "engine/layout.h"
#include "engine/particles.h"
#include "engine/picture.h"
#include "engine/testing/fault_injection.h"
#include "engine/testing/harness.h"

using namespace eng;

namespace {
namespace fs = std::filesystem;

// A PNG signature and header chunk that claim a size; no pixels follow.
std::string pngHeader(uint32_t width, uint32_t height) {
  // The length is given because the literal holds NUL bytes, which would end it early: 8 bytes of
  // signature, 4 of chunk length (0x0d, so 13) and 4 of chunk name make 16.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height}) {
    // PNG stores numbers with the high byte first: 16384 is 0x4000 and goes out as 00 00 40 00.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
  }
  // Five more bytes fill the header chunk to the 13 it announced: 4 of width, 4 of height and
  // these. The text ends there, without the chunk's checksum.
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

// Gives each test an asset root of its own, so that relative names such as "ui/fine.csb" lead to
// files the test made. The harness is a member, so it is built before SetUp and outlives TearDown.
class BadAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/bad_assets.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    oldRoot_ = assetRoot();
    setAssetRoot(root_);
    forgetPictureSizes();
  }
  void TearDown() override {
    setAssetRoot(oldRoot_);
    forgetPictureSizes();
    // With an error code, remove_all reports a failure instead of throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Makes the parent directories as well, so callers can create a file, FIFO or directory at the
  // path returned without preparing "ui" or "pic" first.
  std::string file(const std::string& relative) {
    fs::create_directories(fs::path(root_ + "/" + relative).parent_path());
    return root_ + "/" + relative;
  }
  void write(const std::string& relative, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a test loads it.
    std::ofstream(file(relative), std::ios::binary) << bytes;
  }
  void fifo(const std::string& relative) { ASSERT_EQ(mkfifo(file(relative).c_str(), 0600), 0); }

  Harness h;
  std::string root_, oldRoot_;
};

TEST_F(BadAssets, AreRefusedEachTimeAndLoggedOnce) {
  // Each use answers whether it got something.
  auto layout = [](const std::string& f) { return loadLayout(f) != nullptr; };
  auto picture = [](const std::string& f) { return pictureSize(f) != Size(); };
  // The result is used without a null check: a refused particle file has to yield an object all
  // the same, one with a count of 0.
  auto particles = [](const std::string& f) { return Particles::fromFile(f)->model().count > 0; };
  auto bytes = [](const std::string& f) { return readAsset(f).has_value(); };
  // `make` puts the bad asset in place just before its case runs, `use` tries to load it, and
  // `said` is the text its log line must contain.
  struct Case {
    const char* name;
    std::string asset;
    std::function<void()> make;
    std::function<bool(const std::string&)> use;
    const char* said;
  };
  // Every case has an asset path of its own, so a file already logged in one case cannot silence
  // the line expected in another.
  const Case cases[] = {
      {"a FIFO for a layout", "ui/fifo.csb", [&] { fifo("ui/fifo.csb"); }, layout, "not a regular file"},
      {"a FIFO for a picture", "pic/fifo.png", [&] { fifo("pic/fifo.png"); }, picture, "missing picture"},
      {"a FIFO for a particle file", "fx/fifo.plist", [&] { fifo("fx/fifo.plist"); }, particles,
       "not a regular file"},
      {"a directory for a level file", "levels/dir.xml",
       [&] { fs::create_directories(file("levels/dir.xml")); }, bytes, "not a regular file"},
      {"a picture of 0 x 0", "pic/empty.png", [&] { write("pic/empty.png", pngHeader(0, 0)); }, picture,
       "0 x 0"},
      {"a picture of 16000000 x 1", "pic/wide.png", [&] { write("pic/wide.png", pngHeader(16000000, 1)); },
       picture, "16000000 x 1"},
      {"a layout that does not parse", "ui/broken.csb", [&] { write("ui/broken.csb", R"({"type":)"); }, layout,
       "malformed JSON"},
      {"a layout with a tag of 1e30", "ui/tag.csb", [&] { write("ui/tag.csb", R"({"type":"Node","tag":1e30})"); },
       layout, "\"tag\""},
      {"a particle file out of range", "fx/count.plist",
       [&] { write("fx/count.plist", R"({"count":1e30,"texture":"p.png"})"); }, particles, "count outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    h.forget();
    // The second and third use matter: a refusal must not turn into success when repeated, and the
    // count below must still be 1, not 3.
    for (int use = 0; use < 3; ++use) EXPECT_FALSE(c.use(c.asset));
    int lines = 0;
    for (const std::string& line : h.logs()) {
      // Lines that do not name this asset are left out of the count.
      if (line.find(c.asset) == std::string::npos) continue;
      ++lines;
      EXPECT_NE(line.find(c.said), std::string::npos) << line;
    }
    EXPECT_EQ(lines, 1);
  }
}

TEST_F(BadAssets, FilesThatAreFineAreStillRead) {
  // The checks refuse what is not a file, not what is.
  write("ui/fine.csb", R"({"type":"Node","name":"fine","tag":3,"z":-2})");
  // A large but acceptable width, against the 16000000 refused above; the header alone is enough
  // for a size.
  write("pic/fine.png", pngHeader(16384, 1));
  Node* n = loadLayout("ui/fine.csb");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->tag(), 3);
  EXPECT_EQ(pictureSize("pic/fine.png"), Size(16384, 1));
  EXPECT_TRUE(h.logs().empty());
}

// Too few file handles and a denied permission were reported as a missing
// asset; a layout lost so is counted, and the program fails the run for it.
TEST_F(BadAssets, ALayoutThatCannotBeOpenedNamesTheCauseAndIsCountedLost) {
  // Both files are written before the handle limit drops, since writing them needs a descriptor
  // too.
  write("ui/handles.csb", R"({"type":"Node"})");
  write("ui/denied.csb", R"({"type":"Node"})");
  // Compared as a difference, because tests run earlier in this process may have lost layouts
  // already.
  const size_t lostBefore = lostLayouts();
  {
    // If descriptors 0 to 5 are taken, the limit becomes 6 and the next open, which would get 6,
    // fails with EMFILE.
    auto undo = testing_faults::lowerUntilUndone(RLIMIT_NOFILE, testing_faults::firstFreeDescriptor());
    EXPECT_EQ(loadLayout("ui/handles.csb"), nullptr);
    // Has to be called by hand: leaving the block destroys the function without running it, and
    // the low limit would stay.
    undo();
  }
  ASSERT_TRUE(h.logged("ui/handles.csb")) << "no line";
  EXPECT_TRUE(h.logged("unreadable asset: ui/handles.csb (too many open files (EMFILE))"));
  EXPECT_EQ(lostLayouts(), lostBefore + 1);

  testing_faults::ObeyPermissions permissions;
  // Skipping only here keeps the checks above, which need no special rights.
  if (!permissions.works()) GTEST_SKIP() << testing_faults::kNoPermissions << " a denied permission";
  // Mode 000 stops the owner as well, once root's capabilities are set aside.
  ASSERT_EQ(chmod(file("ui/denied.csb").c_str(), 0), 0);
  EXPECT_EQ(loadLayout("ui/denied.csb"), nullptr);
  EXPECT_TRUE(h.logged("unreadable asset: ui/denied.csb (permission denied (EACCES))"));
  EXPECT_EQ(lostLayouts(), lostBefore + 2);
}

}  // namespace
