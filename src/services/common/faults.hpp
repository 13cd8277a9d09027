#pragma once
// Test harness switch: makes a client's answers slow, failing or out of order. Off by default.
#include <chrono>
#include <cstdint>

namespace services {

struct ServiceFaults {
    std::chrono::milliseconds delay{0};    // every answer waits this long before the game sees it
    double failure_rate = 0.0;             // share of calls that fail (before they reach the service)
    bool always_fail = false;              // every call fails with kUnavailable
    std::chrono::milliseconds reorder{0};  // each answer waits a random extra 0..reorder, so they cross
    std::uint32_t seed = 1;                // of the failure and reorder draws

    bool Active() const {
        return delay.count() > 0 || failure_rate > 0 || always_fail || reorder.count() > 0;
    }
};

}  // namespace services
