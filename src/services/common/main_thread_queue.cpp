/*
 * Hands work from posting threads to the thread that pumps, through one deque guarded by a mutex.
 * Post appends and wakes waiters; Pump takes out what is due and runs it after releasing the lock.
 */
#include "services/common/main_thread_queue.hpp"

#include <algorithm>
#include <vector>

namespace services {

void MainThreadQueue::Post(Owner owner, std::function<void()> fn, Clock::time_point not_before) {
    {
        std::lock_guard lock(mutex_);
        items_.push_back({std::move(owner), std::move(fn), not_before});
        ++posts_;
    }
    posted_.notify_all();
}

void MainThreadQueue::WaitForPost(Clock::duration most) {
    std::unique_lock lock(mutex_);
    // Posts are counted, not items, so a post that another thread has already pumped still ends
    // the wait.
    const auto seen = posts_;
    auto due = [&] {
        auto now = Clock::now();
        return std::any_of(items_.begin(), items_.end(),
                           [&](const Item& item) { return item.not_before <= now; });
    };
    posted_.wait_for(lock, most, [&] { return posts_ != seen || due(); });
}

int MainThreadQueue::Pump() {
    std::vector<Item> due;
    {
        std::lock_guard lock(mutex_);
        auto now = Clock::now();
        for (auto it = items_.begin(); it != items_.end();) {
            if (it->not_before <= now) {
                due.push_back(std::move(*it));
                it = items_.erase(it);
            } else {
                ++it;
            }
        }
    }
    int ran = 0;
    // The lock is free here, so an answer may call Post itself; that item waits for the next Pump.
    for (auto& item : due) {
        if (item.owner.expired()) continue;
        item.fn();
        ++ran;
    }
    return ran;
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace services
