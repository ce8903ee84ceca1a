#pragma once
// Weak handle to a scene object or component. Reads empty once its target is gone,
// so an optional reference that was never set or whose object was destroyed is one `if`.

#include <memory>

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : weak_(p), raw_(p.get()) {}
  template <class U>
  Ref(const Ref<U>& other) : weak_(other.weak()), raw_(other.get()) {}

  T* get() const { return weak_.expired() ? nullptr : raw_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }
  void reset() {
    weak_.reset();
    raw_ = nullptr;
  }
  const std::weak_ptr<T>& weak() const { return weak_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::weak_ptr<T> weak_;
  T* raw_ = nullptr;
};

}  // namespace eng
