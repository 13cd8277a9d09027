/*
 * Two coroutines take a reading, let time pass, take a second one and log whether the difference
 * equals the expected count. Each holds its component through a handle and tests it again after
 * waiting, before the next use, because the component may be gone by then. The start and end lines
 * go to both the log and lastLine.
 */
#include "game/online/level_cloud_diagnostics.hpp"

#include <fmt/format.h>
#include <random>

#include "engine/scene/log.hpp"

namespace game {

std::string DiagnosticEndLine(int waitTimeMS, int now, int before, int count) {
    // The match is exact: before 40, now 50 and count 10 pass, while now 49 fails with delta=9/10
    // and now 51 with delta=11/10.
    if (now - before == count) return fmt::format("end test ({0}ms) ", waitTimeMS);
    return fmt::format("fail test ({0}ms)  end={1} old={2} delta={3}/{4}", waitTimeMS, now, before,
                       now - before, count);
}

void Test::OnEnable() {
    StartRoutine(Run(engine::Handle<Test>(this)));
}

void Test::FetchLevel(engine::Handle<Test> self) {
    // Cleared before the request, because held scores make GetOnlineLevel answer before it
    // returns. Without the reset, the second fetch in Run would find the flag still true from the
    // first.
    self->fetched_ = false;
    LevelCloud::GetOnlineLevel(
        self->key,
        [self](const Level& level) {
            if (!self) return;
            self->lvl = level;
            self->fetched_ = true;
        },
        false);
}

engine::Routine Test::Run(engine::Handle<Test> self) {
    FetchLevel(self);
    co_await engine::Wait::Until([self] { return !self || self->fetched_; });
    if (!self || !self->test) co_return;
    const int before = self->lvl.results.plays;
    self->lastLine = fmt::format("start test  (lvl.results.plays={0}) ", before);
    engine::log::Info("{}", self->lastLine);
    std::mt19937 random(std::random_device{}());
    for (int i = 0; i < self->count; ++i) {
        LevelCloud::Scores::AddTries(self->key, random() % 2 == 0);
        co_await engine::Wait::RealSeconds(static_cast<float>(self->waitTimeMS) / 1000.0f);
        if (!self) co_return;
    }
    co_await engine::Wait::RealSeconds(5.0f);
    if (!self) co_return;
    FetchLevel(self);
    co_await engine::Wait::Until([self] { return !self || self->fetched_; });
    if (!self) co_return;
    self->lastLine = DiagnosticEndLine(self->waitTimeMS, self->lvl.results.plays, before, self->count);
    engine::log::Info("{}", self->lastLine);
}

void TestMapsLoad::OnEnable() {
    if (test) StartRoutine(Run(engine::Handle<TestMapsLoad>(this)));
}

engine::Routine TestMapsLoad::Run(engine::Handle<TestMapsLoad> self) {
    co_await engine::Wait::RealSeconds(5.0f);
    if (!self) co_return;
    const int before = static_cast<int>(LevelCloud::onlineMapNames().size());
    self->lastLine = fmt::format("start test  (lvl.results.plays={0}) ", before);
    engine::log::Info("{}", self->lastLine);
    // With count 10 and 500 ms this waits 5 s, and the next line adds a fixed 5 s.
    co_await engine::Wait::RealSeconds(static_cast<float>(self->count * self->waitTimeMS) / 1000.0f);
    co_await engine::Wait::RealSeconds(5.0f);
    if (!self) co_return;
    const int now = static_cast<int>(LevelCloud::onlineMapNames().size());
    self->lastLine = DiagnosticEndLine(self->waitTimeMS, now, before, self->count);
    engine::log::Info("{}", self->lastLine);
}

}  // namespace game
