// first_frame_probe: starts a program and reports how long it takes until its
// window shows a drawn frame, judged by the pixels on the screen, not by the
// window being mapped (a mapped window may still be a blank fill).
//
//   first_frame_probe [--timeout S] -- PROGRAM ARGS...
//
// Prints "pid N" as soon as the program runs and "first_frame_ms T" once the
// largest window it opened holds at least kMinColours distinct colours on a
// sparse grid, then exits and leaves the program running. Exit status 1 when
// no drawn frame came within the timeout (the program is left running too).
// Built by bench/desktop_vs_peers.sh: cc -O2 first_frame_probe.c -lX11
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { kGrid = 48, kMinColours = 8, kMaxWindows = 256 };

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static int ignore_errors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;  // a window may vanish between listing and reading it
}

// Top-level windows present before the program started are not its.
static Window before[kMaxWindows];
static int nbefore;

static int existed(Window w) {
  for (int i = 0; i < nbefore; ++i)
    if (before[i] == w) return 1;
  return 0;
}

// Distinct colours on a kGrid x kGrid sample of the window's area as the
// screen shows it (the root window: no compositor under Xvfb).
static int colours(Display* d, Window root, const XWindowAttributes* a) {
  if (a->width < 8 || a->height < 8) return 0;
  unsigned long seen[kGrid * kGrid];
  int n = 0;
  for (int gy = 0; gy < kGrid; ++gy) {
    int y = a->y + (a->height - 1) * gy / (kGrid - 1);
    XImage* row = XGetImage(d, root, a->x, y, (unsigned)a->width, 1, AllPlanes, ZPixmap);
    if (!row) return 0;
    for (int gx = 0; gx < kGrid; ++gx) {
      unsigned long p = XGetPixel(row, (a->width - 1) * gx / (kGrid - 1), 0);
      int known = 0;
      for (int i = 0; i < n && !known; ++i) known = seen[i] == p;
      if (!known) seen[n++] = p;
    }
    XDestroyImage(row);
    if (n >= kMinColours) return n;
  }
  return n;
}

int main(int argc, char** argv) {
  double timeout = 30;
  int first = 1;
  if (first + 1 < argc && strcmp(argv[first], "--timeout") == 0) {
    timeout = atof(argv[first + 1]);
    first += 2;
  }
  if (first < argc && strcmp(argv[first], "--") == 0) ++first;
  if (first >= argc) {
    fprintf(stderr, "usage: first_frame_probe [--timeout S] -- PROGRAM ARGS...\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "first_frame_probe: no X display\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  Window root = DefaultRootWindow(d), parent, *kids = NULL;
  unsigned nkids = 0;
  if (XQueryTree(d, root, &root, &parent, &kids, &nkids)) {
    for (unsigned i = 0; i < nkids && nbefore < kMaxWindows; ++i) before[nbefore++] = kids[i];
    XFree(kids);
  }

  double start = now_ms();
  pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    setsid();  // the program outlives the probe
    execvp(argv[first], argv + first);
    _exit(127);
  }
  signal(SIGCHLD, SIG_IGN);
  printf("pid %d\n", (int)pid);
  fflush(stdout);

  while (now_ms() - start < timeout * 1e3) {
    kids = NULL;
    nkids = 0;
    if (XQueryTree(d, root, &root, &parent, &kids, &nkids)) {
      // The largest new window that is viewable.
      XWindowAttributes best;
      int found = 0;
      for (unsigned i = 0; i < nkids; ++i) {
        XWindowAttributes a;
        if (existed(kids[i]) || !XGetWindowAttributes(d, kids[i], &a) || a.map_state != IsViewable) continue;
        if (!found || a.width * a.height > best.width * best.height) best = a, found = 1;
      }
      if (kids) XFree(kids);
      if (found && colours(d, root, &best) >= kMinColours) {
        printf("first_frame_ms %.1f\n", now_ms() - start);
        return 0;
      }
    }
    struct timespec pause = {0, 2000000};  // 2 ms between looks
    nanosleep(&pause, NULL);
  }
  printf("first_frame_ms none\n");
  return 1;
}
