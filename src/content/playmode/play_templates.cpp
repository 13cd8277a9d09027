/*
 * Turns bare objects into the boundary laser and the finish. Both get a sprite and a trigger
 * collider on the ground layer, so a body overlaps them instead of being stopped; the finish also
 * carries the behaviour that holds its sprites and ring settings.
 */
#include "content/playmode/play_templates.hpp"

#include "content/effects/touch_rings.hpp"
#include "content/playmode/physics_layers.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/effects/touch_effect.hpp"
#include "game/playmode/win_platform.hpp"

namespace content {

void AssembleBoundLaser(engine::Object& object) {
    object.tag = "Laser";
    object.layer = GroundLayer();
    auto& beam = object.Add<engine::SpriteRenderer>("sprites/blocks/laserBeam.svg", engine::Vec2{1.0f, 1.0f});
    beam.SetSortingLayer("Blocks");
    // Narrower than the one-unit sprite, so overlapping only the picture's edge does not count as
    // touching the beam.
    object.Add<engine::BoxCollider>(engine::Vec2{0.4f, 1.0f}).SetTrigger(true);
}

void AssembleFinish(engine::Object& object) {
    object.layer = GroundLayer();
    auto& sprite =
        object.Add<engine::SpriteRenderer>("sprites/finish/finishClosed.svg", engine::Vec2{2.0f, 1.0f});
    sprite.SetSortingLayer("Blocks");
    object.Add<engine::BoxCollider>(engine::Vec2{2.0f, 1.0f}).SetTrigger(true);
    auto& finish = object.Add<game::WinPlatform>();
    finish.active = "sprites/finish/finishOpen.svg";
    finish.unActive = "sprites/finish/finishClosed.svg";
    finish.onTouch = "sprites/finish/finishTouched.svg";
    finish.period = 1.0f;
    finish.frequency = 4.0f;
    finish.radius = 1.0f;
    finish.circle = [](engine::Object& ring) {
        // The template has to run first: the effect fetched next must already exist, and the
        // values set here replace the template's own.
        TouchRingTemplate(game::ClickEffectPool::effectType::white)(ring);
        auto& effect = *ring.Get<game::TouchEffect>();
        effect.duration = 1.2f;
        effect.size = 5.0f;
    };
}

}  // namespace content
