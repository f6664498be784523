/*
 * Finds, reads and writes the program's files. Asset names become paths under a root folder, or
 * under a language's own folder when a copy is there, and are opened through one replaceable
 * store; callers take them as a handle, a stream or a whole string, with an AssetMiss saying why
 * an open failed. Plain paths go past root, language and store. Writing builds a complete new file
 * beside the old one and renames it into place, so a failed write leaves the old contents alone.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <streambuf>
#include <unordered_map>

#include "engine/log.h"
#include "engine/text_catalog.h"

namespace eng {
namespace {
// The environment is read once, at the first use; setAssetRoot replaces the value afterwards. With
// an empty root, relative names are passed on without a folder in front.
std::string& root() {
  static std::string r = [] {
    const char* env = std::getenv("STAR_ASSET_DIR");
    return std::string(env && *env ? env : "");
  }();
  return r;
}

// Owns the descriptor from construction on and closes it when destroyed.
class FileDescriptorAsset : public AssetFile {
 public:
  explicit FileDescriptorAsset(int fd) : fd_(fd) {}
  ~FileDescriptorAsset() override { ::close(fd_); }
  // Zero means either the end of the file or an error, and only failed() tells them apart. A read
  // broken off by a signal is tried again.
  size_t read(char* into, size_t n) override {
    for (;;) {
      ssize_t got = ::read(fd_, into, n);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        failed_ = true;
        return 0;
      }
      return static_cast<size_t>(got);
    }
  }
  bool failed() const override { return failed_; }

 private:
  int fd_;
  bool failed_ = false;
};

class FileAssetStore : public AssetStore {
 public:
  std::unique_ptr<AssetFile> open(const std::string& path, AssetMiss& why) override {
    // Opened without waiting (a FIFO would wait for a writer), then refused
    // unless what was opened is a regular file.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      why = missOfFailedOpen(path, errno);
      return nullptr;
    }
    struct stat st{};
    // The open descriptor is asked, not the name, so the answer holds for the very file that will
    // be read, even if the name is given to another file meanwhile.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      why = AssetMiss::NotRegular;
      return nullptr;
    }
    why = AssetMiss::None;
    return std::make_unique<FileDescriptorAsset>(fd);
  }
};

// Made at the first use and not null after setAssetStore either, so callers use it without a
// check.
std::unique_ptr<AssetStore>& store() {
  static std::unique_ptr<AssetStore> s = makeFileAssetStore();
  return s;
}

// An empty file gives an empty string; a read that fails midway gives nothing at all, not the part
// read so far.
std::optional<std::string> readWhole(AssetFile& file) {
  std::string bytes;
  char buf[65536];
  while (size_t n = file.read(buf, sizeof buf)) bytes.append(buf, n);
  if (file.failed()) return std::nullopt;
  return bytes;
}

void reportMiss(const std::string& relative, AssetMiss why) {
  switch (why) {
    case AssetMiss::NotRegular:
      if (firstReport("asset not a regular file", relative))
        log("asset refused: %s is not a regular file", relative.c_str());
      break;
    case AssetMiss::Unreadable:
    case AssetMiss::NoHandles:
    case AssetMiss::NoPermission:
      if (firstReport("unreadable asset", relative)) log("unreadable asset: %s (%s)", relative.c_str(), assetMissText(why));
      break;
    default:
      if (firstReport("missing asset", relative)) log("missing asset: %s", relative.c_str());
      break;
  }
}

}  // namespace

// Running out of handles says nothing about the file, so the error number is judged before the
// path is looked at. A socket, for example, cannot be opened but can be found by stat, and so
// comes out as NotRegular.
AssetMiss missOfFailedOpen(const std::string& path, int err) {
  if (err == EMFILE || err == ENFILE) return AssetMiss::NoHandles;
  if (err == EACCES || err == EPERM) return AssetMiss::NoPermission;
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) return AssetMiss::Missing;
  return S_ISREG(st.st_mode) ? AssetMiss::Unreadable : AssetMiss::NotRegular;
}

const char* assetMissText(AssetMiss why) {
  switch (why) {
    case AssetMiss::None: return "readable";
    case AssetMiss::Missing: return "missing";
    case AssetMiss::NotRegular: return "not a regular file";
    case AssetMiss::Unreadable: return "not readable";
    case AssetMiss::NoHandles: return "too many open files (EMFILE)";
    case AssetMiss::NoPermission: return "permission denied (EACCES)";
  }
  return "missing";
}

void setAssetRoot(const std::string& dir) { root() = dir; }
const std::string& assetRoot() { return root(); }

// With root "data" and language "de", "ui/a.png" gives "data/lang/de/ui/a.png" if the store can
// open that, else "data/ui/a.png". An absolute path is returned unchanged, without a look for a
// language copy.
std::string assetPath(const std::string& relative) {
  if (!relative.empty() && relative[0] == '/') return relative;
  const std::string dir = root().empty() ? "" : root() + "/";
  // A picture with words in it has a copy in each language's own folder,
  // looked for in the store the game reads (on a phone, its app's assets);
  // whether it is there is remembered, as the assets do not change in a run.
  if (!speaksSourceLanguage() && !relative.empty()) {
    std::string own = dir + "lang/" + language() + "/" + relative;
    static std::unordered_map<std::string, bool> found;
    // The key holds root and language too, so a change of either is looked up afresh. The file
    // opened for the test is closed again at once.
    auto it = found.find(own);
    if (it == found.end()) {
      AssetMiss why = AssetMiss::Missing;
      it = found.emplace(own, store()->open(own, why) != nullptr).first;
    }
    if (it->second) return own;
  }
  return dir + relative;
}

bool regularFile(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::unique_ptr<AssetStore> makeFileAssetStore() { return std::make_unique<FileAssetStore>(); }

// Hands the former store to the caller, who can put it back later; null brings back the plain file
// store.
std::unique_ptr<AssetStore> setAssetStore(std::unique_ptr<AssetStore> s) {
  std::unique_ptr<AssetStore> old = std::move(store());
  store() = s ? std::move(s) : makeFileAssetStore();
  return old;
}

// A caller that passes `why` gets the reason and does the reporting itself; otherwise the miss is
// logged here. An empty name counts as missing without asking the store.
std::unique_ptr<AssetFile> openAsset(const std::string& relative, AssetMiss* why) {
  AssetMiss miss = AssetMiss::Missing;
  std::unique_ptr<AssetFile> file = relative.empty() ? nullptr : store()->open(assetPath(relative), miss);
  if (file) miss = AssetMiss::None;
  if (why)
    *why = miss;
  else if (!file)
    reportMiss(relative, miss);
  return file;
}

// Taking the reason keeps this question out of the log. The test is a real open, so a file that is
// there but cannot be opened gives false.
bool assetExists(const std::string& relative) {
  AssetMiss why;
  return openAsset(relative, &why) != nullptr;
}

// Reads the asset in blocks; a skip forward reads past what it skips (a
// phone's compressed asset cannot seek any better), and a step back reaches
// only into the block read last.
class AssetStream::Buffer : public std::streambuf {
 public:
  explicit Buffer(std::unique_ptr<AssetFile> file) : file_(std::move(file)) {}

 protected:
  // Without a file, or after a failed read, the stream simply ends. consumed_ is the file offset
  // of the block's end, not of the next character.
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    size_t n = file_ ? file_->read(block_, sizeof block_) : 0;
    if (n == 0) return traits_type::eof();
    consumed_ += static_cast<std::streamoff>(n);
    setg(block_, block_, block_ + n);
    return traits_type::to_int_type(*gptr());
  }
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
    // With one full block of 16384 read and 100 characters taken, 16284 remain, so the position is
    // 100.
    const off_type here = consumed_ - (egptr() - gptr());
    // A seek from the end becomes -1, which lies before any block and is refused below, as the
    // length is not known here.
    off_type target = dir == std::ios_base::cur ? here + off : dir == std::ios_base::beg ? off : -1;
    if (target < here) {
      // Back within the block read last (a header reader starting over); no further.
      if (target < consumed_ - (egptr() - eback())) return pos_type(off_type(-1));
      // Only the read pointer moves. With the second full block loaded, consumed_ is 32768 and
      // offsets from 16384 can be reached; going to 20000 puts the pointer 12768 before the
      // block's end.
      setg(eback(), egptr() - (consumed_ - target), egptr());
      return pos_type(target);
    }
    // A target past the end of the file fails, with everything up to the end already used up. A
    // step is no longer than one block, so it fits the int that gbump takes.
    for (off_type left = target - here; left > 0;) {
      if (gptr() == egptr() && underflow() == traits_type::eof()) return pos_type(off_type(-1));
      off_type step = std::min<off_type>(left, egptr() - gptr());
      gbump(static_cast<int>(step));
      left -= step;
    }
    return pos_type(target);
  }
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
    return seekoff(off_type(pos), std::ios_base::beg, which);
  }

 private:
  std::unique_ptr<AssetFile> file_;
  char block_[16384];
  off_type consumed_ = 0;
};

// The base is built before the buffer exists, so it starts with none. Setting the buffer clears
// the stream's state, so the failbit must come after it or a missing asset would look opened.
AssetStream::AssetStream(const std::string& relative) : std::istream(nullptr) {
  std::unique_ptr<AssetFile> file = openAsset(relative, &miss_);
  buffer_ = std::make_unique<Buffer>(std::move(file));
  rdbuf(buffer_.get());
  if (miss_ != AssetMiss::None) setstate(std::ios::failbit);
}

AssetStream::~AssetStream() = default;

std::optional<std::string> readFile(const std::string& path) {
  AssetMiss why;
  std::unique_ptr<AssetFile> file = FileAssetStore().open(path, why);
  if (!file) return std::nullopt;
  return readWhole(*file);
}

// The open is asked for its reason, so a miss is logged once, here. A read that breaks off after a
// good open is reported as unreadable.
std::optional<std::string> readAsset(const std::string& relative) {
  AssetMiss why;
  std::unique_ptr<AssetFile> file = openAsset(relative, &why);
  if (!file) {
    reportMiss(relative, why);
    return std::nullopt;
  }
  std::optional<std::string> bytes = readWhole(*file);
  if (!bytes) reportMiss(relative, AssetMiss::Unreadable);
  return bytes;
}

namespace {
// What a file that is not a regular one is, for a refusal.
std::string kindOf(const struct stat& st) {
  if (S_ISFIFO(st.st_mode)) return "it is a FIFO";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device";
  if (S_ISDIR(st.st_mode)) return "it is a directory";
  if (S_ISSOCK(st.st_mode)) return "it is a socket";
  return "it is not a regular file";
}

// Writes all of `bytes` to `fd`; false with the reason.
bool writeAll(int fd, const std::string& bytes, std::string& error) {
  size_t done = 0;
  // One write may take fewer bytes than offered, so the next goes on from what is done. A result
  // of zero counts as a failure, or the loop might never end.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = std::string(n < 0 ? std::strerror(errno) : "nothing more could be written") + ", only " +
              std::to_string(done) + " of " + std::to_string(bytes.size()) + " bytes written";
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A name beside `file` that nothing else holds, opened for writing; -1 with the reason.
int openBeside(const std::string& file, std::string& made, std::string& error) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Process id and counter keep processes and threads apart, as in "save.part-4321-0". O_EXCL
    // refuses a name that is already there, such as a leftover, and the next number is tried;
    // other errors end the search.
    made = file + ".part-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) {
      if (fd < 0) error = std::strerror(errno);
      return fd;
    }
  }
  error = "no free name beside it";
  return -1;
}
}  // namespace

// An empty string means the path can be read as a file. Unlike outputRefusal, a path that is not
// there is refused.
std::string inputRefusal(const std::string& path) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) return std::strerror(errno);
  return S_ISREG(st.st_mode) ? "" : kindOf(st);
}

std::string outputRefusal(const std::string& path) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) return "";  // a new file (its directory decides at the write)
  return S_ISREG(st.st_mode) ? "" : kindOf(st);
}

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
  error.clear();
  struct stat st{};
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) {
      error = std::strerror(EISDIR);
      return false;
    }
    // Not ours to replace: written in place, without waiting for a reader.
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      error = std::strerror(errno);
      return false;
    }
    bool ok = writeAll(fd, bytes, error);
    if (::close(fd) != 0 && ok) {
      error = std::strerror(errno);
      ok = false;
    }
    return ok;
  }
  // A link to a file is followed, so the file is replaced and the link stays.
  std::error_code ec;
  std::string target = path;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
    auto resolved = std::filesystem::canonical(path, ec);
    if (!ec) target = resolved.string();
  }
  std::string made;
  // The new file lies in the target's own folder, because a rename cannot cross file systems.
  int fd = openBeside(target, made, error);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes, error);
  // The bytes go to disk before the rename, or a crash could leave the new name on an incomplete
  // file. EINVAL means that the file cannot be synced and is let pass.
  if (ok && ::fsync(fd) != 0 && errno != EINVAL) {
    error = std::strerror(errno);
    ok = false;
  }
  // Closing can report a late write error, which must stop the rename. An earlier failure keeps
  // its own message.
  if (::close(fd) != 0 && ok) {
    error = std::strerror(errno);
    ok = false;
  }
  if (ok && ::rename(made.c_str(), target.c_str()) != 0) {
    error = std::strerror(errno);
    ok = false;
  }
  if (!ok) ::unlink(made.c_str());  // only what this write made
  return ok;
}

// "a\n\nb\n" gives three lines, the second empty: a newline at the end starts no further line, and
// empty text gives none. Numbers start at 1, and each view points into `text`, so it lasts only as
// long as that does.
void forEachLine(std::string_view text, const std::function<void(int lineNo, std::string_view line)>& fn) {
  int lineNo = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(++lineNo, line);
  }
}

}  // namespace eng
