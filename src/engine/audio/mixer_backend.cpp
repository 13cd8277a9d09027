#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/backend.hpp"
#include "engine/scene/log.hpp"

namespace engine::audio_detail {
namespace {

constexpr int kChannels = 32;

// A voice is its channel and the count of plays started on that channel, so that a voice whose
// channel has been taken by a newer sound reads as ended.
Voice MakeVoice(int channel, uint32_t serial) {
    return (static_cast<Voice>(serial) << 8) | static_cast<Voice>(channel + 1);
}
int ChannelOf(Voice voice) {
    return static_cast<int>(voice & 0xff) - 1;
}

class MixerBackend : public Backend {
  public:
    ~MixerBackend() override {
        if (!opened_) return;
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::Info("no audio: {}", SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            log::Info("no audio device: {}", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        serials_.assign(kChannels, 0);
        opened_ = true;
        return true;
    }

    [[nodiscard]] bool Silent() const override { return false; }

    Voice Play(const AudioClip& clip, float volume, bool loop, float fadeSeconds) override {
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return 0;
        int channel = fadeSeconds > 0.0f
                          ? Mix_FadeInChannel(-1, chunk, loop ? -1 : 0, static_cast<int>(fadeSeconds * 1000))
                          : Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
        Mix_Volume(channel, Level(volume));
        return MakeVoice(channel, ++serials_[static_cast<size_t>(channel)]);
    }
    void Stop(Voice voice, float fadeSeconds) override {
        if (!Owns(voice)) return;
        int channel = ChannelOf(voice);
        if (fadeSeconds > 0.0f) {
            Mix_FadeOutChannel(channel, static_cast<int>(fadeSeconds * 1000));
        } else {
            Mix_HaltChannel(channel);
        }
        ++serials_[static_cast<size_t>(channel)];  // the voice ends now for the caller
    }
    void SetPaused(Voice voice, bool paused) override {
        if (!Owns(voice)) return;
        paused ? Mix_Pause(ChannelOf(voice)) : Mix_Resume(ChannelOf(voice));
    }
    void SetVolume(Voice voice, float volume) override {
        if (Owns(voice)) Mix_Volume(ChannelOf(voice), Level(volume));
    }
    [[nodiscard]] bool Playing(Voice voice) const override {
        return Owns(voice) && Mix_Playing(ChannelOf(voice)) != 0;
    }

  private:
    static int Level(float volume) {
        return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    [[nodiscard]] bool Owns(Voice voice) const {
        int channel = ChannelOf(voice);
        return voice != 0 && channel >= 0 && channel < kChannels &&
               MakeVoice(channel, serials_[static_cast<size_t>(channel)]) == voice;
    }
    Mix_Chunk* Chunk(const AudioClip& clip) {
        auto it = chunks_.find(clip.Path());
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(clip.Path().c_str());
        if (!chunk) log::Warning("cannot load {}: {}", clip.Asset(), Mix_GetError());
        chunks_[clip.Path()] = chunk;
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<uint32_t> serials_;
    bool opened_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeMixerBackend() {
    auto backend = std::make_unique<MixerBackend>();
    if (!backend->Open()) return nullptr;
    return backend;
}

}  // namespace engine::audio_detail
