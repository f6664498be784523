/*
 * Keeps an atomic end flag and an optional waker; requestEnd stores the flag before waking, so a
 * woken loop sees it.
 */
#include "engine/lifecycle.h"

#include <atomic>

namespace eng {
namespace {
std::atomic<bool> ending{false};
std::atomic<EndWaker> waker{nullptr};
}  // namespace

void requestEnd() {
  ending.store(true);
  if (EndWaker wake = waker.load()) wake();
}
bool endRequested() { return ending.load(); }
void clearEndRequest() { ending.store(false); }
void setEndWaker(EndWaker w) { waker.store(w); }
}  // namespace eng
