#pragma once
// Registries of timers, actions and listeners keep callbacks, and a callback
// may hold the last reference to a node whose destructor comes back to the
// same registry. Entries are therefore never destroyed inside the registry's
// own list: they are taken out first and let go once the list is whole again.
#include <algorithm>
#include <utility>
#include <vector>

namespace eng {

// Moves the entries `drop` picks out of `list`, keeping the others in order.
// The caller lets the returned entries go after it is done with `list`.
template <class T, class Pick>
std::vector<T> takeOut(std::vector<T>& list, Pick drop) {
  if (std::none_of(list.begin(), list.end(), drop)) return {};  // the usual case: nothing to move
  std::vector<T> kept, out;
  kept.reserve(list.size());
  for (T& e : list) (drop(e) ? out : kept).push_back(std::move(e));
  list.swap(kept);
  return out;
}

// Empties `list` and hands back what it held, for the caller to let go.
template <class T>
std::vector<T> takeAll(std::vector<T>& list) {
  std::vector<T> out;
  out.swap(list);
  return out;
}

}  // namespace eng
