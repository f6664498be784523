/*
 * Tests how text is split into numbered lines, how output files are replaced, which paths are
 * refused for reading or writing, how a failed open is explained and how refused lines are logged.
 * Line splitting runs from a table of cases through one parameterized test. The file tests share a
 * fixture that gives each a fresh directory and can check that no stray file is left in it. The
 * logging test swaps in its own log sink and must put the old one back before its list of lines
 * goes.
 */
#include "engine/files.h"
#include "engine/log.h"
#include "engine/testing/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::pair<int, std::string>>;

// Copies each line into a string, so the result can be compared after the views are gone.
Lines split(std::string_view text) {
  Lines out;
  eng::forEachLine(text, [&](int lineNo, std::string_view line) { out.emplace_back(lineNo, line); });
  return out;
}

// `text` is a view so that a case can hold NUL bytes; such a literal needs the sv suffix, as a
// plain one would be cut at its first NUL.
struct LineCase {
  const char* name;
  std::string_view text;
  Lines want;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the struct's
// bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ForEachLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ForEachLine, GivesEachNumberedLine) { EXPECT_EQ(split(GetParam().text), GetParam().want); }

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Texts, ForEachLine,
    ::testing::Values(
        LineCase{"Empty", "", {}},
        LineCase{"OneLineWithoutNewline", "abc", {{1, "abc"}}},
        LineCase{"FinalNewlineStartsNoLine", "abc\n", {{1, "abc"}}},
        LineCase{"LastLineWithoutNewline", "a\nb", {{1, "a"}, {2, "b"}}},
        LineCase{"Crlf", "a\r\nb\r\n", {{1, "a"}, {2, "b"}}},
        LineCase{"CrAtTheVeryEnd", "a\r\nb\r", {{1, "a"}, {2, "b"}}},
        LineCase{"MixedEnds", "a\r\nb\nc\r\n", {{1, "a"}, {2, "b"}, {3, "c"}}},
        LineCase{"BlankLinesKeepTheirNumbers", "a\n\n\r\nb\n", {{1, "a"}, {2, ""}, {3, ""}, {4, "b"}}},
        LineCase{"OnlyNewlines", "\n\n", {{1, ""}, {2, ""}}},
        LineCase{"LeadingBlankLine", "\nx", {{1, ""}, {2, "x"}}},
        LineCase{"OnlyOneCrIsDropped", "a\r\r\n", {{1, "a\r"}}},
        LineCase{"CrInsideALineStays", "a\rb\n", {{1, "a\rb"}}},
        LineCase{"SpacesAreKept", "  a \t\n", {{1, "  a \t"}}},
        LineCase{"NulBytesAreText", "a\0b\nc"sv, {{1, std::string("a\0b", 3)}, {2, "c"}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

namespace fs = std::filesystem;

class OutputFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = temp_.path();
    // A fatal failure here keeps the test body from running on paths that would start at "/".
    ASSERT_FALSE(dir_.empty());
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that cannot be opened reads as "".
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Nothing but `names` is left in the directory (no half-written file beside them).
  void onlyThere(std::vector<std::string> names) const {
    // Directory order is unspecified, so both lists are sorted; `names` is taken by value for that
    // reason.
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir_)) found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(found, names);
  }
  eng::TempDir temp_;
  std::string dir_;
};

TEST_F(OutputFiles, ARegularFileIsReplacedWholeAndALinkStaysALink) {
  std::ofstream(path("old.png")) << "old picture";
  std::ofstream(path("target")) << "old";
  fs::create_symlink(path("target"), path("link"));
  std::string error;
  // Covers a path that does not exist yet, one that holds a file and one that is a link to a file.
  for (const char* name : {"new.png", "old.png", "link"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(eng::writeWholeFile(path(name), "new bytes", error)) << error;
    EXPECT_EQ(read(path(name)), "new bytes");
  }
  // symlink_status looks at the link itself. Reading through "link" in the loop would succeed even
  // if a regular file had taken its place, hence this check and the one on the target.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("link"))));
  EXPECT_EQ(read(path("target")), "new bytes");
  onlyThere({"new.png", "old.png", "link", "target"});
}

TEST_F(OutputFiles, AFileThatCannotBeMadeLeavesTheOldOneWhole) {
  std::ofstream(path("shot.png")) << "old picture";
  fs::create_directory(path("dir"));
  std::string error;
  EXPECT_FALSE(eng::writeWholeFile(path("dir"), "x", error));
  EXPECT_NE(error, "");
  // Here the parent directory is absent, and the message has to carry the system's own reason.
  EXPECT_FALSE(eng::writeWholeFile(path("no/such/dir/shot.png"), "x", error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  EXPECT_EQ(read(path("shot.png")), "old picture");
  EXPECT_TRUE(fs::is_directory(path("dir")));
}

// A FIFO without a reader would block its writer; a device is written to where
// it is, and a failed write there removes nothing.
TEST_F(OutputFiles, SpecialFilesAreRefusedOrWrittenInPlaceButNeverRemoved) {
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  std::ofstream(path("plain")) << "x";
  fs::create_directory(path("dir"));
  EXPECT_EQ(eng::outputRefusal(path("fifo")), "it is a FIFO");
  EXPECT_EQ(eng::inputRefusal(path("fifo")), "it is a FIFO");
  EXPECT_EQ(eng::outputRefusal(path("dir")), "it is a directory");
  EXPECT_EQ(eng::inputRefusal(path("dir")), "it is a directory");
  EXPECT_EQ(eng::outputRefusal(path("plain")), "");
  EXPECT_EQ(eng::inputRefusal(path("plain")), "");
  // The two questions differ for an absent path: output may create it, while input has nothing to
  // read.
  EXPECT_EQ(eng::outputRefusal(path("new")), "");
  EXPECT_NE(eng::inputRefusal(path("new")), "");
  std::string error;
  // Should the write wait for a reader, the test would hang here instead of failing.
  EXPECT_FALSE(eng::writeWholeFile(path("fifo"), "x", error));  // at once: no reader
  EXPECT_TRUE(fs::is_fifo(path("fifo")));

  if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  // A private node of the kind of /dev/full: every write fails with ENOSPC.
  ASSERT_EQ(mknod(path("full").c_str(), S_IFCHR | 0600, makedev(1, 7)), 0);
  EXPECT_EQ(eng::outputRefusal(path("full")), "it is a device");
  EXPECT_EQ(eng::inputRefusal(path("full")), "it is a device");
  EXPECT_FALSE(eng::writeWholeFile(path("full"), "a screenshot", error));
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  // The node must still be a character device: neither removed nor replaced by a regular file
  // holding the bytes.
  struct stat st{};
  ASSERT_EQ(stat(path("full").c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  onlyThere({"fifo", "plain", "dir", "full"});
}

// The lines of a file refused in one reading: one log line with their count,
// the first three (long ones clipped) and how many more.
TEST(RefusedLines, AreLoggedInOneLineWithTheirCount) {
  std::vector<std::string> lines;
  eng::LogSink old = eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
  // An empty list must log nothing, which is why three calls are expected to leave two lines.
  eng::logRefusedLines("sudoku four", "sudoku/four.txt", {});
  eng::logRefusedLines("sudoku four", "sudoku/four.txt", {"line 2: short"});
  std::vector<std::string> many;
  for (int i = 1; i <= 20000; ++i) many.push_back("line " + std::to_string(i) + ": " + std::string(i == 2 ? 200 : 3, 'x'));
  eng::logRefusedLines("star levels", "star/levels.txt", many);
  // The sink holds a reference to the local `lines`, so it must not stay installed after this test
  // returns.
  eng::setLogSink(old);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "sudoku four: sudoku/four.txt: 1 line refused: line 2: short");
  EXPECT_EQ(lines[1], "star levels: star/levels.txt: 20000 lines refused: line 1: xxx; line 2: " +
                          std::string(72, 'x') + "...; line 3: xxx; and 19997 more");
}

// Too few handles and a denied permission are the machine's faults, not a missing file.
TEST_F(OutputFiles, AFailedOpenIsToldByTheCauseTheSystemGave) {
  std::ofstream(path("there")) << "x";
  fs::create_directory(path("dir"));
  // The error number is passed in, so each cause can be tried without bringing it about. A limit
  // reached by the process (EMFILE) and one reached by the whole system (ENFILE) get the same
  // answer.
  EXPECT_EQ(eng::missOfFailedOpen(path("there"), EMFILE), eng::AssetMiss::NoHandles);
  EXPECT_EQ(eng::missOfFailedOpen(path("there"), ENFILE), eng::AssetMiss::NoHandles);
  EXPECT_EQ(eng::missOfFailedOpen(path("there"), EACCES), eng::AssetMiss::NoPermission);
  EXPECT_EQ(eng::missOfFailedOpen(path("there"), EIO), eng::AssetMiss::Unreadable);
  EXPECT_EQ(eng::missOfFailedOpen(path("absent"), ENOENT), eng::AssetMiss::Missing);
  EXPECT_EQ(eng::missOfFailedOpen(path("dir"), ENXIO), eng::AssetMiss::NotRegular);
  // These texts are what the log shows in brackets after an unreadable asset's name, so changing
  // them changes the log lines too.
  EXPECT_STREQ(eng::assetMissText(eng::AssetMiss::NoHandles), "too many open files (EMFILE)");
  EXPECT_STREQ(eng::assetMissText(eng::AssetMiss::NoPermission), "permission denied (EACCES)");
}

}  // namespace
