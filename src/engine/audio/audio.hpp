#pragma once
// The Audio system: plays clips through the mixer when an audio device opens, and through a
// silent stand-in otherwise (no device, or SDL_AUDIODRIVER=dummy on CI), with the same book of
// what plays. Sounds belong to a group, Sound or Music, whose volume scales theirs.
//
// While the time scale is 0 the sources that pause with the game are paused, and they resume
// when it is not 0 any more. One-shots and music played on the system itself go on.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/scene/engine.hpp"

namespace engine {

class AudioSource;
namespace audio_detail {
class Backend;
}

enum class AudioGroup { Sound, Music };

class Audio : public System {
  public:
    enum class Output { Device, Silent };
    /// Device: the mixer if a device opens, else silent. Silent: never opens a device.
    explicit Audio(Output output = Output::Device);
    ~Audio() override;

    /// The running audio system, or nullptr: then nothing plays and nothing fails.
    static Audio* Current();
    [[nodiscard]] bool Silent() const;

    void SetGroupVolume(AudioGroup group, float volume);
    [[nodiscard]] float GroupVolume(AudioGroup group) const;
    /// Takes the volumes from the preferences "Sound" and "Music" (1 when absent).
    void LoadVolumes();

    /// Plays a clip once, on no object (menu clicks); it is not paused with the game.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f,
                     AudioGroup group = AudioGroup::Sound);
    /// Plays a tune in the Music group; a tune already playing fades out as this one fades in.
    /// The same tune asked for again goes on undisturbed.
    void PlayMusic(const std::shared_ptr<AudioClip>& tune, bool loop = true, float fadeSeconds = 0.5f);
    void StopMusic(float fadeSeconds = 0.5f);
    [[nodiscard]] bool MusicPlaying() const;
    [[nodiscard]] const std::shared_ptr<AudioClip>& Music() const { return music_; }
    /// How many sounds play now (music and one-shots included).
    [[nodiscard]] int PlayingCount() const;
    /// True while the game's time stands and pausing sources are held.
    [[nodiscard]] bool GamePaused() const { return gamePaused_; }

    void OnInput(Engine& engine) override;

    // For AudioSource.
    audio_detail::Backend& Backend() { return *backend_; }
    void Enlist(AudioSource& source);
    void Dismiss(AudioSource& source);

  private:
    struct Shot {
        uint64_t voice;
        float volume;
        AudioGroup group;
    };
    void ApplyVolumes();

    std::unique_ptr<audio_detail::Backend> backend_;
    float volumes_[2] = {1.0f, 1.0f};
    std::vector<AudioSource*> sources_;
    std::vector<Shot> shots_;
    std::shared_ptr<AudioClip> music_;
    uint64_t musicVoice_ = 0;
    bool gamePaused_ = false;
};

}  // namespace engine
