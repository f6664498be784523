#include "engine/backend/sdl/asset_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace eng::sdl {
namespace {

class RWopsAsset : public AssetFile {
 public:
  explicit RWopsAsset(SDL_RWops* rw) : rw_(rw) {}
  ~RWopsAsset() override { SDL_RWclose(rw_); }
  size_t read(char* into, size_t n) override {
    SDL_ClearError();
    size_t got = SDL_RWread(rw_, into, 1, n);
    // SDL reads 0 both at the end and on an error; only an error leaves a message.
    if (got == 0 && *SDL_GetError()) failed_ = true;
    return got;
  }
  bool failed() const override { return failed_; }

 private:
  SDL_RWops* rw_;
  bool failed_ = false;
};

class SdlAssetStore : public AssetStore {
 public:
  std::unique_ptr<AssetFile> open(const std::string& path, AssetMiss& why) override {
    SDL_RWops* rw = openPathRW(path, why);
    if (!rw) return nullptr;
    return std::make_unique<RWopsAsset>(rw);
  }
};

}  // namespace

SDL_RWops* openPathRW(const std::string& path, AssetMiss& why) {
  why = AssetMiss::Missing;
  if (path.empty()) return nullptr;
  struct stat st{};
  if (path[0] == '/' || stat(path.c_str(), &st) == 0) {
    // A file of this machine: opened without waiting, then refused unless it is a
    // regular file, so a FIFO or a device never reaches a decoder.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      why = missOfFailedOpen(path, errno);
      return nullptr;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      why = AssetMiss::NotRegular;
      return nullptr;
    }
    // The descriptor goes back to blocking reads for the decoder.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* fp = fdopen(fd, "rb");
    if (!fp) {
      ::close(fd);
      why = errno == EMFILE || errno == ENFILE ? AssetMiss::NoHandles : AssetMiss::Unreadable;
      return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(fp, SDL_TRUE);
    if (!rw) {
      std::fclose(fp);
      why = AssetMiss::Unreadable;
      return nullptr;
    }
    why = AssetMiss::None;
    return rw;
  }
  // Not on this machine's file system: SDL's own lookup (a phone's asset store).
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (rw) why = AssetMiss::None;
  return rw;
}

const char* missText(AssetMiss why) { return assetMissText(why); }

void installAssetStore() { setAssetStore(std::make_unique<SdlAssetStore>()); }

}  // namespace eng::sdl
