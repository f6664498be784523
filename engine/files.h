#pragma once
// Asset files: paths the game names ("mallowBlock/level_0.xml") are resolved
// against one asset root and read through one asset store. A missing file is
// logged once per path and reads as absent; so is anything that is not a
// regular file (a FIFO would block its reader for ever).
//
// The store the engine starts with reads the file system; the window backend
// installs one over its own file layer, which on a phone reads the app's
// asset store by relative path (the asset root is then empty).
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The root every relative asset path is resolved against. Defaults to
// $STAR_ASSET_DIR; a program sets it at start (app/asset_root.h finds it).
void setAssetRoot(const std::string& dir);
const std::string& assetRoot();

// Absolute paths are returned as they are; relative ones are joined to the
// root (and stay relative when the root is empty).
std::string assetPath(const std::string& relative);
// Whether the store has that asset as a file it can read.
bool assetExists(const std::string& relative);
// True for a regular file (or a link to one); false for FIFOs, devices, directories.
bool regularFile(const std::string& path);

// One open asset, read from its start.
class AssetFile {
 public:
  virtual ~AssetFile() = default;
  // Up to n bytes; 0 at the end or on an error (failed() then says which).
  virtual size_t read(char* into, size_t n) = 0;
  virtual bool failed() const = 0;
};

// Why an asset could not be opened. Too few file handles and a denied
// permission are told apart from a missing file: the file is there, and the
// fault is the machine's.
enum class AssetMiss { None, Missing, NotRegular, Unreadable, NoHandles, NoPermission };
// What a failed open of the file `path` with the system's error `err` means.
AssetMiss missOfFailedOpen(const std::string& path, int err);
// The words for a miss in a log line: "missing", "not a regular file", "not
// readable", "too many open files (EMFILE)", "permission denied (EACCES)".
const char* assetMissText(AssetMiss why);

class AssetStore {
 public:
  virtual ~AssetStore() = default;
  // `path` is assetPath() of what the game named. Null with `why` set when
  // there is no such readable file.
  virtual std::unique_ptr<AssetFile> open(const std::string& path, AssetMiss& why) = 0;
};

// The file system's store: only regular files, opened without waiting.
std::unique_ptr<AssetStore> makeFileAssetStore();
// Installs the store every later read goes through (null: the file system's);
// returns the one installed before.
std::unique_ptr<AssetStore> setAssetStore(std::unique_ptr<AssetStore> store);

// Opens an asset; null when it cannot be read. Without `why` the miss is
// logged once per path; with it, the caller reports it.
std::unique_ptr<AssetFile> openAsset(const std::string& relative, AssetMiss* why = nullptr);

// An open asset as a stream: read and skip forward (seekg from the current
// position) for the header readers. Opened quietly: when the asset cannot be
// read the stream is not good() and miss() says why.
class AssetStream : public std::istream {
 public:
  explicit AssetStream(const std::string& relative);
  ~AssetStream() override;
  AssetMiss miss() const { return miss_; }

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
  AssetMiss miss_ = AssetMiss::None;
};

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
