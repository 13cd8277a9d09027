/*
 * Streams a clip from disk through an SDL converter into the caller's buffer. Open checks the
 * clip, opens the file at its samples and builds the converter; Read then drains the converter and
 * calls Feed for another block whenever it runs short. When Feed has no more, the converter is
 * flushed once, its tail is taken, and the ended flag is set.
 */
#include "engine/audio/tune_stream.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace engine::audio_detail {
namespace {
constexpr int kBlockBytes = 16 * 1024;  // read from the file at a time

SDL_AudioFormat SourceFormat(int bits) {
    switch (bits) {
        case 8:
            return AUDIO_U8;
        case 16:
            return AUDIO_S16LSB;
        case 32:
            return AUDIO_S32LSB;
        default:
            // Zero marks a sample width with no matching format, such as 24 bits, and makes Open
            // give up before it touches the file.
            return 0;
    }
}
}  // namespace

struct TuneStream::Impl {
    SDL_RWops* file = nullptr;
    SDL_AudioStream* convert = nullptr;
    // The position counts from dataOffset, not from the start of the file, so it compares directly
    // with dataBytes.
    long dataOffset = 0, dataBytes = 0, position = 0;
    int frameBytes = 0;
    bool loop = false;
    bool flushed = false;
    uint8_t silence = 0;
    std::atomic<bool> ended{false};
    std::vector<uint8_t> block = std::vector<uint8_t>(kBlockBytes);

    // Either pointer may still be null here, because Open drops a half-built Impl when one of its
    // steps fails.
    ~Impl() {
        if (convert) SDL_FreeAudioStream(convert);
        if (file) SDL_RWclose(file);
    }

    // Hands the converter the next block of the file, from the start again after the end when
    // the clip loops; false when there is nothing more to give.
    bool Feed() {
        if (position >= dataBytes) {
            if (!loop || dataBytes == 0) return false;
            // The seek comes before the position is reset, so a failed rewind leaves the clip at
            // its end.
            if (SDL_RWseek(file, dataOffset, RW_SEEK_SET) < 0) return false;
            position = 0;
        }
        // Stops at the end of the samples so that whatever follows them in the file is not played:
        // with 40000 bytes of data and 32768 read, this asks for 7232 rather than a full 16384.
        size_t want =
            static_cast<size_t>(std::min<long>(static_cast<long>(block.size()), dataBytes - position));
        size_t got = SDL_RWread(file, block.data(), 1, want);
        got -= got % static_cast<size_t>(frameBytes);
        if (got == 0) return false;  // a read error: the file went away or shrank
        position += static_cast<long>(got);
        return SDL_AudioStreamPut(convert, block.data(), static_cast<int>(got)) == 0;
    }
};

uint16_t TuneStream::Signed16() {
    return AUDIO_S16SYS;
}

std::unique_ptr<TuneStream> TuneStream::Open(const AudioClip& clip, int sampleRate, int channels,
                                             uint16_t format, bool loop) {
    const SDL_AudioFormat source = SourceFormat(clip.BitsPerSample());
    if (source == 0 || clip.Channels() <= 0 || clip.SampleRate() <= 0 || sampleRate <= 0 || channels <= 0)
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->file = SDL_RWFromFile(clip.Path().c_str(), "rb");
    if (!impl->file || SDL_RWseek(impl->file, clip.DataOffset(), RW_SEEK_SET) < 0) return nullptr;
    impl->convert = SDL_NewAudioStream(source, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), format,
                                       static_cast<Uint8>(channels), sampleRate);
    if (!impl->convert) return nullptr;
    impl->dataOffset = clip.DataOffset();
    impl->dataBytes = clip.DataBytes();
    impl->frameBytes = clip.Channels() * (clip.BitsPerSample() / 8);
    impl->loop = loop;
    // Unsigned 8-bit samples rest at the middle of their range, so zero bytes would be a full
    // negative swing there and not silence.
    impl->silence = format == AUDIO_U8 ? 0x80 : 0;
    return std::unique_ptr<TuneStream>(new TuneStream(std::move(impl)));
}

TuneStream::TuneStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TuneStream::~TuneStream() = default;

// Each pass asks the converter first and reads the file only for what is still lacking, so one
// call may feed several blocks or none.
int TuneStream::Read(void* out, int bytes) {
    Impl& m = *impl_;
    auto* at = static_cast<uint8_t*>(out);
    int done = 0;
    while (done < bytes && !m.ended.load(std::memory_order_relaxed)) {
        const int got = SDL_AudioStreamGet(m.convert, at + done, bytes - done);
        if (got < 0) break;
        done += got;
        if (done == bytes) break;
        if (m.Feed()) continue;
        if (!m.flushed) {
            // The converter holds back a few samples for resampling until told there are no more.
            m.flushed = true;
            SDL_AudioStreamFlush(m.convert);
            continue;
        }
        // Reached only when Feed fails again after the flush and one more Get, so the held-back
        // samples have already been handed out.
        m.ended.store(true, std::memory_order_relaxed);
    }
    if (done < bytes) std::memset(at + done, m.silence, static_cast<size_t>(bytes - done));
    return done;
}

// Turns true in the Read that comes up short: if the last sample exactly fills a buffer, that is
// the following call. The flag is atomic, so a thread other than the reading one can poll it.
bool TuneStream::Ended() const {
    return impl_->ended.load(std::memory_order_relaxed);
}

}  // namespace engine::audio_detail
