#pragma once
// A few threads that share the drawing of one frame's bands of rows. Bands
// never overlap, so however they are shared out each pixel is drawn by one
// thread, with the same copies in the same order: the picture is the same as
// drawn by one thread alone. Idle threads sleep until the next frame's bands.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::sdl {

class BandWorkers {
 public:
  // helpers: threads besides the caller's own.
  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int helpers() const { return static_cast<int>(threads_.size()); }
  // Calls draw(band) once for each band in [0, count), on the helpers and the
  // calling thread; returns when every band is drawn.
  void run(int count, const std::function<void(int)>& draw);

 private:
  void work();
  void takeBands();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  const std::function<void(int)>* draw_ = nullptr;
  int count_ = 0, busy_ = 0;
  std::atomic<int> next_{0};
  unsigned long round_ = 0;
  bool quit_ = false;
};

}  // namespace eng::sdl
