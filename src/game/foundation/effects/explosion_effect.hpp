#pragma once
// A one-time explosion drawn frame by frame. It plays "Start" when made. An animation of n frames
// and duration D shows nothing for D / (n + 1), then each frame for as long, and removes its object
// when D is over.
#include <string>
#include <vector>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"
#include "game/foundation/effects/frame_anim.hpp"

namespace game {

class ExplosionEffect : public engine::Component {
  public:
    std::vector<FrameAnim> animations;

    /// Plays the first animation of that name in place of the running one; an unknown name
    /// changes nothing.
    void PlayAnim(const std::string& name);

    void OnCreate() override;

  private:
    engine::Routine Run(FrameAnim animation);
    engine::RoutineId running_ = 0;
    engine::Handle<engine::SpriteRenderer> sprite_;
};

}  // namespace game
