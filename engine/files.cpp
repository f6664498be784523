#include "engine/files.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/log.h"

namespace eng {
namespace {
std::string& root() {
  static std::string r = [] {
    const char* env = std::getenv("STAR_ASSET_DIR");
    return std::string(env && *env ? env : "");
  }();
  return r;
}

bool firstMiss(const std::string& path) {
  static std::set<std::string> reported;
  return reported.insert(path).second;
}
}  // namespace

void setAssetRoot(const std::string& dir) { root() = dir; }
const std::string& assetRoot() { return root(); }

std::string assetPath(const std::string& relative) {
  if (!relative.empty() && relative[0] == '/') return relative;
  if (root().empty()) return relative;
  return root() + "/" + relative;
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool assetExists(const std::string& relative) {
  std::ifstream in(assetPath(relative), std::ios::binary);
  return static_cast<bool>(in);
}

std::optional<std::string> readAsset(const std::string& relative) {
  auto text = readFile(assetPath(relative));
  if (!text && firstMiss(relative)) log("missing asset: %s", relative.c_str());
  return text;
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
