#pragma once
// The sound set-up of a scene: the shared effect players and music, and in play mode the enemies'
// ambience loops.
#include "engine/scene/engine.hpp"
#include "game/foundation/audio/audio_controller.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace content {

struct SceneAudio {
    /// The play-mode scene: the music follows the background.
    bool playmode = false;
    /// The scene where the settings can change the volumes.
    bool followSettings = false;
    /// Tunes of the music players; an empty second one means a single tune.
    const char* music1 = "music/menu.wav";
    const char* music2 = "";
};

/// The menu, where the settings screen changes the volumes.
inline constexpr SceneAudio kMenuAudio{false, true, "music/menu.wav", ""};
/// Play mode: one tune for the day backgrounds, another for the rest.
inline constexpr SceneAudio kPlayModeAudio{true, false, "music/play.wav", "music/play_dusk.wav"};

/// The scene's audio manager with its players, as children of the object.
game::AudioManager& AddAudioManager(engine::Object& object, const SceneAudio& setup);
/// The enemies' loops, flyers, walkers and crawlers, in the order of their volumes.
game::AudioController& AddEnemyAmbience(engine::Object& object);

}  // namespace content
