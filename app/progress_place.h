#pragma once
// Where a desktop run keeps the player's progress when --data-dir does not
// say: $XDG_DATA_HOME/starhall, else ~/.local/share/starhall, the place every
// earlier version used, so existing players keep their progress. Nothing is
// made in a surprising place: with neither variable set there is no place at
// all, and missing parents are made only below an existing home directory.
// (A phone keeps its progress under SDL's pref path instead.)
#include <string>

struct ProgressPlace {
  std::string dir;       // empty when refused
  std::string refusal;   // one line saying why, and what to do
};

// xdgDataHome and home as the environment has them (null when unset). A
// relative XDG_DATA_HOME is ignored, as the XDG rules say.
ProgressPlace desktopProgressPlace(const char* xdgDataHome, const char* home);
