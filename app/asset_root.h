#pragma once
// Where starhall's assets are: never a path compiled into the binary, so a
// moved build tree or an installed copy finds its own.
#include <string>
#include <vector>

struct AssetRootSearch {
  std::string root;                // empty when none was found
  std::vector<std::string> tried;  // every place looked at, in order
};

// In order: the --assets directory when given (then it alone), else
// $STAR_ASSET_DIR when set (then it alone), else next to the executable: the
// install prefix's share/starhall, then the build tree's assets/. A place
// counts when it is a directory holding the font map every asset tree has.
AssetRootSearch findAssetRoot(const std::string& optionDir, const std::string& executableDir);

// The directory of the running executable ("" when it cannot be told).
std::string executableDir();
