// Scene 3: one level in play. The level comes from the level hand-over. The HUD is built first:
// its start has to run before play mode's.
#include "content/effects/scene_audio.hpp"
#include "content/effects/touch_rings.hpp"
#include "content/hud/play_hud.hpp"
#include "content/playmode/play_scene.hpp"
#include "content/scenes/scenes.hpp"
#include "content/tuning/robot_template.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "game/foundation/input_manager.hpp"
#include "game/playmode/on_load_backs.hpp"

namespace content {

namespace eui = engine::ui;

void BuildPlaymodeScene(engine::Engine& engine) {
    BuildPlayHud(engine);
    BuildPlayScene(engine, RobotTemplate());
    // The pause button, the way to leave or restart, waits for a fresh background's layers. Made
    // after the background manager, whose start of a load drops earlier listeners.
    if (engine::Object* pause = engine.Find("PauseButton")) {
        engine.CreateObject("BackgroundWait").Add<game::OnLoadBacks>().button = *pause->Get<eui::Button>();
    }

    auto& input = engine.CreateObject("InputManager").Add<game::InputManager>();
    if (engine::Object* camera = engine.Find("Main Camera")) input._camera = *camera->Get<engine::Camera>();
    input._swipeThreshold = 0.2f;
    input._swipeMinLength = 0.5f;
    input._swipeMinLength2 = 10.0f;

    engine::Object& audio = engine.CreateObject("Audio");
    AddAudioManager(audio, kPlayModeAudio);
    AddEnemyAmbience(audio);
    AddTouchEffects(engine.CreateObject("TouchEffects"));
}

}  // namespace content
