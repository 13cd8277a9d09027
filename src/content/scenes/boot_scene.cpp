// The first scene: the managers that outlive every scene, then the menu.
#include "content/scenes/scenes.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"

namespace content {
namespace {

// Opens the menu once the scene has started. A start-up load: it leaves the level hand-over alone.
struct OpenMenu : engine::Component {
    void Start() override { engine::World().LoadScene("Menu"); }
};

}  // namespace

void BuildBootScene(engine::Engine& engine) {
    engine.CreateObject("AppManager").Add<game::AppManager>();
    engine.CreateObject("SaveManager").Add<game::SaveManager>();
    engine.CreateObject("LevelBuilder").Add<game::LevelBuilder>();
    engine.CreateObject("Boot").Add<OpenMenu>();
}

}  // namespace content
