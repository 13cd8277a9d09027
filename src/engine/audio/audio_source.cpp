/*
 * Holds one main voice and a list of one-shot voices, with a volume and a pause flag that apply to
 * them all. ApplyVolume and ApplyPause send that state again to every voice, and Audio calls them
 * too when a group volume or the game's pause changes. Without a current Audio nothing plays, but
 * the volume and the flag are still kept.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/backend.hpp"

namespace engine {

// A source plays only while enabled on an active object; it is enlisted with the Audio system
// for that time, so that group volumes and the game's pause reach it.

AudioSource::~AudioSource() {
    // Audio holds a plain pointer to this source, which must be gone from its list before the
    // memory is.
    if (Audio* audio = Audio::Current()) audio->Dismiss(*this);
}

float AudioSource::Level(float scale) const {
    Audio* audio = Audio::Current();
    // For example, volume 0.5, scale 0.8 and group volume 0.5 give 0.2.
    return audio ? volume_ * scale * audio->GroupVolume(group) : 0.0f;
}

void AudioSource::Play() {
    Audio* audio = Audio::Current();
    if (!audio || !clip || !IsActiveAndEnabled()) return;
    // Needed when the Audio system was made after this source was enabled, as OnEnable then found
    // none to enlist with.
    audio->Enlist(*this);
    audio->Backend().Stop(voice_);
    voice_ = audio->Backend().Play(*clip, Level(1.0f), loop);
    paused_ = false;
    // Play lifts the source's own pause, but a clip started while the game is paused must still be
    // held.
    ApplyPause();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    Audio* audio = Audio::Current();
    const auto& which = shot ? shot : clip;
    if (!audio || !which || !IsActiveAndEnabled()) return;
    audio->Enlist(*this);
    // Ended one-shots are cleared out here, so the list does not grow with every shot fired.
    std::erase_if(shots_, [audio](const Shot& s) { return !audio->Backend().Playing(s.voice); });
    if (uint64_t voice = audio->Backend().Play(*which, Level(volumeScale), false))
        shots_.push_back({voice, volumeScale});
    // Unlike Play, this leaves paused_ alone: a shot fired on a paused source waits for UnPause,
    // or for Play, which releases it too.
    ApplyPause();
}

void AudioSource::Stop() {
    if (Audio* audio = Audio::Current()) {
        audio->Backend().Stop(voice_);
        for (const Shot& s : shots_) audio->Backend().Stop(s.voice);
    }
    // Done even without an Audio system, so no old voice numbers stay behind.
    voice_ = 0;
    shots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    ApplyPause();
}

void AudioSource::UnPause() {
    paused_ = false;
    ApplyPause();
}

bool AudioSource::IsPlaying() const {
    Audio* audio = Audio::Current();
    if (!audio) return false;
    if (audio->Backend().Playing(voice_)) return true;
    return std::any_of(shots_.begin(), shots_.end(),
                       [audio](const Shot& s) { return audio->Backend().Playing(s.voice); });
}

int AudioSource::PlayingVoices() const {
    Audio* audio = Audio::Current();
    if (!audio) return 0;
    int count = audio->Backend().Playing(voice_) ? 1 : 0;
    for (const Shot& s : shots_) count += audio->Backend().Playing(s.voice) ? 1 : 0;
    return count;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    Audio* audio = Audio::Current();
    if (!audio) return;
    audio->Backend().SetVolume(voice_, Level(1.0f));
    for (const Shot& s : shots_) audio->Backend().SetVolume(s.voice, Level(s.scale));
}

void AudioSource::ApplyPause() {
    Audio* audio = Audio::Current();
    if (!audio) return;
    // Either reason is enough to hold the voices: UnPause during the game's pause clears paused_,
    // yet they stay held until time runs again if pauseWithGame is set.
    bool hold = paused_ || (pauseWithGame && audio->GamePaused());
    audio->Backend().SetPaused(voice_, hold);
    for (const Shot& s : shots_) audio->Backend().SetPaused(s.voice, hold);
}

void AudioSource::Forget() {
    // May run twice, on disabling and again on destruction; the second time there is no voice left
    // to stop.
    Stop();
    if (Audio* audio = Audio::Current()) audio->Dismiss(*this);
}

void AudioSource::OnEnable() {
    if (Audio* audio = Audio::Current()) audio->Enlist(*this);
}
void AudioSource::OnDisable() {
    Forget();
}
void AudioSource::OnDestroyed() {
    Forget();
}
void AudioSource::Start() {
    if (playOnStart) Play();
}

}  // namespace engine
