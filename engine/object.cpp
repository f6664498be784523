#include "engine/object.h"

#include <vector>

namespace eng {
namespace {
std::vector<Object*>& pool() {
  static std::vector<Object*> p;
  return p;
}
}  // namespace

void poolAdd(Object* o) {
  if (!o) return;
  o->keep();
  pool().push_back(o);
}

void poolDrain() {
  // Releasing may destroy objects whose destructors make new pooled objects:
  // drain until nothing is left.
  while (!pool().empty()) {
    std::vector<Object*> batch;
    batch.swap(pool());
    for (Object* o : batch) o->drop();
  }
}

size_t poolSize() { return pool().size(); }

}  // namespace eng
