#pragma once
// Answers of the services reach the game here. Worker threads post; the game calls Pump() once a frame on
// the main thread, which runs every answer that was due when the pump began. An answer whose owner has
// been dropped is discarded without being called.
#include <chrono>
#include <condition_variable>
#include <cstdint>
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
    // For a caller without a frame loop (a tool, a benchmark): waits until something is posted or the
    // time has passed, whichever comes first. Pump afterwards; a delayed answer may not be due yet.
    void WaitForPost(Clock::duration most);

  private:
    struct Item {
        Owner owner;
        std::function<void()> fn;
        Clock::time_point not_before;
    };
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::uint64_t posts_ = 0;
    std::deque<Item> items_;
};

}  // namespace services
