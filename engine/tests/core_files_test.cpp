/*
 * Feeds short texts to eng::forEachLine and compares the numbered lines it reports with a table.
 * Whole lists are compared, so a missing, extra or misnumbered line fails. The table holds the
 * rules: numbers start at 1, blank lines count, a final newline starts no line, and one CR at a
 * line's end is dropped.
 */
#include "engine/files.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::pair<int, std::string>>;

Lines split(std::string_view text) {
  Lines out;
  // The pair copies the view into a string, so the result does not depend on the text.
  eng::forEachLine(text, [&](int lineNo, std::string_view line) { out.emplace_back(lineNo, line); });
  return out;
}

struct LineCase {
  const char* name;
  std::string_view text;
  Lines want;
};

// GoogleTest finds this by argument type and prints the case's name instead of its bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ForEachLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ForEachLine, GivesEachNumberedLine) { EXPECT_EQ(split(GetParam().text), GetParam().want); }

using namespace std::string_view_literals;

// Case names become test names, so they must be unique and free of spaces.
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

}  // namespace
