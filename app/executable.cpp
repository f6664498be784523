// starhall: the game on the desktop. Everything lives in libstarhall.so, the
// library a phone host loads too.
#include "app/starhall_main.h"

int main(int argc, char** argv) { return starhall_main(argc, argv); }
