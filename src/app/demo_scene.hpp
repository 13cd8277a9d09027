#pragma once
// A small scene that shows what the engine draws, until the game's scenes arrive.
namespace engine {
class Engine;
}

void BuildDemoScene(engine::Engine& engine);
