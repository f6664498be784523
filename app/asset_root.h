#pragma once
// Where starhall's assets are: never a path compiled into the binary, so a
// moved build tree or an installed copy finds its own.
#include <string>
#include <vector>

// The file every asset tree has: a place holds the assets when it holds this.
inline constexpr const char* kAssetRootMark = "fonts/fonts.map";

struct AssetRootSearch {
  bool found = false;
  std::string root;                // the directory found (empty: not found)
  std::vector<std::string> tried;  // every place looked at, in order (with why, when its mark is no file)
};

// In order: the --assets directory when given (then it alone), else
// $STAR_ASSET_DIR when set (then it alone), else next to the executable: the
// install prefix's share/starhall, then the build tree's assets/. A place
// counts when it is a directory holding kAssetRootMark. (A phone needs none
// of these: its assets are in the app's asset store.)
AssetRootSearch findAssetRoot(const std::string& optionDir, const std::string& executableDir);

// The directory of the running executable ("" when it cannot be told).
std::string executableDir();
