#pragma once
// What plays the sound: the mixer when an audio device opened, else a silent stand-in that keeps
// the same book (a voice plays for its clip's length). Private to the audio folder.
#include <cstdint>
#include <memory>

#include "engine/audio/clip.hpp"

namespace engine::audio_detail {

/// A playing sound; 0 is none. A voice that has ended or been stopped is no longer playing.
using Voice = uint64_t;

class Backend {
  public:
    virtual ~Backend() = default;
    [[nodiscard]] virtual bool Silent() const = 0;
    /// Starts a clip at a volume (0..1); loops for ever when loop is set. fadeSeconds fades it in.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop, float fadeSeconds = 0.0f) = 0;
    virtual void Stop(Voice voice, float fadeSeconds = 0.0f) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    [[nodiscard]] virtual bool Playing(Voice voice) const = 0;
    /// Real time passes (the silent backend ends its voices by it).
    virtual void Advance(float /*seconds*/) {}
};

std::unique_ptr<Backend> MakeMixerBackend();  // nullptr when no audio device opens
std::unique_ptr<Backend> MakeSilentBackend();

}  // namespace engine::audio_detail
