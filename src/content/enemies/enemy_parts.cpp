/*
 * Holds the set-up steps that the enemy templates share, so that each template adds only what sets
 * its kind apart. Common fills in values that a template may override afterwards. The forms, by
 * contrast, are shared data: enemies keep pointers into them, so they must outlive every enemy
 * built from them.
 */
#include "content/enemies/enemy_parts.hpp"

#include <algorithm>

#include "content/tuning/player_parameters.hpp"
#include "engine/audio/clip.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/sound_player.hpp"

namespace content::enemies {

std::string Sprite(const std::string& name) {
    return "sprites/enemies/" + name + ".svg";
}

std::string Named(const char* kind, Colour colour) {
    return std::string(kind) + (colour == Colour::Red ? "_red" : "_black");
}

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
    return engine::AudioClip::Load(std::string("sounds/") + name + ".wav");
}

engine::Rigidbody& AddBody(engine::Object& object, float gravityScale) {
    auto& body = object.Add<engine::Rigidbody>();
    body.SetGravityScale(gravityScale);
    body.SetConstraints(engine::kFreezeRotation);
    return body;
}

void SetLook(engine::Object& object, const std::string& sprite, engine::Vec2 size) {
    auto* look = object.Get<engine::SpriteRenderer>();
    // Reuses a renderer the object already has, so a second call changes the picture instead of
    // adding another renderer.
    if (!look) look = &object.Add<engine::SpriteRenderer>();
    look->SetSprite(sprite);
    look->size = size;
}

void Common(game::Enemy& enemy, bool tagged) {
    if (tagged) enemy.GetObject().tag = "Enemy";
    enemy.parameters = &PlayerParametersAsset();
    // Green stays below the number of bunny-hop forces: the count picks one of them.
    const int greenLimit = static_cast<int>(PlayerParametersAsset().bunnyhopJumpForces.size()) - 1;
    enemy.boosters._maxBlue = 1;
    enemy.boosters._maxYellow = 1;
    enemy.boosters._maxGreen = std::min(2, greenLimit);
    enemy.boosters._maxPurple = 2;
    enemy.boosters._maxRed = 1;
    enemy._die = Sound("enemy_pop");
    enemy._teleport = Sound("teleport");
}

engine::Template Part(const std::string& sprite, engine::Vec2 size) {
    // Captures copies of the path and size, so the template outlives the call that made it.
    return [sprite, size](engine::Object& object) {
        object.name = "EnemyPart";
        object.Add<engine::SpriteRenderer>(sprite, size).SetSortingLayer("Blocks");
        object.Add<engine::Rigidbody>();
    };
}

engine::Object& Child(engine::Object& parent, const char* name, engine::Vec2 at) {
    engine::Object& child = engine::World().CreateObject(name, &parent);
    child.GetTransform().SetLocalPosition(at);
    return child;
}

// Both forms are complete before the body runs, so it can link them by address. The links are the
// reason the pair must not be copied.
FormPair::FormPair(game::EnemyForm (*make)(Colour)) : red(make(Colour::Red)), black(make(Colour::Black)) {
    red.switchEntity = &black;
    black.switchEntity = &red;
}

const game::EnemyForm& FormPair::Of(Colour colour) const {
    return colour == Colour::Red ? red : black;
}

// Adds a new player on each call and only sets it up; starting the sound is left to the owner of
// the handle.
engine::Handle<game::SoundPlayer> Loop(engine::Object& object, const char* sound) {
    auto& player = object.Add<game::SoundPlayer>();
    player._clip = Sound(sound);
    player._loop = true;
    return player;
}

}  // namespace content::enemies
