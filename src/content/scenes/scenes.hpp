#pragma once
// The game's scenes by build index, each a builder function.
namespace engine {
class Engine;
}

namespace content {
namespace scenes {

inline constexpr int kBoot = 0;  // "Boot": makes the lasting managers and opens the menu

}  // namespace scenes

/// Registers every scene that exists on the engine.
void RegisterScenes(engine::Engine& engine);

void BuildBootScene(engine::Engine& engine);
void BuildMenuScene(engine::Engine& engine);
void BuildPlaymodeScene(engine::Engine& engine);

}  // namespace content
