/*
 * Describes the robot's dust and aim as templates and attaches them in two different ways. The
 * dust thrower sits on the robot and keeps the puff template for later use, while the aim is
 * instantiated at once as a child object. The aim template in turn carries the template of its
 * dots, so one call to AddAim sets up both the line and the dots.
 */
#include "content/effects/robot_effects.hpp"

#include "engine/graphics/line_renderer.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/player/presentation/plume.hpp"

namespace content {

engine::Template DustTemplate() {
    return [](engine::Object& o) {
        o.name = "dust";
        auto& dust = o.Add<engine::ParticleSystem>();
        dust.sprite = "sprites/fx/puff.svg";
        dust.duration = 0.12f;
        dust.bursts = {{0.0f, 8}};
        dust.lifetime = {0.3f, 0.5f};
        dust.speed = {1.2f, 3.0f};
        dust.size = {0.3f, 0.5f};
        dust.direction = {1, 0};
        dust.spread = 70.0f;
        dust.shapeRadius = 0.12f;
        dust.gravity = {0, 1.5f};
        dust.colorA = engine::Color::Hex(0xf4f7ff, 0.9f);
        dust.colorB = engine::Color::Hex(0xc9cfe6, 0.8f);
        dust.sizeOverLife = 1.6f;
        dust.SetSortingLayer("Effects");
        // Matches the upper lifetime bound of 0.5 s, with all grains leaving at time 0. Raise both
        // together, or the last grains vanish with the object.
        o.Add<game::Plume>().liveTime = 0.5f;
    };
}

engine::Template AimDotTemplate() {
    return [](engine::Object& o) {
        o.name = "aim dot";
        auto& dot = o.Add<engine::SpriteRenderer>("sprites/fx/dot.svg", engine::Vec2{0.3f, 0.3f});
        dot.SetSortingLayer("Effects");
    };
}

game::PlayerParticles& AddDust(engine::Object& robot) {
    auto& dust = robot.Add<game::PlayerParticles>();
    dust.particles = DustTemplate();
    return dust;
}

engine::Template AimTemplate() {
    return [](engine::Object& aim) {
        aim.name = "aim";
        auto& line = aim.Add<engine::LineRenderer>();
        line.startColor = engine::Color::Hex(0xf4f7ff, 0.9f);
        // Same colour as the start but with zero alpha, so the line fades out along its length.
        line.endColor = engine::Color::Hex(0xf4f7ff, 0.0f);
        line.SetSortingLayer("Effects");
        auto& drawer = aim.Add<game::TrajectoryDrawer>();
        drawer._trajectoryDot = AimDotTemplate();
        drawer._drawTrajectory = true;
        drawer._fullDotsCount = 24;
        drawer._shownPercentage = 50;
        drawer._hideFirstDot = true;
        drawer._drawForceVector = false;
        drawer._forceVectorWidth = 0.08f;
        drawer._lineRenderer = line;
    };
}

game::TrajectoryDrawer& AddAim(engine::Object& robot) {
    engine::Object& aim =
        engine::World().Instantiate(AimTemplate(), robot.GetTransform().Position(), 0.0f, &robot);
    // Get is dereferenced unchecked, which relies on AimTemplate adding a TrajectoryDrawer.
    return *aim.Get<game::TrajectoryDrawer>();
}

}  // namespace content
