// Scene 2: the main menu.
#include "content/scenes/scenes.hpp"
#include "content/ui/kit.hpp"

namespace content {

void BuildMenuScene(engine::Engine& engine) {
    kit::Screen(engine);
}

}  // namespace content
