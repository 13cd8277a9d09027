#pragma once
// Pools of reusable effect objects. GetEffect hands out the first instance whose object is
// inactive, or a new one (still inactive) when all are in use; the caller activates it and
// deactivates it when done. Nothing leaves a pool. PoolController fills itself with startCount
// instances when the scene starts; PoolControllerMini belongs to another component, which extends it.
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"

namespace game {

template <class T>
class PoolControllerMini {
  public:
    /// The parent of new instances.
    engine::Handle<engine::Object> origin;
    engine::Template effectTemplate;
    std::vector<engine::Handle<T>> effects;
    int startCount = 3;

    void ExtendPool(int count) {
        for (int i = 0; i < count; ++i) spawnNewEffect();
    }

    virtual T* spawnNewEffect() {
        engine::Object& made = engine::World().Instantiate(effectTemplate, {}, 0.0f, origin.Get());
        T* effect = made.Get<T>();
        if (!effect) {
            engine::log::Error("pooled template has no component of the pooled type");
            engine::World().Destroy(made);
            return nullptr;
        }
        effects.emplace_back(effect);
        made.SetActive(false);
        return effect;
    }

    T* GetEffect() {
        for (const auto& handle : effects) {
            T* effect = handle.Get();
            if (effect && !effect->GetObject().ActiveSelf()) return effect;
        }
        return spawnNewEffect();
    }

    virtual ~PoolControllerMini() = default;
};

template <class T>
class PoolController : public engine::Component, public PoolControllerMini<T> {
  public:
    void Start() override { this->ExtendPool(this->startCount); }
};

}  // namespace game
