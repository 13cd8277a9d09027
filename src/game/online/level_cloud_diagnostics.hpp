#pragma once
// Two diagnostic components that exercise the downloads and the catalogue and write only log lines.
// They stand in no scene of the game; a maintenance scene may hold them.
//
// Test: whenever it is enabled it fetches `key`, then (with `test` on) builds `count` tries results
// `waitTimeMS` apart, waits 5 s, fetches again and logs whether the plays rose by `count`.
// TestMapsLoad: the same for the growth of the catalogue's id list.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"
#include "game/foundation/level.hpp"
#include "game/online/level_cloud.hpp"

namespace game {

class Test : public engine::Component {
  public:
    bool test = false;
    std::string key;
    int count = 10;
    int waitTimeMS = 500;
    Level lvl;
    /// The last line logged (for a look in the scene).
    std::string lastLine;

    void OnEnable() override;

  private:
    static engine::Routine Run(engine::Handle<Test> self);
    /// Asks for `key`; `fetched_` turns true with the answer in `lvl`.
    static void FetchLevel(engine::Handle<Test> self);
    bool fetched_ = false;
};

class TestMapsLoad : public engine::Component {
  public:
    bool test = false;
    std::string key;
    int count = 10;
    int waitTimeMS = 500;
    Level lvl;
    engine::Handle<LevelCloud> fbs;
    std::string lastLine;

    void OnEnable() override;

  private:
    static engine::Routine Run(engine::Handle<TestMapsLoad> self);
};

/// The end line of both diagnostics.
std::string DiagnosticEndLine(int waitTimeMS, int now, int before, int count);

}  // namespace game
