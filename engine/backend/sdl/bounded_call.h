#pragma once
// A call that may never return (a decoder stuck on a damaged file) run on a
// thread of its own and waited for only so long: past the bound it is
// abandoned, the caller goes on without its result, and whatever it returns
// late is handed to `discard`.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace eng::sdl {

template <typename Result, typename Call, typename Discard>
std::optional<Result> callWithin(std::chrono::milliseconds bound, Call call, Discard discard) {
  struct Shared {
    std::mutex m;
    std::condition_variable cv;
    bool done = false, abandoned = false;
    std::optional<Result> result;
  };
  auto shared = std::make_shared<Shared>();
  std::thread worker([shared, call = std::move(call), discard = std::move(discard)]() mutable {
    Result r = call();
    std::unique_lock<std::mutex> lock(shared->m);
    if (shared->abandoned) {
      lock.unlock();
      discard(std::move(r));
      return;
    }
    shared->result = std::move(r);
    shared->done = true;
    shared->cv.notify_all();
  });
  std::unique_lock<std::mutex> lock(shared->m);
  if (shared->cv.wait_for(lock, bound, [&] { return shared->done; })) {
    lock.unlock();
    worker.join();
    return std::move(shared->result);
  }
  shared->abandoned = true;
  lock.unlock();
  worker.detach();  // it ends when the call does, and discards what it made
  return std::nullopt;
}

}  // namespace eng::sdl
