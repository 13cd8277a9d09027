/*
 * Turns the block counts kept by BlockBehaviour into running or silent loops. Refresh recomputes
 * every entry from scratch, so repeated calls do not add up.
 */
#include "game/foundation/audio/audio_controller.hpp"

#include "engine/scene/engine.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {
namespace {

int Counted(BlockType type) {
    // Looked up with find, so a type that was never counted reads as 0 without gaining an entry in
    // the shared map.
    auto it = BlockBehaviour::blockCount.find(type);
    return it == BlockBehaviour::blockCount.end() ? 0 : it->second;
}

}  // namespace

void AudioController::OnBlockCountChange() {
    if (AudioController* controller = _instance.Get()) controller->Refresh();
}

void AudioController::Start() {
    for (EnemySound& sound : enemySounds) {
        if (sound.source) sound.source->SetEnabled(false);
    }
    StartRoutine(FirstRefresh());
}

engine::Routine AudioController::FirstRefresh() {
    // Refresh returns at once while timeScale is 0, so a level that opens paused has to wait here
    // or its loops would stay off until the next count change.
    co_await engine::Wait::Until([] { return engine::World().GetTime().timeScale != 0.0f; });
    co_await engine::Wait::NextFrame();
    Refresh();
}

void AudioController::Refresh() {
    if (engine::World().GetTime().timeScale == 0.0f) return;
    for (size_t i = 0; i < enemySounds.size(); ++i) {
        EnemySound& sound = enemySounds[i];
        sound.r = Counted(sound.r_type);
        sound.b = Counted(sound.b_type);
        sound.count = sound.r + sound.b;
        sound.active = sound.count != 0;
        engine::AudioSource* source = sound.source.Get();
        if (!source) continue;
        source->SetEnabled(sound.active);
        source->SetVolume(i < audioClipVolumes.size() ? audioClipVolumes[i] : 1.0f);
        // A count going from 2 to 1 leaves the loop running; without the IsPlaying test it would
        // be started over.
        if (sound.active && source->IsActiveAndEnabled() && !source->IsPlaying()) source->Play();
    }
}

}  // namespace game
