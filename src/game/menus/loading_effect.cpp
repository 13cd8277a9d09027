/*
 * Turns the indicator's own object on and off through the singleton's handle, which may be empty,
 * so callers need no check first.
 */
#include "game/menus/loading_effect.hpp"

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"

namespace game {

void LoadingEffect::Initialize() {
    GetObject().SetActive(false);
}

void LoadingEffect::Set(bool shown) {
    LoadingEffect* effect = _instance.Get();
    if (effect == nullptr) {
        engine::log::Info("LoadingEffect {0} {1}", false, false);
        return;
    }
    effect->GetObject().SetActive(shown);
}

}  // namespace game
