#include "game/blocks/glass_behavuoiur.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void GlassBehavuoiur::Contact() {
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
    canExplode = false;
    if (BlockBehaviour* partner = connectedBlock.Get()) partner->Explode();
    engine::World().Destroy(GetObject());
}

}  // namespace game
