#include "app/asset_root.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/files.h"

namespace {

namespace fs = std::filesystem;

// Relative to the executable's directory, set by the build: the installed
// layout ("../share/starhall") and the build tree's copy ("../assets").
#ifndef STAR_INSTALLED_ASSETS
#define STAR_INSTALLED_ASSETS "../share/starhall"
#endif
#ifndef STAR_BUILD_TREE_ASSETS
#define STAR_BUILD_TREE_ASSETS "../assets"
#endif

bool holdsAssets(const std::string& dir) {
  std::error_code ec;
  return fs::is_directory(dir, ec) && fs::is_regular_file(fs::path(dir) / kAssetRootMark, ec);
}

// A place as the search tried it; one whose mark is there but is no regular
// file (a FIFO) says so, or "no game assets found" would hide it.
std::string triedPlace(const std::string& dir) {
  std::error_code ec;
  const fs::path mark = fs::path(dir) / kAssetRootMark;
  if (!fs::exists(fs::symlink_status(mark, ec))) return dir;
  const std::string refused = eng::inputRefusal(mark.string());
  return refused.empty() ? dir : dir + " (its " + kAssetRootMark + ": " + refused + ")";
}

}  // namespace

AssetRootSearch findAssetRoot(const std::string& optionDir, const std::string& exeDir) {
  AssetRootSearch s;
  auto only = [&s](const std::string& dir) {
    s.tried.push_back(triedPlace(dir));
    if (holdsAssets(dir)) {
      s.root = dir;
      s.found = true;
    }
    return s;
  };
  if (!optionDir.empty()) return only(optionDir);
  const char* env = std::getenv("STAR_ASSET_DIR");
  if (env && *env) return only(env);
  if (exeDir.empty()) return s;
  for (const char* relative : {STAR_INSTALLED_ASSETS, STAR_BUILD_TREE_ASSETS}) {
    const std::string dir = (fs::path(exeDir) / relative).lexically_normal().string();
    s.tried.push_back(triedPlace(dir));
    if (holdsAssets(dir)) {
      s.root = dir;
      s.found = true;
      break;
    }
  }
  return s;
}

std::string executableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "";
  return exe.parent_path().string();
}
