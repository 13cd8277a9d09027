/*
 * Runs a touched trap through a timed cycle of rising and falling, with Set switching sprite,
 * block type, trigger and layer together. Two static lists register the traps by kind, and
 * SetAllBlocks drives the red list at once. The triggered flag ties both paths together: while it
 * is set, a touch starts nothing.
 */
#include "game/blocks/trap_block_black.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/player/bonus_manager.hpp"
#include "game/player/player_controller.hpp"

namespace game {

namespace {

constexpr int kLoweredLayer = 0;

void Forget(std::vector<engine::Handle<TrapBlockBlack>>& list, TrapBlockBlack* trap) {
    std::erase_if(list, [trap](const auto& h) { return h.Get() == trap; });
}

}  // namespace

void TrapBlockBlack::ClearTrapList() {
    trapBlocksBlack.clear();
    trapBlocksRed.clear();
}

void TrapBlockBlack::OnCreate() {
    BlockBehaviour::OnCreate();
    // Set replaces the block type with deathBlock while raised, so the original has to be recorded
    // before the first Set to be restored on lowering.
    ownType_ = blockType;
    if (blockType == BlockType::trapSpikeRed) trapBlocksRed.emplace_back(this);
    if (blockType == BlockType::trapSpike) trapBlocksBlack.emplace_back(this);
}

void TrapBlockBlack::OnEnable() {
    Set(false);
}

void TrapBlockBlack::Set(bool raised) {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->SetSprite(raised ? visible : hidden);
    ChangeBlockType(raised ? BlockType::deathBlock : ownType_);
    // Lowered, the collider is a trigger that bodies pass through; raised, it is solid.
    if (engine::Collider* collider = col.Get()) collider->SetTrigger(!raised);
    GetObject().layer = raised ? TrapBlockBlack::kRaisedLayer : kLoweredLayer;
}

void TrapBlockBlack::Contact() {
    if (!triggered) StartRoutine(waitAndFire());
}

engine::Routine TrapBlockBlack::waitAndFire() {
    triggered = true;
    co_await engine::Wait::Seconds(delay);
    Set(true);
    AudioManager::PlaySound(colSound);
    const BonusManager* bonus = PlayerController::bonus_instance;
    // Leaving here keeps triggered set, so the trap stays raised and later touches do not restart
    // it.
    if (bonus && bonus->invicibility) co_return;
    co_await engine::Wait::Seconds(hide_delay);
    Set(false);
    AudioManager::PlaySound(colSound);
    triggered = false;
}

void TrapBlockBlack::SetAllBlocks(bool active) {
    // Dead handles go first, because the loop below uses each pointer without a check.
    std::erase_if(trapBlocksBlack, [](const auto& h) { return !h.Get(); });
    std::erase_if(trapBlocksRed, [](const auto& h) { return !h.Get(); });
    for (const auto& handle : trapBlocksRed) {
        TrapBlockBlack* trap = handle.Get();
        // Raising blocks touches from starting a cycle of their own; lowering clears the flag and
        // arms the trap again.
        trap->triggered = active;
        trap->Set(active);
    }
}

void TrapBlockBlack::OnDestroyed() {
    if (blockType == BlockType::trapSpikeRed) Forget(trapBlocksRed, this);
    if (blockType == BlockType::trapSpike) Forget(trapBlocksBlack, this);
    BlockBehaviour::OnDestroyed();
}

}  // namespace game
