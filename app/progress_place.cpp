#include "app/progress_place.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool isDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Whether `path` lies inside `dir` (by its words, after tidying both).
bool below(const std::string& path, const std::string& dir) {
  const std::string p = fs::path(path).lexically_normal().string();
  std::string d = fs::path(dir).lexically_normal().string();
  if (!d.empty() && d.back() != '/') d += '/';
  return p.size() > d.size() && p.compare(0, d.size(), d) == 0;
}
}  // namespace

ProgressPlace desktopProgressPlace(const char* xdgDataHome, const char* home) {
  const std::string xdg = xdgDataHome && *xdgDataHome == '/' ? xdgDataHome : "";
  const std::string homeDir = home && *home ? home : "";
  const char* fix = ": name a place for progress with --data-dir DIR";
  if (xdg.empty() && homeDir.empty()) return {"", std::string("neither HOME nor XDG_DATA_HOME is set") + fix};
  const std::string base = xdg.empty() ? homeDir + "/.local/share" : xdg;
  ProgressPlace place{base + "/starhall", ""};
  // The store makes its own directory; anything above it only below a home that is there.
  if (isDirectory(base) || (isDirectory(homeDir) && below(base, homeDir))) return place;
  if (!xdg.empty()) return {"", "XDG_DATA_HOME (" + xdg + ") does not exist" + fix};
  return {"", "HOME (" + homeDir + ") does not exist" + fix};
}
