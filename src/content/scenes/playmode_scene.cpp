// Scene 3: one level in play. The level comes from the level hand-over.
#include "content/playmode/play_scene.hpp"
#include "content/scenes/scenes.hpp"
#include "content/tuning/robot_template.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/input_manager.hpp"

namespace content {

void BuildPlaymodeScene(engine::Engine& engine) {
    BuildPlayScene(engine, RobotTemplate());
    auto& input = engine.CreateObject("InputManager").Add<game::InputManager>();
    if (engine::Object* camera = engine.Find("Main Camera")) input._camera = *camera->Get<engine::Camera>();
    input._swipeThreshold = 0.2f;
    input._swipeMinLength = 0.5f;
    input._swipeMinLength2 = 10.0f;
}

}  // namespace content
