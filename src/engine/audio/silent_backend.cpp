/*
 * Stands in for an audio device by keeping time without making a sound. Play files each voice with
 * the seconds it has left, Advance counts those down and removes voices that run out, and Playing
 * simply asks whether the voice is still in the map. Time therefore moves only through Advance.
 */
#include <map>

#include "engine/audio/backend.hpp"

namespace engine::audio_detail {
namespace {

class SilentBackend : public Backend {
  public:
    [[nodiscard]] bool Silent() const override { return true; }
    Voice Play(const AudioClip& clip, float /*volume*/, bool loop, float /*fade*/) override {
        voices_[++last_] = {loop ? -1.0f : clip.Length(), false};
        return last_;
    }
    void Stop(Voice voice, float /*fade*/) override { voices_.erase(voice); }
    void SetPaused(Voice voice, bool paused) override {
        if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
    }
    void SetVolume(Voice /*voice*/, float /*volume*/) override {}
    [[nodiscard]] bool Playing(Voice voice) const override { return voices_.count(voice) != 0; }
    void Advance(float seconds) override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            Left& v = it->second;
            // The order of the tests matters: a paused or looping voice stops the chain before the
            // subtraction, so its time stays put. A 2 s clip advanced by 1.5 keeps 0.5, and
            // another 1.5 takes it to -1 and erases it at once.
            if (!v.paused && v.seconds >= 0.0f && (v.seconds -= seconds) <= 0.0f) {
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
    }

  private:
    struct Left {
        float seconds;  // -1: loops
        bool paused;
    };
    std::map<Voice, Left> voices_;
    Voice last_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeSilentBackend() {
    return std::make_unique<SilentBackend>();
}

}  // namespace engine::audio_detail
