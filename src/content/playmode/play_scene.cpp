#include "content/playmode/play_scene.hpp"

#include "content/blocks/block_catalogue.hpp"
#include "content/blocks/mechanism_blocks.hpp"
#include "content/playmode/backgrounds.hpp"
#include "content/playmode/physics_layers.hpp"
#include "content/playmode/play_templates.hpp"
#include "engine/audio/clip.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/playmode/background_manager.hpp"
#include "game/playmode/camera_label.hpp"
#include "game/playmode/parallax_effect.hpp"
#include "game/playmode/parallax_transform_updater.hpp"
#include "game/playmode/playmode_camera_behaviour.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace content {
namespace {

constexpr int kBackgroundParts = 4;
constexpr float kBackSize = 60.0f;

game::ParallaxEffect& AddLayer(engine::Engine& world, engine::Object& parent, const char* name, int order) {
    engine::Object& layer = world.CreateObject(name, &parent);
    auto& sprite = layer.Add<engine::SpriteRenderer>();
    sprite.SetSortingLayer("Background");
    sprite.orderInLayer = order;
    sprite.size = {kBackSize, kBackSize};
    return layer.Add<game::ParallaxEffect>();
}

void BuildBackground(engine::Engine& world) {
    engine::Object& root = world.CreateObject("Background");
    auto& updater = root.Add<game::ParallaxTransformUpdater>();
    auto& manager = root.Add<game::BackgroundManager>();
    manager._backgroundsLoad = BackgroundLayers();
    manager._backgroundBacksLoad = BackgroundBacks();

    // The camera hands the parallax coefficients out by place in this list: the back first (it
    // moves with the camera), then the layers, each slower than the one before.
    for (int i = 0; i <= kBackgroundParts; ++i) {
        game::ParallaxEffect& layer = AddLayer(world, root, i == 0 ? "Back" : "Layer", i);
        auto* sprite = layer.GetObject().Get<engine::SpriteRenderer>();
        // The back and the layers are soft shapes far behind the play: rasterised at half size
        // and scaled up by a GPU they look the same, for a quarter of their memory.
        sprite->rasterShare = 0.5f;
        manager._backgroundParts.emplace_back(sprite);
        updater.effects.emplace_back(layer);
    }

    // The plain colour rides on the back, behind it, so that it follows and zooms with it.
    engine::Object& plain = world.CreateObject("Plain", &manager._backgroundParts[0].Get()->GetObject());
    auto& plainSprite = plain.Add<engine::SpriteRenderer>();
    plainSprite.SetSortingLayer("Background");
    plainSprite.orderInLayer = -1;
    plainSprite.size = {kBackSize, kBackSize};
    plainSprite.SetSprite("sprites/backgrounds/plain.svg");
    plainSprite.SetEnabled(false);
    manager.emptySprite = plainSprite;
}

void BuildCamera(engine::Engine& world) {
    engine::Object& object = world.CreateObject("Main Camera");
    auto& camera = object.Add<engine::Camera>();
    camera.orthographicSize = kViewCells / 2.0f;
    object.Add<game::CameraLabel>().mainCamLabel = camera;
    auto& follow = object.Add<game::PlaymodeCameraBehaviour>();
    // The dead zone sits above the view's centre, so that the robot keeps the lower part of the
    // screen free for the finger.
    follow.box = {.size = {3.0f, 4.0f}, .offset = {0.0f, 5.0f}};
    follow.duration = 0.5f;
}

void BuildPlaymode(engine::Engine& world, const engine::Template& robot) {
    engine::Object& object = world.CreateObject("Playmode");
    auto& manager = object.Add<game::PlaymodeManager>();
    manager.startOrder = 10;  // after the HUD, whose handler of the finished build must come first
    manager.allBlocksTemplates = BlockGroups();
    manager.parameters.blockGroups = BlockGroups();
    manager.playerTemplate = robot;
    manager.winPlatformTemplate = AssembleFinish;
    manager.laserTemplate = AssembleBoundLaser;
    manager.noneBlock = &NoneBlockTemplate();
    manager._timeLeft = engine::AudioClip::Load("sounds/bomb_tick.wav");
}

}  // namespace

void BuildPlayScene(engine::Engine& world, const engine::Template& robot) {
    DefinePhysicsLayers();
    BuildBackground(world);
    BuildCamera(world);
    BuildPlaymode(world, robot);
    BuildBlockEffects(world);
}

}  // namespace content
