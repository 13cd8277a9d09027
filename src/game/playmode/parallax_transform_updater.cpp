/*
 * Hands out the live updater's layers as a copy, so without an updater Refresh loops over an empty
 * list and does nothing.
 */
#include "game/playmode/parallax_transform_updater.hpp"

namespace game {

std::vector<engine::Handle<ParallaxEffect>> ParallaxTransformUpdater::Effects() {
    ParallaxTransformUpdater* self = _instance.Get();
    return self ? self->effects : std::vector<engine::Handle<ParallaxEffect>>{};
}

void ParallaxTransformUpdater::Refresh() {
    for (const auto& layer : Effects()) {
        if (ParallaxEffect* effect = layer.Get()) effect->SetCameraTarget();
    }
}

}  // namespace game
