/*
 * Keeps a block's bookkeeping and supplies the default reactions its subclasses build on. Creation
 * adds to the shared per-kind count and, while a level is being built, defers set-up to the
 * build-complete event; destruction takes the block off the count and reports to play mode. An
 * explosion spreads along the partner link and ends with the object destroyed, whereas a
 * replacement only puts the new and old blocks in the caller's lists.
 */
#include "game/blocks/block_behaviour.hpp"

#include "engine/graphics/particle_system.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/material_generator.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

void BlockBehaviour::OnCreate() {
    if (!LevelBuilder::buildedLevel) {
        awaitingBuild_ = true;
        LevelBuilder::_OnLevelBuildComplete.Subscribe(*this, [this] { OnLevelBuildComplete(); });
    }
    TakeRenderer();
    ++blockCount[blockType];
}

// Runs once: the subscription stays until the scene switch drops it (taking thousands of blocks
// off the event one by one would cost a scan of the event each), but it does nothing again.
void BlockBehaviour::OnLevelBuildComplete() {
    if (!awaitingBuild_) return;
    awaitingBuild_ = false;
    Initialization();
}

void BlockBehaviour::OnDestroyed() {
    // Looked up with find because indexing would insert a missing kind, leaving a count of -1 for
    // a block whose entry was cleared.
    auto counted = blockCount.find(blockType);
    if (counted != blockCount.end()) --counted->second;
    PlaymodeManager::DecrementWinConditions(blockType);
}

void BlockBehaviour::Change(int index, BlockList& toNewChange, BlockList& toDelete) {
    const int length = static_cast<int>(replacingBlocks.size());
    // An index equal to the length is accepted and wraps: with three replacements, 3 picks entry 0
    // while 4 is refused.
    if (index < 0 || length == 0 || index > length) return;
    const BlockTemplate* replacement = replacingBlocks[static_cast<size_t>(index == length ? 0 : index)];
    if (!replacement || replacement->IsNone()) return;
    // No angle is passed, so the replacement starts at 0 degrees whatever this block's rotation.
    engine::Object& made = InstantiateBlock(*replacement, GetTransform().Position());
    toNewChange.emplace_back(made.Get<BlockBehaviour>());
    toDelete.emplace_back(this);
}

void BlockBehaviour::Change(engine::Vec2 /*direction*/) {}
void BlockBehaviour::Change(bool /*stop*/) {}
void BlockBehaviour::Change() {}
void BlockBehaviour::Contact() {}
void BlockBehaviour::UnContact() {}

void BlockBehaviour::Contact(Vector3& conBlock) {
    BlockBehaviour* partner = connectedBlock.Get();
    if (!partner || partner->GetObject().name == "None") {
        conBlock = {-1.0f, -1.0f, -1.0f};
        return;
    }
    const engine::Transform& at = partner->GetTransform();
    conBlock = {at.Position().x, at.Position().y, at.Z()};
    StartRoutine(Co_EnableConnected());
}

void BlockBehaviour::Explode() {
    if (!canExplode) return;
    if (InView()) AudioManager::PlaySoundLowPriority(_explode);
    // Must be cleared before the partner is called: partners link to each other, so the partner's
    // Explode calls back here and has to stop at the check above, or the two would recurse without
    // end.
    canExplode = false;
    if (BlockBehaviour* partner = connectedBlock.Get()) partner->Explode();
    if (GetObject().ActiveInHierarchy()) MakeDebris();
    engine::World().Destroy(GetObject());
}

void BlockBehaviour::MakeDebris() {
    const engine::Template* debris = MaterialGenerator::GetParticleSystem();
    if (!debris) return;
    engine::Object& made = engine::World().Instantiate(*debris, GetTransform().Position());
    if (auto* particles = made.GetInChildren<engine::ParticleSystem>())
        particles->sprite = MaterialGenerator::GetMaterial(*this);
}

void BlockBehaviour::ExplodeWithDelay(float seconds) {
    StartRoutine(Co_ExplodeWithDelay(seconds));
}

engine::Routine BlockBehaviour::Co_ExplodeWithDelay(float seconds) {
    // canExplode is tested after the wait, so a block that has exploded in the meantime is left
    // alone. The call that follows is virtual and runs a subclass's own explosion.
    co_await engine::Wait::Seconds(seconds);
    Explode();
}

}  // namespace game
