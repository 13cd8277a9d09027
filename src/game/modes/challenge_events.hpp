#pragma once
// The events of the seven-day challenge, raised by its engine and listened to by the menu panel.
// Listeners run in the order they were added; an error in one ends the dispatch and reaches the
// caller.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace game {

class ChallengeEventDispatcher {
  public:
    enum class ChallengeEventName : uint8_t {
        OnChallengeStarted = 0,
        OnChallengeFinished = 1,
        OnChallengeResetted = 2,
        OnChallengeContinued = 3,
        OnTodayChallengeStarted = 4,
        OnTodayChallengeFinished = 5,
        OnTodayChallengeResetted = 6,
        OnTodayChallengeContinued = 7,
    };

    std::map<uint8_t, std::vector<std::function<void()>>> Listeners;

    void AddEventListener(ChallengeEventName event, std::function<void()> action) {
        Listeners[static_cast<uint8_t>(event)].push_back(std::move(action));
    }

    void Dispatch(ChallengeEventName event) {
        auto found = Listeners.find(static_cast<uint8_t>(event));
        if (found == Listeners.end()) return;
        // A copy: a listener may add listeners while it runs.
        const std::vector<std::function<void()>> actions = found->second;
        for (const auto& action : actions) action();
    }
};

}  // namespace game
