#pragma once
// A breaking block crumbles while touched and, timeToNextStage after its first touch (leaving does
// not reset the clock), turns into its next, more broken stage; the last stage shatters for good.
// The crumbling particles are made once, at the build, and handed from stage to stage.
#include "engine/graphics/particle_system.hpp"
#include "engine/scene/engine.hpp"
#include "game/blocks/glass_behavuoiur.hpp"

namespace game {

class BrokenBlockBehaviour : public GlassBehavuoiur {
  public:
    using BlockBehaviour::Contact;
    using BlockBehaviour::UnContact;

    /// Makes the crumbling particles at the build.
    engine::Template particlesTemplate;
    engine::Handle<engine::ParticleSystem> OnPlayerTouching;
    /// The next stage's template; empty for the last stage.
    const BlockTemplate* nextStage = nullptr;
    /// The stage made from it.
    engine::Handle<BlockBehaviour> madeStage;
    float timeToNextStage = 1.0f;
    float startTime = 0.0f;
    float lastTime = 0.0f;

    void Contact() override;
    void UnContact() override;
    void ToNextStage();

  protected:
    void Initialization() override;
    void OnDestroyed() override;
};

}  // namespace game
