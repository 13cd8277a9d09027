#pragma once
// The behaviours of the reactive kinds with their tuning, sprites, sounds and extra colliders.
// Each adds its behaviour to a block's object that already carries the kind's sprite and the
// colliders of its shape.
#include "content/blocks/block_catalogue.hpp"

namespace content {

game::BlockBehaviour& AddMovingBlock(engine::Object& object);
game::BlockBehaviour& AddMovingBlockFast(engine::Object& object);
game::BlockBehaviour& AddGlass(engine::Object& object);
game::BlockBehaviour& AddBreakingStage1(engine::Object& object);
game::BlockBehaviour& AddBreakingStage2(engine::Object& object);
game::BlockBehaviour& AddBreakingStage3(engine::Object& object);
game::BlockBehaviour& AddBounceBlock(engine::Object& object);
game::BlockBehaviour& AddButton(engine::Object& object);
game::BlockBehaviour& AddSpring(engine::Object& object);
game::BlockBehaviour& AddSpring1(engine::Object& object);
game::BlockBehaviour& AddBomb(engine::Object& object);
game::BlockBehaviour& AddBonus(engine::Object& object);
game::BlockBehaviour& AddBlinkingBonus(engine::Object& object);
game::BlockBehaviour& AddTrapBlack(engine::Object& object);
game::BlockBehaviour& AddTrapRed(engine::Object& object);

}  // namespace content
