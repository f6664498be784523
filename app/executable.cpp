// starhall: the game on the desktop. Everything lives in libstarhall.so, the
// library a phone host loads too; this is its one entry called from main.
#include <csignal>

#include "app/entry.h"

int main(int argc, char** argv) {
  // A file grown past the process's limit (ulimit -f) would kill the game in
  // the middle of a commit; ignored, the write fails with EFBIG and the
  // store's failed-commit path keeps the change, tries again and says so.
  // Set here, not in the library: a host's VM keeps its own handler.
  std::signal(SIGXFSZ, SIG_IGN);
  return SDL_main(argc, argv);
}
