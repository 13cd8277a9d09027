#pragma once
// The enemies' object templates: each adds its kind's behaviour, body, colliders, pictures,
// animations and sounds to a catalogue block's object. The catalogue's rows point here.
#include "game/blocks/block_behaviour.hpp"

namespace engine {
class Object;
}

namespace content {

game::BlockBehaviour& AddRedWalker(engine::Object& object);
game::BlockBehaviour& AddBlackWalker(engine::Object& object);
game::BlockBehaviour& AddRedCrawler(engine::Object& object);
game::BlockBehaviour& AddBlackCrawler(engine::Object& object);
game::BlockBehaviour& AddTestCrawler(engine::Object& object);
game::BlockBehaviour& AddRedFlyer(engine::Object& object);
game::BlockBehaviour& AddBlackFlyer(engine::Object& object);
game::BlockBehaviour& AddRedJumper(engine::Object& object);
game::BlockBehaviour& AddBlackJumper(engine::Object& object);
game::BlockBehaviour& AddRedShooter(engine::Object& object);
game::BlockBehaviour& AddBlackShooter(engine::Object& object);
game::BlockBehaviour& AddRedSpiker(engine::Object& object);
game::BlockBehaviour& AddBlackSpiker(engine::Object& object);
game::BlockBehaviour& AddBall(engine::Object& object);

}  // namespace content
