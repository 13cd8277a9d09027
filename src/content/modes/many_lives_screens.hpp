#pragma once
// The X-lives run's pieces: what play mode shows in a run (the lives and gears in the bar, the
// level intro, the exit confirmation and the end screen waiting on its own canvas), the run's
// manager with its schedule and stage titles, and the menu's button that starts a run.
#include "engine/scene/engine.hpp"

namespace game {
class ManyLivesHud;
}

namespace content::modes {

/// The run's pieces of the play scene; `hud` is the HUD's canvas.
void BuildManyLivesPlay(engine::Engine& world, engine::Object& hud, game::ManyLivesHud& run);
/// The win celebration's canvas over the play scene's win panel.
void BuildDisco(engine::Engine& world);
/// The menu's hidden developer panel of colours and the frame-rate overlay.
void BuildDebugColorPanel(engine::Engine& world);
/// The run's manager (made once, it outlives the scenes) and the menu's "X Lives" button on `front`.
void BuildManyLivesEntry(engine::Engine& world, engine::Object& front);
/// Starts a run, as the menu's button does.
void StartManyLivesRun();

}  // namespace content::modes
