#pragma once
// Puts the game together on an engine: the systems it needs and its scenes, then loads the
// boot scene. The app calls it once; the journey tests call it on a headless app.
#include "services/common/faults.hpp"

namespace engine {
class Engine;
}

namespace content {

/// Adds the physics, tween, audio, preference and UI systems (after the engine's input and
/// renderer, so the UI sees this frame's pointer events and paints over the frame) and the
/// account services, registers
/// the game's scenes by build index and asks for the first one.
void ConfigureGame(engine::Engine& engine);
/// The same with the services' world made slow, failing or out of order.
void ConfigureGameWithFaults(engine::Engine& engine, const services::ServiceFaults& faults);

}  // namespace content
