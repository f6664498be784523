#pragma once
// Reference-counted objects. Nodes and actions are owned through Ref<T>; a
// freshly made object is held by the frame pool until the end of the frame, so
// `auto s = Sprite::make("a.png"); layer->add(s);` needs no manual bookkeeping:
// whatever nobody took by the end of the frame is released.
#include <cstddef>
#include <utility>

namespace eng {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  void keep() { ++refs_; }
  void drop() {
    if (--refs_ == 0) delete this;
  }
  int refs() const { return refs_; }

 private:
  int refs_ = 0;
};

// Hands a new object to the frame pool and returns it.
void poolAdd(Object* o);
template <class T>
T* pooled(T* o) {
  poolAdd(o);
  return o;
}
// Releases the pool's hold on everything made since the last drain.
void poolDrain();
size_t poolSize();

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p_) p_->keep();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  template <class U>
  Ref(const Ref<U>& o) : Ref(o.get()) {}
  ~Ref() { reset(); }
  Ref& operator=(Ref o) {
    std::swap(p_, o.p_);
    return *this;
  }
  void reset() {
    if (p_) {
      T* p = p_;
      p_ = nullptr;
      p->drop();
    }
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const Ref& o) const { return p_ == o.p_; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

}  // namespace eng
