#pragma once
// The behaviours of the reactive and mechanism kinds, each with the parts and tuning of its
// template: state-shown blocks, timed and touch-switched blocks, the sokoban box and the fail
// platform, magnets, the turret, the moving laser and its buttons.
#include "content/blocks/block_catalogue.hpp"

namespace engine {
class Engine;
}

namespace content {

game::BlockBehaviour& AddUltraviolet(engine::Object& object);
game::BlockBehaviour& AddGreenBonus(engine::Object& object);
game::BlockBehaviour& AddGreenBonusInverted(engine::Object& object);
game::BlockBehaviour& AddInvisibleSliding(engine::Object& object);
game::BlockBehaviour& AddSwitching(engine::Object& object);
game::BlockBehaviour& AddHot(engine::Object& object);
game::BlockBehaviour& AddInvisible(engine::Object& object);
game::BlockBehaviour& AddRightWay(engine::Object& object);
game::BlockBehaviour& AddWrongWay(engine::Object& object);
game::BlockBehaviour& AddTouchGrey(engine::Object& object);
game::BlockBehaviour& AddTouchGreyInverted(engine::Object& object);
game::BlockBehaviour& AddSokoban(engine::Object& object);
game::BlockBehaviour& AddFailPlatform(engine::Object& object);
game::BlockBehaviour& AddMagnet(engine::Object& object);
game::BlockBehaviour& AddLinearMagnet(engine::Object& object);
game::BlockBehaviour& AddTurret(engine::Object& object);
game::BlockBehaviour& AddMovingLaser(engine::Object& object);
game::BlockBehaviour& AddLaserWay(engine::Object& object);
game::BlockBehaviour& AddLaserStop(engine::Object& object);

/// The pairs of kinds a switching block may alternate between.
struct SwitchingPair {
    game::BlockType from;
    game::BlockType to;
};
const std::vector<SwitchingPair>& SwitchingPairs();

/// The physics layer of passable touch-switched blocks; it collides with nothing.
int PassableLayer();

/// The play scene's block effects: the debris of exploding blocks, the teleport swirls and the
/// finger's presses on blocks.
void BuildBlockEffects(engine::Engine& world);

}  // namespace content
