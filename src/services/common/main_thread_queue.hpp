#pragma once
// Answers of the services reach the game here. Worker threads post; the game calls Pump() once a frame on
// the main thread, which runs every answer that was due when the pump began. An answer whose owner has
// been dropped is discarded without being called.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace services {

// The caller keeps one of these alive for as long as it wants its answers; dropping it cancels them.
using Lifetime = std::shared_ptr<void>;
using Owner = std::weak_ptr<void>;
inline Lifetime MakeLifetime() {
    return std::make_shared<int>(0);
}

class MainThreadQueue {
  public:
    using Clock = std::chrono::steady_clock;

    void Post(Owner owner, std::function<void()> fn, Clock::time_point not_before = {});
    // Runs the due answers in the order they were posted; returns how many ran.
    int Pump();
    std::size_t Pending() const;

  private:
    struct Item {
        Owner owner;
        std::function<void()> fn;
        Clock::time_point not_before;
    };
    mutable std::mutex mutex_;
    std::deque<Item> items_;
};

}  // namespace services
