/*
 * A touch only starts a countdown, and its end calls Explode, which a partner block can also call
 * directly. The canExplode flag lets the shattering happen once, whichever way it was reached.
 */
#include "game/blocks/glass_behavuoiur.hpp"

#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/material_generator.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void GlassBehavuoiur::Contact() {
    // A new touch restarts the wait: with waitTime 0.1, touches at 0 and 0.05 seconds shatter the
    // glass at 0.15.
    StopAllRoutines();
    StartRoutine(waitAndExplode(waitTime));
}

engine::Routine GlassBehavuoiur::waitAndExplode(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    Explode();
}

bool GlassBehavuoiur::Seen() const {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    return renderer && renderer->IsVisible();
}

void GlassBehavuoiur::Explode() {
    if (!canExplode) return;
    if (Seen()) AudioManager::PlaySound(_sound);
    // Cleared before the partner is called: two blocks connected to each other would otherwise
    // call Explode back and forth without end.
    canExplode = false;
    if (BlockBehaviour* partner = connectedBlock.Get()) partner->Explode();
    if (GetObject().ActiveInHierarchy()) {
        if (const engine::Template* debris = MaterialGenerator::GetParticleSystem()) {
            engine::Object& made = engine::World().Instantiate(*debris, GetTransform().Position());
            if (auto* particles = made.GetInChildren<engine::ParticleSystem>())
                particles->sprite = MaterialGenerator::GetMaterial(*this);
        }
    }
    engine::World().Destroy(GetObject());
}

}  // namespace game
