// mallow_patterns [FILE]          writes the level file (to stdout without FILE)
// mallow_patterns --check FILE    exit 1 when FILE differs from what would be written
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/mallow/pattern_plan.h"
#include "tools/mallow/pattern_writer.h"

int main(int argc, char** argv) {
  const std::string xml = mallowgen::writeLevelXml(mallowgen::planPatterns());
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
