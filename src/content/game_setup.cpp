/*
 * Fills an engine with the systems the game needs, then registers the scenes and asks for the boot
 * scene. Each system is added only if the engine lacks it, so one installed beforehand stays as it
 * is.
 */
#include "content/game_setup.hpp"

#include "content/accounts/account_setup.hpp"
#include "content/ads/ads_setup.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/audio/audio.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/event_system.hpp"

namespace content {

void ConfigureGame(engine::Engine& engine) {
    ConfigureGameWithFaults(engine, {});
}

void ConfigureGameWithFaults(engine::Engine& engine, const services::ServiceFaults& faults) {
    if (!engine.GetSystem<engine::Physics>()) engine.AddSystem<engine::Physics>();
    if (!engine.GetSystem<engine::Tweens>()) engine.AddSystem<engine::Tweens>();
    // Volumes are loaded just for an Audio added here; one already present keeps its own.
    if (!engine.GetSystem<engine::Audio>()) engine.AddSystem<engine::Audio>().LoadVolumes();
    if (!engine.GetSystem<engine::PreferencesSaver>()) engine.AddSystem<engine::PreferencesSaver>();
    if (!engine.GetSystem<engine::ui::CanvasSystem>()) {
        auto& canvases = engine.AddSystem<engine::ui::CanvasSystem>();
        // Without a renderer the canvas system is still added, but stays unattached.
        if (auto* renderer = engine.GetSystem<engine::Renderer>()) canvases.AttachTo(*renderer);
    }
    if (!engine.GetSystem<engine::ui::EventSystem>()) engine.AddSystem<engine::ui::EventSystem>();
    if (!engine.GetSystem<accounts::AccountSetup>())
        engine.AddSystem<accounts::AccountSetup>(engine, accounts::ReadSettingsFile(), faults);
    if (!engine.GetSystem<ads::AdsSetup>()) engine.AddSystem<ads::AdsSetup>(engine);
    // Registration comes first, so that the boot scene is known when it is asked for.
    RegisterScenes(engine);
    engine.LoadScene(scenes::kBoot);
}

}  // namespace content
