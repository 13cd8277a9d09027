// Templates of the sokoban box, the fail platform and the two magnets.
#include "content/blocks/mechanism_blocks.hpp"
#include "engine/audio/clip.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/fail_platform.hpp"
#include "game/blocks/linery_magnet_block_behaviour.hpp"
#include "game/blocks/magnet_block_behaviour.hpp"
#include "game/blocks/sokoban.hpp"

namespace content {
namespace {

std::string Sprite(std::string_view name) {
    return "sprites/blocks/" + std::string(name) + ".svg";
}

// Makes a child picture at a place relative to the block and returns its renderer, so that the
// caller can store it in the behaviour and the sprite can be changed later. Orders compare within
// the "Blocks" layer; the magnets pass -5 and -4 to keep these parts low.
engine::SpriteRenderer& Part(engine::Object& parent, const char* name, const std::string& sprite,
                             engine::Vec2 at, engine::Vec2 size, int order) {
    engine::Object& part = engine::World().CreateObject(name, &parent);
    part.GetTransform().SetLocalPosition(at);
    auto& renderer = part.Add<engine::SpriteRenderer>(sprite, size);
    renderer.SetSortingLayer("Blocks");
    renderer.orderInLayer = order;
    return renderer;
}

/// The arrival trigger around the box reaches 0.1 past its cell: clear of the 0.5 probe that
/// looks into the next cell, so that the box never sees itself there.
constexpr float kSokobanTrigger = 1.2f;

}  // namespace

game::BlockBehaviour& AddSokoban(engine::Object& object) {
    // The box is 1.2 wide and centred, so it reaches 0.6 to each side. It is a trigger and blocks
    // nothing itself.
    object.Add<engine::BoxCollider>(engine::Vec2{kSokobanTrigger, kSokobanTrigger}).SetTrigger(true);
    auto& box = object.Add<game::Sokoban>();
    box.velForMaxForce = 0.25f;
    box.minForce = 3.0f;
    box._spring = engine::AudioClip::Load("sounds/sokoban_push.wav");
    // This list and vdirections run in parallel: the same index must mean the same direction in
    // both. Index 0 is the box at rest, and index 2, for example, pairs "sokoban_left" with {-1,
    // 0}. Change or reorder them together.
    box.directions = {Sprite("sokoban"), Sprite("sokoban_right"), Sprite("sokoban_left"),
                      Sprite("sokoban_up"), Sprite("sokoban_down")};
    box.vdirections = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return box;
}

game::BlockBehaviour& AddFailPlatform(engine::Object& object) {
    auto& platform = object.Add<game::FailPlatform>();
    // A lower threshold than the sokoban box's 3.
    platform.minForce = 2.0f;
    return platform;
}

game::BlockBehaviour& AddMagnet(engine::Object& object) {
    auto& magnet = object.Add<game::MagnetBlockBehaviour>();
    magnet._radius = 3.5f;
    magnet._magnetForce = 900.0f;
    magnet._activeSprite = Sprite("magnet_on");
    magnet._activeRadius = Sprite("magnet_range_on");
    magnet._unactiveRaius = Sprite("magnet_range");
    // The sprite's size is its full width, so the radius is doubled: 3.5 gives a picture 7 units
    // across. Both the radius and the inactive range sprite must be set before the part is made
    // from them.
    const float across = 2.0f * magnet._radius;
    magnet._radiusVizualizer = Part(object, "Range", magnet._unactiveRaius, {}, {across, across}, -5);
    magnet._effectFrequency = 1.5f;
    magnet._sound = engine::AudioClip::Load("sounds/magnet.wav");
    return magnet;
}

// Box, beam picture and end piece all derive from kReach, so a change of reach keeps them in line.
// They are placed relative to the block and turn with it.
game::BlockBehaviour& AddLinearMagnet(engine::Object& object) {
    constexpr float kReach = 6.0f;
    auto& magnet = object.Add<game::LineryMagnetBlockBehaviour>();
    magnet._magnetForce = 45.0f;
    engine::Object& area = engine::World().CreateObject("Area", &object);
    auto& box = area.Add<engine::BoxCollider>(engine::Vec2{1.0f, kReach});
    // The area starts at the block's edge, not its centre: the middle lies at 0.5 + 3 = 3.5, so
    // the box covers 0.5 to 6.5 along the block's y axis.
    box.SetOffset({0.0f, 0.5f + kReach / 2.0f});
    box.SetEnabled(false);  // only its shape is read
    magnet._activeArea = box;
    magnet._activeSprite = Sprite("linearyMagnet_on");
    // Same middle and length as the box, so the picture shows the true reach; at 0.6 it is
    // narrower than the box, which is 1 wide.
    magnet._longSprite =
        Part(object, "Beam", Sprite("linearyMagnet_beam"), {0.0f, 0.5f + kReach / 2.0f}, {0.6f, kReach}, -5);
    magnet._activeLongSprite = Sprite("linearyMagnet_beam_on");
    // Sits on the far end of the beam at 6.5. Order -4 draws it over the beam's -5 and hides the
    // beam's edge.
    magnet._lastSprite =
        Part(object, "End", Sprite("linearyMagnet_end"), {0.0f, 0.5f + kReach}, {0.8f, 0.4f}, -4);
    magnet._activeLastSprite = Sprite("linearyMagnet_end_on");
    magnet._effectFrequency = 1.5f;
    magnet._sound = engine::AudioClip::Load("sounds/magnet.wav");
    magnet.dragToRotate = true;
    // Every turn uses the same sprite; the object's angle makes the difference.
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
        magnet.blockRotations.push_back({angle, Sprite("linearyMagnet")});
    return magnet;
}

}  // namespace content
