#pragma once
// What the enemy templates share: sprite paths, the body, the booster maxima, the sounds and the
// flung body parts.
#include <memory>
#include <string>

#include "engine/scene/engine.hpp"
#include "game/enemies/enemy.hpp"
#include "game/foundation/audio/sound_player.hpp"

namespace engine {
class AudioClip;
}

namespace content::enemies {

enum class Colour { Red, Black };

/// "sprites/enemies/<name>.svg".
std::string Sprite(const std::string& name);
/// The kind's picture name with its colour: "walker_red".
std::string Named(const char* kind, Colour colour);
std::shared_ptr<engine::AudioClip> Sound(const char* name);

/// A dynamic body that does not turn.
engine::Rigidbody& AddBody(engine::Object& object, float gravityScale);
/// Shows the enemy's main picture at a world size.
void SetLook(engine::Object& object, const std::string& sprite, engine::Vec2 size);
/// The values every enemy takes: tag, tuning, maxima, sounds.
void Common(game::Enemy& enemy, bool tagged = true);
/// A piece flung on death: a picture that falls, without a collider.
engine::Template Part(const std::string& sprite, engine::Vec2 size);
/// A child object at a local position.
engine::Object& Child(engine::Object& parent, const char* name, engine::Vec2 at);
/// An enemy's red and black forms, each switching into the other. Not copied: each points at the other.
struct FormPair {
    game::EnemyForm red, black;
    explicit FormPair(game::EnemyForm (*make)(Colour));
    FormPair(const FormPair&) = delete;
    FormPair& operator=(const FormPair&) = delete;
    [[nodiscard]] const game::EnemyForm& Of(Colour colour) const;
};
/// A looping sound on the object.
engine::Handle<game::SoundPlayer> Loop(engine::Object& object, const char* sound);

}  // namespace content::enemies
