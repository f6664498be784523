// mallow_patterns [FILE]          writes the level file (to stdout without FILE)
// mallow_patterns --check FILE    exit 1 when FILE differs from what would be written
// Either way the file is first read back with the game's own reader: a file the
// game would refuse, or one with fewer patterns than it addresses, is never written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "mallow/game/mallow_level.h"
#include "tools/mallow/pattern_plan.h"
#include "tools/mallow/pattern_writer.h"

int main(int argc, char** argv) {
  const std::string xml = mallowgen::writeLevelXml(mallowgen::planPatterns());
  const bool read = mallowLevel::initFromText(xml);
  const size_t patterns = mallowLevel::s_levelVec.size();
  mallowLevel::finalizeStatic();
  if (!read || patterns != static_cast<size_t>(mallowgen::kPatternCount)) {
    std::fprintf(stderr, "mallow_patterns: the game reads %zu of the %d patterns written; nothing written\n",
                 patterns, mallowgen::kPatternCount);
    return 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--check") {
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream have;
    have << in.rdbuf();
    if (!in || have.str() != xml) {
      std::fprintf(stderr, "%s is not what mallow_patterns writes; regenerate it\n", argv[2]);
      return 1;
    }
    return 0;
  }
  if (argc == 2) {
    std::ofstream out(argv[1], std::ios::binary);
    out << xml;
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
    return 0;
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: mallow_patterns [FILE] | --check FILE\n");
    return 2;
  }
  std::cout << xml;
  return 0;
}
