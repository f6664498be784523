/*
 * Shares out numbered bands through an atomic counter. run() publishes a round under the mutex,
 * wakes the helpers and draws alongside them until the numbers run out. It returns once every
 * helper has checked in, even one that got no band, so none still reads draw_ or count_ when the
 * next round is set.
 */
#include "engine/backend/sdl/band_workers.h"

namespace eng::sdl {

BandWorkers::BandWorkers(int helpers) {
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void BandWorkers::takeBands() {
  for (int band = next_.fetch_add(1); band < count_; band = next_.fetch_add(1)) (*draw_)(band);
}

void BandWorkers::run(int count, const std::function<void(int)>& draw) {
  if (count <= 0) return;
  if (threads_.empty() || count == 1) {
    for (int band = 0; band < count; ++band) draw(band);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    draw_ = &draw;
    count_ = count;
    next_ = 0;
    busy_ = static_cast<int>(threads_.size());
    ++round_;
  }
  wake_.notify_all();
  takeBands();
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return busy_ == 0; });
  draw_ = nullptr;
}

void BandWorkers::work() {
  unsigned long seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // Comparing round numbers lets a helper that was not yet waiting at the notify still join the
    // round, and keeps one that has finished from joining it twice.
    wake_.wait(lock, [&] { return quit_ || round_ != seen; });
    if (quit_) return;
    seen = round_;
    lock.unlock();
    takeBands();
    lock.lock();
    if (--busy_ == 0) finished_.notify_one();
  }
}

}  // namespace eng::sdl
