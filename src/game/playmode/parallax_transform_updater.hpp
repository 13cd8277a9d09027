#pragma once
// The list of background layers, kept with the background across reloads of the play scene, and
// the one call that points them all at the current camera.
#include <vector>

#include "engine/scene/handle.hpp"
#include "game/foundation/singleton.hpp"
#include "game/playmode/parallax_effect.hpp"

namespace game {

class ParallaxTransformUpdater : public Singleton<ParallaxTransformUpdater> {
  public:
    std::vector<engine::Handle<ParallaxEffect>> effects;

    /// The live updater's layers (none without an updater).
    [[nodiscard]] static std::vector<engine::Handle<ParallaxEffect>> Effects();
    /// Points every layer at the main camera, in order.
    static void Refresh();

  protected:
    void Initialize() override {}
};

}  // namespace game
