#pragma once
// The one entry of libstarhall.so: the game's whole run. SDL's phone glue
// calls it on the thread it makes for the game; the starhall executable calls
// it from main; a Java host on the desktop starts it from a Java thread the way
// the phone's activity does. Arguments are the options of app/options.h and
// may be absent (argc 0, or only the program name): the phone then reads the
// app's asset store and keeps progress in its private storage. Returns the
// exit status of main.
extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]);
