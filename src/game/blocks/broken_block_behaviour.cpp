/*
 * Contact drives everything: it stamps the first touch, measures later ones against it and, once
 * the delay is over, calls ToNextStage, which builds the successor before Explode removes this
 * block. No timer runs in between, so a block left alone stays at its stage however long ago it
 * was first touched.
 */
#include "game/blocks/broken_block_behaviour.hpp"

#include "engine/scene/object.hpp"

namespace game {

void BrokenBlockBehaviour::Initialization() {
    if (!particlesTemplate) return;
    engine::Object& made = engine::World().Instantiate(particlesTemplate, GetTransform().Position());
    OnPlayerTouching = made.Get<engine::ParticleSystem>();
}

void BrokenBlockBehaviour::Contact() {
    // Once replaced, later touches of the same frame go to nobody: one stage per stage.
    if (GetObject().Destroying() || !canExplode) return;
    const float now = engine::World().GetTime().Now();
    // Zero means not touched yet. With timeToNextStage at 1, a first touch at 5.0 lets the first
    // touch at 6.0 or later bring on the next stage.
    if (startTime == 0.0f) startTime = now;
    lastTime = now;
    if (now >= startTime + timeToNextStage) return ToNextStage();
    engine::ParticleSystem* particles = OnPlayerTouching.Get();
    if (particles && !particles->IsPlaying()) particles->Play();
}

void BrokenBlockBehaviour::UnContact() {
    engine::ParticleSystem* particles = OnPlayerTouching.Get();
    if (particles && particles->IsPlaying()) particles->Stop();
}

void BrokenBlockBehaviour::ToNextStage() {
    if (GetObject().Destroying() || !canExplode) return;
    if (nextStage) {
        engine::Object& made = InstantiateBlock(*nextStage, GetTransform().Position());
        if (auto* stage = made.Get<BrokenBlockBehaviour>()) {
            stage->OnPlayerTouching = OnPlayerTouching;
            madeStage = stage;
        }
    }
    Explode();
}

void BrokenBlockBehaviour::OnDestroyed() {
    BlockBehaviour::OnDestroyed();
    engine::ParticleSystem* particles = OnPlayerTouching.Get();
    // The next stage may hold this same particle system; its own Contact starts it again.
    if (particles && particles->IsPlaying()) particles->Stop();
}

}  // namespace game
