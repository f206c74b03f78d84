// BuiltOnUse: a window (or panel) made the first time anything reaches for
// it and kept from then on, so start-up builds only what shows.
#pragma once

#include <functional>
#include <utility>

namespace tw {

// Reads like the pointer it stands for: `->`, `*` and a conversion to T*
// all build the object first. Whoever makes it owns it.
template <typename T>
class BuiltOnUse {
 public:
  BuiltOnUse() = default;
  explicit BuiltOnUse(std::function<T*()> make) : make_(std::move(make)) {}

  T* Get() const {
    if (!made_ && make_) made_ = make_();
    return made_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  operator T*() const { return Get(); }  // NOLINT: stands in for the plain pointer it replaced
  // Whether it has been made yet; makes nothing.
  bool IsBuilt() const { return made_ != nullptr; }
  // What has been made, or null; makes nothing.
  T* IfBuilt() const { return made_; }

 private:
  std::function<T*()> make_;
  mutable T* made_ = nullptr;
};

}  // namespace tw
