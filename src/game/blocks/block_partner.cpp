// The partner's collider rests for a second after a traveller arrives at it, so that the arrival
// does not send the traveller straight back.
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

engine::Routine BlockBehaviour::Co_EnableConnected() {
    BlockBehaviour* partner = connectedBlock.Get();
    engine::Handle<engine::Collider> collider(partner ? partner->GetObject().Get<engine::Collider>()
                                                      : nullptr);
    if (!collider) co_return;
    collider->SetEnabled(false);
    co_await engine::Wait::Seconds(1.0f);
    if (collider) collider->SetEnabled(true);
}

}  // namespace game
