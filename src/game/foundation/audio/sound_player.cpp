/*
 * Gives its object an audio source of its own and lists itself in players while enabled, which is
 * how the static pause and resume reach it. The source is added in Start, so Play, Stop and
 * PlayOneShoot do nothing before that.
 */
#include "game/foundation/audio/sound_player.hpp"

#include <algorithm>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"

namespace game {

void SoundPlayer::Start() {
    auto& source = GetObject().Add<engine::AudioSource>();
    source.clip = _clip;
    source.loop = _loop;
    source.playOnStart = false;
    source.pauseWithGame = true;
    source.group = engine::AudioGroup::Sound;
    _audioSource = source;
}

void SoundPlayer::OnEnable() {
    engine::Handle<SoundPlayer> self(this);
    if (std::find(players.begin(), players.end(), self) == players.end()) players.push_back(self);
}

void SoundPlayer::OnDisable() {
    engine::Handle<SoundPlayer> self(this);
    // Also sweeps out handles whose player is already gone, so the list does not fill with dead
    // entries.
    std::erase_if(players, [&](const engine::Handle<SoundPlayer>& h) { return h == self || !h; });
}

void SoundPlayer::Play() {
    engine::AudioSource* source = _audioSource.Get();
    // Callers may ask every frame: a sound under way is left to run on, not restarted.
    if (!source || source->IsPlaying()) return;
    if (engine::World().GetTime().timeScale == 0.0f) return;
    source->Play();
}

void SoundPlayer::Stop() {
    if (engine::AudioSource* source = _audioSource.Get()) source->Stop();
}

void SoundPlayer::PlayOneShoot() {
    if (engine::AudioSource* source = _audioSource.Get()) source->PlayOneShot();
}

void SoundPlayer::PauseAll() {
    // Walks a copy, so a player enabled or disabled during the loop cannot invalidate the
    // iteration.
    for (const auto& player : std::vector(players)) {
        if (player && player->_audioSource) player->_audioSource->Pause();
    }
}

void SoundPlayer::UnPauseAll() {
    for (const auto& player : std::vector(players)) {
        if (player && player->_audioSource) player->_audioSource->UnPause();
    }
}

}  // namespace game
