#pragma once
// The entry point of libstarhall.so for a command-line run (the starhall
// executable, a test): the options of app/options.h, the exit status of main.
extern "C" __attribute__((visibility("default"))) int starhall_main(int argc, char** argv);
