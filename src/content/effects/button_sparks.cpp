/*
 * Bursts are described once as a template and shared through one pool per scene, while a button
 * that should spark carries only a component with its colour. AddSparkPool hands the template to
 * the pool; AddPressSparks creates no particles itself, so a scene with such buttons needs both
 * calls.
 */
#include "content/effects/button_sparks.hpp"

#include "engine/graphics/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/particle_graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/foundation/effects/spark_pool.hpp"

namespace content {

engine::Template ButtonSparkTemplate() {
    return [](engine::Object& o) {
        o.name = "button spark";
        o.Add<engine::ui::RectTransform>();
        // Reference pixels from the button's centre, y down.
        auto& burst = o.Add<engine::ParticleSystem>();
        burst.worldSpace = false;
        // ParticleGraphic, added last, does the drawing among the interface elements instead.
        burst.drawInWorld = false;
        burst.sprite = "sprites/fx/spark.svg";
        // Covers the longest lifetime, 0.7 s, of glints that all leave at time 0.
        burst.duration = 0.8f;
        burst.bursts = {{0, 16}};
        burst.lifetime = {0.35f, 0.7f};
        burst.speed = {420.0f, 900.0f};
        burst.size = {26.0f, 46.0f};
        burst.shapeRadius = 60.0f;
        burst.gravity = {0, 900.0f};
        burst.sizeOverLife = 0.2f;
        burst.colorOverLife = {1, 1, 1, 0};
        o.Add<engine::ui::ParticleGraphic>();
    };
}

void AddSparkPool(engine::Engine& engine) {
    auto& pool = engine.CreateObject("SparkPool").Add<game::SparkPool>();
    pool.effectTemplate = ButtonSparkTemplate();
}

void AddPressSparks(engine::Object& button, engine::Color colour) {
    button.Add<game::SparkButton>().SetColor(colour);
}

}  // namespace content
