#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log.h"
#include "engine/text_catalog.h"

namespace eng {
namespace {
std::string& root() {
  static std::string r = [] {
    const char* env = std::getenv("STAR_ASSET_DIR");
    return std::string(env && *env ? env : "");
  }();
  return r;
}

}  // namespace

void setAssetRoot(const std::string& dir) { root() = dir; }
const std::string& assetRoot() { return root(); }

std::string assetPath(const std::string& relative) {
  if (!relative.empty() && relative[0] == '/') return relative;
  const std::string dir = root().empty() ? "" : root() + "/";
  // A picture with words in it has a copy in each language's own folder.
  if (!speaksSourceLanguage() && !relative.empty()) {
    std::string own = dir + "lang/" + language() + "/" + relative;
    if (regularFile(own)) return own;
  }
  return dir + relative;
}

bool regularFile(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> readFile(const std::string& path) {
  // Opened without waiting (a FIFO would wait for a writer), then refused
  // unless what was opened is a regular file.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool assetExists(const std::string& relative) { return regularFile(assetPath(relative)); }

std::optional<std::string> readAsset(const std::string& relative) {
  const std::string path = assetPath(relative);
  auto bytes = readFile(path);
  if (bytes) return bytes;
  struct stat st{};
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (firstReport("asset not a regular file", relative)) {
      log("asset refused: %s is not a regular file", relative.c_str());
    }
  } else if (firstReport("missing asset", relative)) {
    log("missing asset: %s", relative.c_str());
  }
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
  int fd = openBeside(target, made, error);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes, error);
  if (ok && ::fsync(fd) != 0 && errno != EINVAL) {
    error = std::strerror(errno);
    ok = false;
  }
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
