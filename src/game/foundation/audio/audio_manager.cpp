/*
 * Serves the scene's one-off sounds and its music. The static calls look up the live manager and
 * do nothing without one. Both shared sources go through Shoot, which drops a clip repeated within
 * a frame, while Play also stamps soundedFrame_, the mark by which the deferred click decides at
 * the end of the frame whether to sound. Music is chosen once, in Start.
 */
#include "game/foundation/audio/audio_manager.hpp"

#include <algorithm>

#include "engine/scene/engine.hpp"
#include "game/playmode/background_manager.hpp"

namespace game {
namespace {

void PlayOn(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

void Switch(engine::AudioSource* source, bool on) {
    if (!source) return;
    source->SetEnabled(on);
    // Tested after SetEnabled, since a source that is still disabled would fail the check; a tune
    // already playing is not restarted.
    if (on && source->IsActiveAndEnabled() && !source->IsPlaying()) source->Play();
}

}  // namespace

void AudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (AudioManager* manager = _instance.Get()) manager->Play(clip);
}

void AudioManager::PlaySoundLowPriority(const std::shared_ptr<engine::AudioClip>& clip) {
    // Goes to Shoot directly and leaves soundedFrame_ alone, so a low-priority sound does not
    // silence a pending click.
    if (AudioManager* manager = _instance.Get()) manager->Shoot(manager->_soundPlayerLowPriority.Get(), clip);
}

void AudioManager::Shoot(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!source || !clip) return;
    const uint64_t frame = engine::World().GetTime().frameCount;
    if (frame != shotFrame_) {
        shotFrame_ = frame;
        shotCount_ = 0;
    }
    // Only the first shotCount_ entries belong to this frame; the rest are leftovers from earlier
    // ones.
    const auto begin = shot_.begin(), end = begin + static_cast<std::ptrdiff_t>(shotCount_);
    if (std::find(begin, end, clip.get()) != end) return;
    // Room for eight different clips a frame; a ninth still plays but is not remembered.
    if (shotCount_ < shot_.size()) shot_[shotCount_++] = clip.get();
    PlayOn(source, clip);
}

void AudioManager::PlayClick() {
    if (AudioManager* manager = _instance.Get()) manager->Play(manager->click);
}

void AudioManager::PlayBadClick() {
    if (AudioManager* manager = _instance.Get()) manager->Play(manager->badClick);
}

void AudioManager::OnExitButton() {
    if (AudioManager* manager = _instance.Get()) manager->Play(manager->exitButton);
}

void AudioManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    // Stamped before Shoot, so a clip dropped there as a repeat still counts as a sound for the
    // deferred click.
    soundedFrame_ = engine::World().GetTime().frameCount;
    Shoot(_soundPlayer.Get(), clip);
}

void AudioManager::PlayClickUnlessSounded() {
    AudioManager* manager = _instance.Get();
    // Only the routine clears clickPending_, so the flag is set only when the object is active to
    // run it; a second press in the same frame joins the pending click.
    if (!manager || manager->clickPending_ || !manager->GetObject().ActiveInHierarchy()) return;
    manager->clickPending_ = true;
    manager->StartRoutine(manager->ClickAtEndOfFrame());
}

engine::Routine AudioManager::ClickAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    clickPending_ = false;
    if (soundedFrame_ != engine::World().GetTime().frameCount) Play(click);
}

void AudioManager::Start() {
    UpdateVolumes();
    if (playmode) ChooseMusic();
}

void AudioManager::OnFrame() {
    if (needUpdateSounds) UpdateVolumes();
}

void AudioManager::UpdateVolumes() {
    if (engine::Audio* audio = engine::Audio::Current()) audio->LoadVolumes();
}

void AudioManager::ChooseMusic() {
    const int id = BackgroundManager::GetBackID();
    if (id == 0 || id == 2) {
        Switch(_music1Player.Get(), true);
        Switch(_music2Player.Get(), false);
    } else {
        Switch(_music1Player.Get(), false);
        Switch(_music2Player.Get(), true);
    }
}

}  // namespace game
