/*
 * Hands out pooled swirls through a static instance set in OnCreate; Get returns null when there
 * is no controller or the pool yields no effect.
 */
#include "game/blocks/tp_effect_controller.hpp"

#include "engine/scene/object.hpp"

namespace game {

void TPEffectController::OnCreate() {
    instance = this;
    if (!origin.Get()) origin = &GetObject();
}

TeleportEffect* TPEffectController::Get(Vector3 pos, bool /*start*/) {
    TPEffectController* self = instance.Get();
    if (!self) return nullptr;
    TeleportEffect* effect = self->GetEffect();
    if (!effect) return nullptr;
    effect->GetTransform().SetPosition({pos.x, pos.y});
    effect->GetTransform().SetZ(pos.z);
    // Placed first, then activated, so the swirl does not appear at its previous spot.
    effect->GetObject().SetActive(true);
    effect->Teleport(false);
    return effect;
}

}  // namespace game
