#pragma once
// A sound that belongs to an object: one clip played, looped or fired as one-shots, at a volume
// within its group. It stops when disabled or destroyed and, when pauseWithGame is set, waits
// while the time scale is 0. Pitch is not offered: the mixer plays clips at their own speed.
#include <memory>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnStart = false;
    bool pauseWithGame = true;
    AudioGroup group = AudioGroup::Sound;

    ~AudioSource() override;

    /// Starts the clip from its beginning (again, if it plays).
    void Play();
    /// Fires a clip (this source's clip when none is given) over whatever plays; Stop ends it too.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot = nullptr, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    /// Playing, or held by a pause.
    [[nodiscard]] bool IsPlaying() const;
    /// Its clip and one-shots that play now.
    [[nodiscard]] int PlayingVoices() const;
    [[nodiscard]] bool IsPaused() const { return paused_; }
    [[nodiscard]] float Volume() const { return volume_; }
    void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroyed() override;

    // For Audio.
    void ApplyVolume();
    void ApplyPause();

  private:
    [[nodiscard]] float Level(float scale) const;
    void Forget();

    float volume_ = 1.0f;
    bool paused_ = false;
    uint64_t voice_ = 0;
    struct Shot {
        uint64_t voice;
        float scale;
    };
    std::vector<Shot> shots_;
};

}  // namespace engine
