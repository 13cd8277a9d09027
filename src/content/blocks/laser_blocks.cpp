// Templates of the turret, the moving laser and the laser buttons.
#include "content/blocks/mechanism_blocks.hpp"
#include "content/playmode/physics_layers.hpp"
#include "engine/audio/clip.hpp"
#include "engine/graphics/line_renderer.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/laser_way_button.hpp"
#include "game/blocks/moving_laser.hpp"
#include "game/blocks/stop_laser_button.hpp"
#include "game/blocks/turret_block_behavoiur.hpp"

namespace content {
namespace {

// Takes the bare name, without folder or extension: "laserBeam" gives
// "sprites/blocks/laserBeam.svg".
std::string Sprite(std::string_view name) {
    return "sprites/blocks/" + std::string(name) + ".svg";
}

/// A deadly beam along its own y axis, one unit long before scaling; off until fired.
engine::Object& Beam(engine::Object& parent, float angle, float width) {
    engine::Object& beam = engine::World().CreateObject("Beam", &parent);
    beam.tag = "Laser";
    beam.layer = kDefaultLayer;
    beam.GetTransform().SetLocalAngle(angle);
    // Picture and collider are both one unit long, so a single y scale on the object stretches
    // them together.
    auto& sprite = beam.Add<engine::SpriteRenderer>(Sprite("laserBeam"), engine::Vec2{width, 1.0f});
    sprite.SetSortingLayer("Blocks");
    sprite.orderInLayer = 4;
    // The deadly part is 0.6 of the drawn width, so brushing the picture's edge is no hit: a 0.4
    // beam is deadly over 0.24, a 0.5 beam over 0.3.
    beam.Add<engine::BoxCollider>(engine::Vec2{width * 0.6f, 1.0f}).SetTrigger(true);
    beam.SetActive(false);
    return beam;
}

// Makes a child that draws one warning line and hands back its renderer. The line's points are not
// set here. Order -2 puts it under the beams, which use 4 in the same layer.
engine::LineRenderer& AimLine(engine::Object& parent) {
    engine::Object& line = engine::World().CreateObject("Aim", &parent);
    auto& renderer = line.Add<engine::LineRenderer>();
    renderer.SetWidth(0.06f);
    renderer.startColor = renderer.endColor = engine::Color::Hex(0xff4d5e, 0.55f);
    renderer.SetSortingLayer("Blocks");
    renderer.orderInLayer = -2;
    return renderer;
}

// Appends the four quarter turns, all with one sprite, because the picture is turned rather than
// redrawn. It adds to the list, so a second call on the same block would leave eight entries.
void Rotations(game::BlockBehaviour& block, std::string_view name) {
    block.dragToRotate = true;
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) block.blockRotations.push_back({angle, Sprite(name)});
}

}  // namespace

// Gives the turret one aim line and one beam for each of four directions. All eight are children
// of the block, and the beams start inactive.
game::BlockBehaviour& AddTurret(engine::Object& object) {
    auto& turret = object.Add<game::TurretBlockBehavoiur>();
    turret.distance = 1000.0f;
    turret.laserDelay = 0.6f;
    turret.laserDuration = 0.8f;
    turret.lineUp = AimLine(object);
    turret.lineDown = AimLine(object);
    turret.lineRight = AimLine(object);
    turret.lineLeft = AimLine(object);
    // Up and down share angle 0, and right and left share 90, since a beam lies along its axis
    // evenly both ways. Which side of the block a beam covers is not settled by these angles, and
    // its length here is still one unit.
    turret.laserUp = Beam(object, 0.0f, 0.4f);
    turret.laserDown = Beam(object, 0.0f, 0.4f);
    turret.laserRight = Beam(object, 90.0f, 0.4f);
    turret.laserLeft = Beam(object, 90.0f, 0.4f);
    turret._laserPass = engine::AudioClip::Load("sounds/turret_warn.wav");
    turret._laserWork = engine::AudioClip::Load("sounds/laser.wav");
    return turret;
}

game::BlockBehaviour& AddMovingLaser(engine::Object& object) {
    constexpr float kBeam = 35.0f;  // one screen's height
    auto& laser = object.Add<game::MovingLaser>();
    laser._startSpeed = 2.0f;
    laser._speedStep = 1.0f;
    laser._maxSpeed = 6.0f;
    // Starts at the lowest speed; from 2 to the limit of 6 there are four steps of 1.
    laser._speed = laser._startSpeed;
    laser.delay = 0.3f;
    laser._activeSprite = Sprite("movingLaser_on");
    engine::Object& beam = Beam(object, 0.0f, 0.5f);
    // Scaling stretches the beam about its centre, so the centre moves out by half the length: 0.5
    // + 17.5 = 18. The beam then runs from the block's edge at 0.5 to 35.5. Position and scale are
    // local, so the beam turns with the block.
    beam.GetTransform().SetLocalPosition({0.0f, 0.5f + kBeam / 2.0f});
    beam.GetTransform().SetLocalScale({1.0f, kBeam});
    laser._laser = beam;
    auto& hum = object.Add<game::SoundPlayer>();
    hum._clip = engine::AudioClip::Load("sounds/laser_hum.wav");
    hum._loop = true;
    laser._sound = hum;
    Rotations(laser, "movingLaser");
    return laser;
}

// The button gets the same four turns as the moving laser, so it can be aimed in the editor.
game::BlockBehaviour& AddLaserWay(engine::Object& object) {
    auto& button = object.Add<game::LaserWayButton>();
    Rotations(button, "laserWay");
    return button;
}

// Unlike the laser way button, this one gets no turns here.
game::BlockBehaviour& AddLaserStop(engine::Object& object) {
    return object.Add<game::StopLaserButton>();
}

}  // namespace content
