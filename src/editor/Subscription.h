// Subscription: a listener's place in a ListenerList, given up when the
// subscription is dropped; ListenerList: the listeners an object notifies.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tw {

namespace detail {

// What a subscription needs of its list, whatever the event type.
class ListenerSlots {
 public:
  virtual ~ListenerSlots() = default;
  virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace detail

// Either side may go first: a subscription that outlives its list does
// nothing when dropped, and a list that is dropped calls no one any more.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::ListenerSlots> registry, std::uint64_t id)
      : slots_(std::move(registry)), id_(id) {}
  Subscription(Subscription&& other) noexcept
      : slots_(std::exchange(other.slots_, {})), id_(other.id_) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      slots_ = std::exchange(other.slots_, {});
      id_ = other.id_;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(); }

  // Removes the listener now; it is not called again, not even later in a
  // notification that is going on.
  void Cancel() {
    if (auto registry = std::exchange(slots_, {}).lock()) registry->Remove(id_);
  }

 private:
  std::weak_ptr<detail::ListenerSlots> slots_;
  std::uint64_t id_ = 0;
};

// Listeners are called in the order they were added. A listener added while
// a notification goes on hears from the next one; one removed meanwhile is
// not called again, even in the notification going on; a listener may make
// its object notify again (the inner notification runs to its end first).
template <class Event>
class ListenerList {
 public:
  using Listener = std::function<void(const Event&)>;

  Subscription Add(Listener l) {
    const std::uint64_t id = ++slots_->lastId;
    slots_->entries.push_back({id, std::make_shared<Listener>(std::move(l))});
    return Subscription(slots_, id);
  }

  // A listener that throws does not keep the others from hearing: every
  // one is called, and then the first exception goes on to the caller.
  void Notify(const Event& e) {
    // The slots stay alive through the calls whatever a listener does.
    const std::shared_ptr<Slots> registry = slots_;
    ++registry->depth;
    std::exception_ptr failure;
    const std::size_t count = registry->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      // A copy: the entry may be removed (and the vector grow) during the call.
      const std::shared_ptr<Listener> listener = registry->entries[i].listener;
      try {
        if (listener) (*listener)(e);
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    if (--registry->depth == 0) registry->Compact();
    if (failure) std::rethrow_exception(failure);
  }

 private:
  struct Entry {
    std::uint64_t id = 0;
    std::shared_ptr<Listener> listener;  // empty once removed
  };
  struct Slots : detail::ListenerSlots {
    void Remove(std::uint64_t id) override {
      auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
      if (it == entries.end()) return;
      it->listener.reset();  // removed from the vector once no notification walks it
      if (depth == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.listener; });
    }
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    int depth = 0;  // notifications going on
  };
  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace tw
