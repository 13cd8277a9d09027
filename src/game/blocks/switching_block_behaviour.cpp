/*
 * Makes two child blocks at its own position and flips between them in an endless routine.
 * Initialization has to make both before starting the routine, which reaches them only through
 * handles, so a child that is gone is skipped.
 */
#include "game/blocks/switching_block_behaviour.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"

namespace game {
namespace {

void Activate(const engine::Handle<BlockBehaviour>& block, bool active) {
    if (BlockBehaviour* b = block.Get()) b->GetObject().SetActive(active);
}

}  // namespace

engine::Handle<BlockBehaviour> SwitchingBlockBehaviour::MakeChild(const BlockTemplate* child) {
    // Without a template the handle stays empty, and that half of the cycle shows nothing.
    if (!child) return {};
    engine::Object& made = InstantiateBlock(*child, GetTransform().Position());
    // Kept inactive until Co_Switching gives it its turn.
    made.SetActive(false);
    return made.Get<BlockBehaviour>();
}

void SwitchingBlockBehaviour::Initialization() {
    fromMade = MakeChild(fromBlock);
    toMade = MakeChild(toBlock);
    // In play the two blocks stand for it; its own sprite is the palette's.
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get(); sprite && (fromMade.Get() || toMade.Get()))
        sprite->SetEnabled(false);
    StartRoutine(Co_Switching());
}

engine::Routine SwitchingBlockBehaviour::Co_Switching() {
    for (;;) {
        Activate(fromMade, true);
        Activate(toMade, false);
        // With a delay of 2, the first block stands from 0 to 2 seconds, the second from 2 to 4.
        co_await engine::Wait::Seconds(delay);
        Activate(fromMade, false);
        Activate(toMade, true);
        co_await engine::Wait::Seconds(delay);
    }
}

void SwitchingBlockBehaviour::Explode() {
    if (!canExplode) return;
    // Cleared before the children explode, so that a call coming back here returns at once.
    canExplode = false;
    if (BlockBehaviour* b = fromMade.Get()) b->Explode();
    if (BlockBehaviour* b = toMade.Get()) b->Explode();
    engine::World().Destroy(GetObject());
}

}  // namespace game
