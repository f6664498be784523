// starhall: the game on the desktop. Everything lives in libstarhall.so, the
// library a phone host loads too; this is its one entry called from main.
#include <csignal>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/entry.h"

int main(int argc, char** argv) {
  // A file grown past the process's limit (ulimit -f) would kill the game in
  // the middle of a commit; ignored, the write fails with EFBIG and the
  // store's failed-commit path keeps the change, tries again and says so.
  // Set here, not in the library: a host's VM keeps its own handler.
  std::signal(SIGXFSZ, SIG_IGN);
#if defined(__GLIBC__)
  // Pictures, their scaled copies and texts come and go as screens change.
  // glibc's threshold for giving a block a mapping of its own rises with each
  // such block freed, and later ones are then carved from the heap, which
  // does not shrink from the middle: a long session's memory would grow with
  // every new mix of screens. A fixed threshold keeps each block of 64 KB and
  // more (a 128 x 128 picture) in its own mapping, handed back when freed.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
  return SDL_main(argc, argv);
}
