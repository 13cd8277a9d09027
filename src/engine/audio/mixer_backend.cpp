#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/backend.hpp"
#include "engine/audio/tune_stream.hpp"
#include "engine/scene/log.hpp"

namespace engine::audio_detail {
namespace {

constexpr int kChannels = 32;
// Clips longer than this (the tunes) are read from their files as they play; shorter ones are held
// decoded, ready at once.
constexpr float kStreamedSeconds = 8.0f;
constexpr int kSilenceFrames = 2048;

// A streamed clip plays as an effect on a channel that loops silence: the effect writes the
// clip's samples over it, and the channel's volume, fades and pauses work as for any sound.
void StreamEffect(int /*channel*/, void* samples, int bytes, void* stream) {
    static_cast<TuneStream*>(stream)->Read(samples, bytes);
}
void StreamDone(int /*channel*/, void* /*stream*/) {}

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
        Mix_HaltChannel(-1);  // removes the streams' effects
        streams_.clear();
        if (silence_) Mix_FreeChunk(silence_);
        for (auto& [path, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk->chunk);
        }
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
        streams_.resize(kChannels);
        int channels = 0;
        Mix_QuerySpec(&rate_, &format_, &channels);
        channels_ = channels;
        const int frameBytes = channels_ * (SDL_AUDIO_BITSIZE(format_) / 8);
        silenceBytes_.assign(static_cast<size_t>(kSilenceFrames) * static_cast<size_t>(frameBytes),
                             format_ == AUDIO_U8 ? 0x80 : 0);
        silence_ = Mix_QuickLoad_RAW(silenceBytes_.data(), static_cast<Uint32>(silenceBytes_.size()));
        opened_ = true;
        return true;
    }

    [[nodiscard]] bool Silent() const override { return false; }

    Voice Play(const AudioClip& clip, float volume, bool loop, float fadeSeconds) override {
        HaltEndedStreams();
        if (clip.Length() > kStreamedSeconds && silence_) {
            if (Voice voice = PlayStreamed(clip, volume, loop, fadeSeconds)) return voice;
        }
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return 0;
        const int channel = Start(-1, chunk, loop, fadeSeconds);
        if (channel >= 0 && channel < kChannels) streams_[static_cast<size_t>(channel)].reset();
        return Started(channel, volume);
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
        if (!Owns(voice) || Mix_Playing(ChannelOf(voice)) == 0) return false;
        const auto& stream = streams_[static_cast<size_t>(ChannelOf(voice))];
        return !stream || !stream->Ended();
    }
    void Advance(float /*seconds*/) override { HaltEndedStreams(); }

  private:
    static int Start(int channel, Mix_Chunk* chunk, bool loop, float fadeSeconds) {
        return fadeSeconds > 0.0f
                   ? Mix_FadeInChannel(channel, chunk, loop ? -1 : 0, static_cast<int>(fadeSeconds * 1000))
                   : Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }
    Voice Started(int channel, float volume) {
        if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
        Mix_Volume(channel, Level(volume));
        return MakeVoice(channel, ++serials_[static_cast<size_t>(channel)]);
    }

    Voice PlayStreamed(const AudioClip& clip, float volume, bool loop, float fadeSeconds) {
        int channel = 0;
        while (channel < kChannels && Mix_Playing(channel)) ++channel;
        if (channel == kChannels) return 0;
        auto stream = TuneStream::Open(clip, rate_, channels_, format_, loop);
        if (!stream) return 0;
        // The effect is in place before the channel starts, so its first samples are the clip's.
        // A channel that is not playing holds no effect: ending a channel removes them, and with
        // them the last use of the stream kept for it.
        Mix_UnregisterAllEffects(channel);
        if (Mix_RegisterEffect(channel, StreamEffect, StreamDone, stream.get()) == 0) return 0;
        streams_[static_cast<size_t>(channel)] = std::move(stream);
        const int started = Start(channel, silence_, true, fadeSeconds);
        if (started != channel) {
            Mix_UnregisterAllEffects(channel);
            return 0;
        }
        return Started(channel, volume);
    }

    // A streamed clip that does not loop has ended: its channel, which loops silence, stops.
    void HaltEndedStreams() {
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto& stream = streams_[static_cast<size_t>(channel)];
            if (stream && stream->Ended() && Mix_Playing(channel)) Mix_HaltChannel(channel);
        }
    }

    static int Level(float volume) {
        return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    [[nodiscard]] bool Owns(Voice voice) const {
        int channel = ChannelOf(voice);
        return voice != 0 && channel >= 0 && channel < kChannels &&
               MakeVoice(channel, serials_[static_cast<size_t>(channel)]) == voice;
    }
    // A short clip decoded whole into the device's format, in a buffer of exactly its size.
    struct Decoded {
        std::vector<uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    // The converter works in a buffer several times the clip's size; only the result is kept.
    std::unique_ptr<Decoded> Decode(const AudioClip& clip) const {
        SDL_AudioSpec spec{};
        Uint8* raw = nullptr;
        Uint32 rawBytes = 0;
        if (!SDL_LoadWAV(clip.Path().c_str(), &spec, &raw, &rawBytes)) return nullptr;
        SDL_AudioCVT cvt{};
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format_,
                              static_cast<Uint8>(channels_), rate_) < 0) {
            SDL_FreeWAV(raw);
            return nullptr;
        }
        std::vector<uint8_t> work(static_cast<size_t>(rawBytes) *
                                  static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::copy(raw, raw + rawBytes, work.begin());
        SDL_FreeWAV(raw);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(rawBytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
        auto decoded = std::make_unique<Decoded>();
        const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : rawBytes;
        decoded->samples.assign(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(bytes));
        if (decoded->samples.empty()) return nullptr;
        decoded->chunk =
            Mix_QuickLoad_RAW(decoded->samples.data(), static_cast<Uint32>(decoded->samples.size()));
        return decoded;
    }

    Mix_Chunk* Chunk(const AudioClip& clip) {
        auto it = chunks_.find(clip.Path());
        if (it != chunks_.end()) return it->second ? it->second->chunk : nullptr;
        std::unique_ptr<Decoded> decoded = Decode(clip);
        if (!decoded || !decoded->chunk) {
            log::Warning("cannot load {}: {}", clip.Asset(), SDL_GetError());
            decoded.reset();
        }
        Mix_Chunk* chunk = decoded ? decoded->chunk : nullptr;
        chunks_[clip.Path()] = std::move(decoded);
        return chunk;
    }

    std::map<std::string, std::unique_ptr<Decoded>> chunks_;
    std::vector<std::unique_ptr<TuneStream>> streams_;  // by channel: the stream its effect reads
    std::vector<uint8_t> silenceBytes_;
    Mix_Chunk* silence_ = nullptr;
    int rate_ = 44100, channels_ = 2;
    Uint16 format_ = AUDIO_S16SYS;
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
