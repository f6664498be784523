#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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
