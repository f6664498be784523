// Linked into test and benchmark binaries, which run from a build tree: unless
// $STAR_ASSET_DIR chose a root, they read the checkout's assets.
#include "engine/files.h"

namespace {
const bool chosen = [] {
  if (eng::assetRoot().empty()) eng::setAssetRoot(STAR_SOURCE_ASSET_DIR);
  return true;
}();
}  // namespace
