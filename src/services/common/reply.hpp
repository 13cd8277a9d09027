#pragma once
// One call's answer handlers and the owner whose lifetime guards them. Both handlers run on the main thread,
// from MainThreadQueue::Pump, never during the call itself.
#include <functional>

#include "services/common/error.hpp"
#include "services/common/main_thread_queue.hpp"

namespace services {

template <class T>
struct Reply {
    Owner owner;
    std::function<void(const T&)> ok;
    std::function<void(const Error&)> fail;
};

struct Done {};  // the value of a call that answers only "it worked"

}  // namespace services
