#pragma once
// Asset files: paths the game names ("mallowBlock/level_0.xml") are resolved
// against one asset root. A missing file is logged once per path and reads as absent;
// so is anything that is not a regular file (a FIFO would block its reader for ever).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The root every relative asset path is resolved against. Defaults to
// $STAR_ASSET_DIR; a program sets it at start (app/asset_root.h finds it).
void setAssetRoot(const std::string& dir);
const std::string& assetRoot();

// Absolute paths are returned as they are; relative ones are joined to the root.
std::string assetPath(const std::string& relative);
bool assetExists(const std::string& relative);
// True for a regular file (or a link to one); false for FIFOs, devices, directories.
bool regularFile(const std::string& path);

// The whole file as bytes, or nothing (logged once per path) when it cannot be read.
std::optional<std::string> readAsset(const std::string& relative);

// Same, for a file outside the asset tree (no logging policy: callers decide).
// Only regular files are read.
std::optional<std::string> readFile(const std::string& path);

// Why `path` may not be read as an input file (a script): "" when it is a
// regular file; otherwise "it is a FIFO", "it is a device", "it is a directory",
// or the reason it cannot be looked at. A FIFO or a device would block or never end.
std::string inputRefusal(const std::string& path);
// Why `path` may not be written as an output file (a screenshot, a dump): ""
// when it is absent or a regular file (or a link to one); otherwise what it is.
// A FIFO without a reader blocks its writer for ever; a device is not ours to fill.
std::string outputRefusal(const std::string& path);

// Writes `bytes` as the whole new content of `path`. A regular file (or a new
// one) is written beside its place and renamed over it only once every byte is
// written, so a failure never truncates or removes what was there. A file that
// is not a regular file (a device) is written to in place and never replaced or
// removed. False with the reason in `error`, naming what the system said
// ("No space left on device").
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error);

// Calls fn for each line of a text file's contents, numbered from 1, without its
// '\n' and without a trailing '\r' (so CRLF files read like LF ones). Blank lines
// are passed on too, so the numbers match an editor's; skipping them is the caller's
// choice. A final '\n' does not start another line.
void forEachLine(std::string_view text, const std::function<void(int lineNo, std::string_view line)>& fn);

}  // namespace eng
