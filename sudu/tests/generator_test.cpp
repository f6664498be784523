// The catalogue generator is reproducible: a seed always gives the same levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sudu/sudu_kind.h"
#include "sudu/sudu_puzzle_file.h"
#include "tools/sudu/sudu_catalogue_builder.h"

namespace {

std::vector<std::string> lines(uint64_t seed) {
  // A small pool keeps this quick; the choice among it is what must repeat.
  const sudu::BuildResult built =
      sudu::buildCatalogue(sudu::kind(sudu::KindId::Four), seed, nullptr, 2);
  EXPECT_TRUE(built.error.empty()) << built.error;
  std::vector<std::string> out;
  for (const sudu::BuiltLevel& level : built.levels) {
    out.push_back(sudu::formatPuzzleLine(level.record));
  }
  return out;
}

TEST(Generator, SameSeedGivesTheSameCatalogue) {
  const std::vector<std::string> first = lines(11);
  ASSERT_EQ(first.size(), 162u);
  EXPECT_EQ(lines(11), first);
  const std::vector<std::string> other = lines(12);
  ASSERT_EQ(other.size(), 162u);
  EXPECT_EQ(other[0], first[0]);  // level 1 is fixed
  EXPECT_NE(other, first);
}

}  // namespace
