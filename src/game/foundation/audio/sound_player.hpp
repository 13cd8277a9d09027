#pragma once
// A sound that belongs to an object (a propeller's hum, a bomb's tick): looped or fired once, at
// the stored effects volume, and held while the game is paused. The play HUD pauses and resumes
// every enabled one through PauseAll and UnPauseAll.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace game {

class SoundPlayer : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> _clip;
    bool _loop = true;
    /// Made when the object starts.
    engine::Handle<engine::AudioSource> _audioSource;

    /// Every enabled sound player.
    static inline std::vector<engine::Handle<SoundPlayer>> players;

    /// Starts the sound unless it already plays or the game is paused.
    void Play();
    void Stop();
    /// Fires the clip once over whatever plays.
    void PlayOneShoot();
    static void PauseAll();
    static void UnPauseAll();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
