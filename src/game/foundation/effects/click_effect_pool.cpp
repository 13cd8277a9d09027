/*
 * Hands out touch rings through a static call that uses the last pool created. OnCreate makes this
 * object the origin of pools lacking one, before Start fills them.
 */
#include "game/foundation/effects/click_effect_pool.hpp"

#include "engine/scene/object.hpp"

namespace game {

void ClickEffectPool::OnCreate() {
    instance = this;
    for (auto& pool : pools) {
        if (!pool.origin) pool.origin = GetObject();
    }
}

void ClickEffectPool::Start() {
    for (auto& pool : pools) pool.ExtendPool(pool.startCount);
}

TouchEffect* ClickEffectPool::SetEffect(float x, float y, float z, effectType type) {
    ClickEffectPool* self = instance.Get();
    // The enum value is the index: star is 6, so it needs at least seven pools.
    const auto index = static_cast<size_t>(type);
    if (!self || index >= self->pools.size()) return nullptr;
    TouchEffect* effect = self->pools[index].GetEffect();
    if (!effect) return nullptr;
    effect->inPool = true;
    effect->Anim();
    engine::Object& object = effect->GetObject();
    object.SetActive(true);
    object.GetTransform().SetPosition({x, y});
    object.GetTransform().SetZ(z);
    return effect;
}

}  // namespace game
