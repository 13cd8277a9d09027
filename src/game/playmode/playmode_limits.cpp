// The limits of a running level: jumps, ground jumps and time; the play-time clock; the end of
// the level.
#include <algorithm>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

// The counter holds jumps used and rises, despite the name. A limit of 0 or less means no limit,
// but the jumps are still counted and shown.
bool PlaymodeManager::DecreaseAllJumps() {
    PlaymodeManager* self = _instance.Get();
    if (!self) return true;
    ++self->allJumpsLimit;
    PlaymodeUIManager::SetAllJumpsLimitText(self->allJumpsLimit);
    const int limit = self->Info().AllJumpsLimit;
    if (limit > 0 && self->allJumpsLimit > limit) {
        self->PlayerDie();
        return false;
    }
    return true;
}

// Jumps made in antigravity are neither counted nor limited.
bool PlaymodeManager::DecreaseGroundJumps() {
    PlaymodeManager* self = _instance.Get();
    if (!self || self->PlayerAntigrav()) return true;
    ++self->groundJumpsLimit;
    PlaymodeUIManager::SetGroundJumpsLimitText(self->groundJumpsLimit);
    const int limit = self->Info().GroundJumpsLimit;
    if (limit > 0 && self->groundJumpsLimit > limit) {
        self->PlayerDie();
        return false;
    }
    return true;
}

// Gives back five jumps by lowering the count, never below 0: 7 becomes 2, and 3 becomes 0.
// Without a limit the count is left alone.
void PlaymodeManager::IncreaseAllJumps() {
    PlaymodeManager* self = _instance.Get();
    if (!self || self->Info().AllJumpsLimit <= 0) return;
    self->allJumpsLimit = std::max(self->allJumpsLimit - 5, 0);
    PlaymodeUIManager::SetAllJumpsLimitText(self->allJumpsLimit);
}

void PlaymodeManager::IncreaseGroundJumps() {
    PlaymodeManager* self = _instance.Get();
    if (!self || self->Info().GroundJumpsLimit <= 0 || self->groundJumpsLimit <= 0) return;
    self->groundJumpsLimit = std::max(self->groundJumpsLimit - 5, 0);
    PlaymodeUIManager::SetGroundJumpsLimitText(self->groundJumpsLimit);
}

// Adds ten seconds but never more than the level's own limit: with a limit of 60, 45 becomes 55
// and 55 becomes 60. Below 0 the countdown has ended, so nothing is added.
void PlaymodeManager::IncreaseTimer() {
    PlaymodeManager* self = _instance.Get();
    if (!self || self->timeLeft < 0) return;
    self->timeLeft = std::min(self->timeLeft + 10.0f, static_cast<float>(self->Info().TimeLimit));
    PlaymodeUIManager::SetTimeLimitText(self->timeLeft);
}

engine::Routine PlaymodeManager::Timer() {
    // The robot starts after play mode in the build-complete event: a limit that is out from the
    // start waits a frame, so that the robot's start does not bring it back to life.
    if (timeLeft < 0) co_await engine::Wait::NextFrame();
    // A limit of 2 shows 2, 1 and 0, a second each, and leaves the loop at -1.
    while (timeLeft >= 0) {
        PlaymodeUIManager::SetTimeLimitText(timeLeft);
        co_await engine::Wait::Seconds(1.0f);
        timeLeft -= 1.0f;
        // The exact comparison works for whole-number limits, as steps of 1 and 10 keep the value
        // whole. A time bonus can bring the count past 4 again and repeat the sound.
        if (timeLeft == 4.0f) AudioManager::PlaySound(_timeLeft);
    }
    // A robot that cannot die now (invincible) dies as soon as it can.
    while (PlayerObject() && !PlayerDead()) {
        PlayerDie();
        if (PlayerDead()) break;
        co_await engine::Wait::NextFrame();
    }
    // An id of 0 means no running routine, so StopTimer skips it.
    timer = 0;
}

engine::Routine PlaymodeManager::TimeScore() {
    _time = 0.0f;
    bool previousPaused = false;
    for (;;) {
        co_await engine::Wait::NextFrame();
        const engine::Time& clock = engine::World().GetTime();
        // The frame's time is added by the pause state seen one frame earlier. The frame in which
        // a pause is first seen still counts, and the one in which it is seen to end does not.
        if (!previousPaused) _time += clock.deltaTime;
        previousPaused = clock.timeScale == 0.0f;
    }
}

void PlaymodeManager::StopTimer() {
    PlaymodeManager* self = _instance.Get();
    if (!self) return;
    if (self->timer) self->StopRoutine(self->timer);
    if (self->timeScore) self->StopRoutine(self->timeScore);
    self->timer = 0;
    self->timeScore = 0;
}

// The clocks stop before the event, so subscribers read a final Time(). The game flag drops only
// after it, so they still find it true, and the instance is looked up again in case a subscriber
// removed it.
void PlaymodeManager::OnGameOver(bool win) {
    StopTimer();
    if (_GameOver.Count() > 0) _GameOver.Raise(win);
    if (PlaymodeManager* self = _instance.Get()) self->game = false;
}

float PlaymodeManager::Time() {
    PlaymodeManager* self = _instance.Get();
    return self ? self->_time : 0.0f;
}

int PlaymodeManager::Jumps() {
    PlaymodeManager* self = _instance.Get();
    return self ? self->allJumpsLimit : 0;
}

int PlaymodeManager::GroundJumps() {
    PlaymodeManager* self = _instance.Get();
    return self ? self->groundJumpsLimit : 0;
}

int PlaymodeManager::Lifes() {
    PlaymodeManager* self = _instance.Get();
    return self ? self->_lifes : 0;
}

// Setting the lives also refreshes their text, so changes should go through here rather than the
// field.
void PlaymodeManager::Lifes(int value) {
    PlaymodeManager* self = _instance.Get();
    if (!self) return;
    self->_lifes = value;
    PlaymodeUIManager::SetExtraLifetext(value);
}

}  // namespace game
