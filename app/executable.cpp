// starhall: the game on the desktop. Everything lives in libstarhall.so, the
// library a phone host loads too; this is its one entry called from main.
#include "app/entry.h"

int main(int argc, char** argv) { return SDL_main(argc, argv); }
