#pragma once
// The scene's shared sound players and music. Effects and music play at the volumes the settings
// screen stores ("Sound" and "Music", 1 when absent): the effect sources are in the Sound group
// and the music sources in the Music group, whose volumes follow those preferences.
//
// In play mode the music follows the level's background: backgrounds 0 and 2 play the first tune,
// any other the second (when the scene has one).
//
// A clip asked for again on the shared sources in the frame it started in plays once: two
// sounds that start together (the robot landing across two cells) would add up to one twice
// as loud.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class AudioManager : public Singleton<AudioManager> {
  public:
    engine::Handle<engine::AudioSource> _soundPlayer;
    engine::Handle<engine::AudioSource> _soundPlayerLowPriority;
    engine::Handle<engine::AudioSource> _music1Player;
    engine::Handle<engine::AudioSource> _music2Player;  // may be empty
    std::shared_ptr<engine::AudioClip> exitButton;
    std::shared_ptr<engine::AudioClip> click;
    std::shared_ptr<engine::AudioClip> badClick;
    /// This is the play-mode scene: the music follows the background.
    bool playmode = false;
    /// Re-read the volumes every frame (the scene where the settings can change them).
    bool needUpdateSounds = false;

    /// Plays a clip once on the shared source; nothing without a manager or a clip.
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    static void PlaySoundLowPriority(const std::shared_ptr<engine::AudioClip>& clip);
    static void PlayClick();
    static void PlayBadClick();
    static void OnExitButton();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    /// The click at the end of this frame, unless something else sounds on the shared source in
    /// this frame (a button's own sound): a press sounds once, and a refused one keeps its sound.
    static void PlayClickUnlessSounded();

    void Start() override;
    void OnFrame() override;

  protected:
    void Initialize() override {}

  private:
    /// Plays the clip on the source unless it already started on a shared source in this frame.
    void Shoot(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
    void UpdateVolumes();
    // The clips started on the shared sources in the frame shotFrame_.
    std::array<const engine::AudioClip*, 8> shot_{};
    size_t shotCount_ = 0;
    uint64_t shotFrame_ = UINT64_MAX;
    engine::Routine ClickAtEndOfFrame();
    uint64_t soundedFrame_ = UINT64_MAX;
    bool clickPending_ = false;
    void ChooseMusic();
};

}  // namespace game
