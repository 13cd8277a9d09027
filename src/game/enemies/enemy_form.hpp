#pragma once
// One colour of an enemy kind: what a red/black switch takes over. A red form pointing to the
// black one and back makes an enemy alternate on every switch.
#include <string>
#include <vector>

#include "engine/scene/engine.hpp"
#include "game/foundation/block_type.hpp"
#include "game/foundation/effects/frame_anim.hpp"

namespace game {

struct EnemyForm {
    BlockType blockType = BlockType::none;
    std::vector<FrameAnim> animations;
    bool canDie = true;
    bool canExplode = false;
    std::vector<engine::Template> deadBodyParts;
    /// The body's picture.
    std::string sprite;
    /// Walkers: the jaws' pictures.
    std::string upperJaw, lowerJaw;
    /// Shooters: what they fire.
    engine::Template ballTemplate;
    /// The form this one turns into on the next switch.
    const EnemyForm* switchEntity = nullptr;
};

}  // namespace game
