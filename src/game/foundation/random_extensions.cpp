/*
 * Hands out shuffle seeds from a generator per thread, so only a thread's first call takes the
 * lock.
 */
#include "game/foundation/random_extensions.hpp"

#include <mutex>

namespace game {

uint64_t RandomExtensions::NewSeed() {
    thread_local std::mt19937_64 local = [] {
        static std::mutex mutex;
        static std::mt19937_64 global{std::random_device{}()};
        std::lock_guard lock(mutex);
        return std::mt19937_64(global());
    }();
    return local();
}

}  // namespace game
