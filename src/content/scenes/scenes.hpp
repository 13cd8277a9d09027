#pragma once
// The game's scenes by build index, each a builder function.
namespace engine {
class Engine;
}

namespace content {
namespace scenes {

inline constexpr int kBoot = 0;          // "Boot": the lasting managers, the login, the loading screen
inline constexpr int kLoad = 1;          // "LoadScene": the loading screen alone
inline constexpr int kRegistration = 5;  // "Registration": e-mail login and guest play

}  // namespace scenes

/// Registers every scene that exists on the engine.
void RegisterScenes(engine::Engine& engine);

void BuildBootScene(engine::Engine& engine);
void BuildMenuScene(engine::Engine& engine);
void BuildPlaymodeScene(engine::Engine& engine);

}  // namespace content
