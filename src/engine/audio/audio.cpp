/*
 * Sends sounds to one backend, picked at construction, and keeps their voices so that later volume
 * changes reach them. One-shots and the single music voice are tracked here, while each
 * AudioSource keeps its own voices and is told when to refresh them. OnInput has to run regularly:
 * it moves the backend on, drops ended one-shots and tells the sources when the game's pause
 * begins or ends.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/backend.hpp"
#include "engine/storage/preferences.hpp"

namespace engine {
namespace {
Audio* g_audio = nullptr;
}

Audio::Audio(Output output) {
    if (output == Output::Device) backend_ = audio_detail::MakeMixerBackend();
    // Covers both a silent output and a device that did not open, so backend_ is set from here on
    // and the other methods use it unchecked.
    if (!backend_) backend_ = audio_detail::MakeSilentBackend();
    g_audio = this;
}

Audio::~Audio() {
    sources_.clear();
    // A newer Audio may have taken the place: if B was made after A, destroying A leaves B
    // current.
    if (g_audio == this) g_audio = nullptr;
}

Audio* Audio::Current() {
    return g_audio;
}

bool Audio::Silent() const {
    return backend_->Silent();
}

void Audio::SetGroupVolume(AudioGroup group, float volume) {
    // The enum value is the index into volumes_, so a further group needs a further entry there.
    volumes_[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

float Audio::GroupVolume(AudioGroup group) const {
    return volumes_[static_cast<int>(group)];
}

void Audio::LoadVolumes() {
    Preferences& prefs = Preferences::Shared();
    volumes_[static_cast<int>(AudioGroup::Sound)] = std::clamp(prefs.GetFloat("Sound", 1.0f), 0.0f, 1.0f);
    volumes_[static_cast<int>(AudioGroup::Music)] = std::clamp(prefs.GetFloat("Music", 1.0f), 0.0f, 1.0f);
    ApplyVolumes();
}

void Audio::ApplyVolumes() {
    for (AudioSource* source : sources_) source->ApplyVolume();
    // The shot keeps its unscaled volume, so changes do not pile up: 0.8 in a group at 0.5 plays
    // at 0.4, and at 0.8 again once the group is back at 1.
    for (const Shot& shot : shots_) backend_->SetVolume(shot.voice, shot.volume * GroupVolume(shot.group));
    backend_->SetVolume(musicVoice_, GroupVolume(AudioGroup::Music));
}

void Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume, AudioGroup group) {
    if (!clip) return;
    uint64_t voice = backend_->Play(*clip, volume * GroupVolume(group), false);
    if (voice) shots_.push_back({voice, volume, group});
}

void Audio::PlayMusic(const std::shared_ptr<AudioClip>& tune, bool loop, float fadeSeconds) {
    // Compares clip pointers. A tune that has ended starts again, and a null one falls through and
    // just stops the music.
    if (tune && tune == music_ && backend_->Playing(musicVoice_)) return;
    backend_->Stop(musicVoice_, fadeSeconds);
    music_ = tune;
    musicVoice_ = tune ? backend_->Play(*tune, GroupVolume(AudioGroup::Music), loop, fadeSeconds) : 0;
}

void Audio::StopMusic(float fadeSeconds) {
    backend_->Stop(musicVoice_, fadeSeconds);
    musicVoice_ = 0;
    music_.reset();
}

bool Audio::MusicPlaying() const {
    return backend_->Playing(musicVoice_);
}

int Audio::PlayingCount() const {
    int count = MusicPlaying() ? 1 : 0;
    for (const Shot& shot : shots_) count += backend_->Playing(shot.voice) ? 1 : 0;
    for (const AudioSource* source : sources_) count += source->PlayingVoices();
    return count;
}

void Audio::OnInput(Engine& engine) {
    backend_->Advance(engine.GetTime().unscaledDeltaTime);
    std::erase_if(shots_, [this](const Shot& s) { return !backend_->Playing(s.voice); });
    bool paused = engine.GetTime().timeScale == 0.0f;
    if (paused != gamePaused_) {
        // Set before the loop, because ApplyPause reads it through GamePaused().
        gamePaused_ = paused;
        for (AudioSource* source : sources_) source->ApplyPause();
    }
}

void Audio::Enlist(AudioSource& source) {
    // Play and OnEnable both enlist; a second entry would count the source's voices twice in
    // PlayingCount.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void Audio::Dismiss(AudioSource& source) {
    std::erase(sources_, &source);
}

}  // namespace engine
