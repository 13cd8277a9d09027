#pragma once
// Reads a clip's samples from its file as they are needed, converted to the device's format, so
// that a tune plays without its samples being held: a minute of music is some 10 MB decoded. A
// looping clip goes on from its last sample to its first within the same read, so the loop has no
// gap. Private to the audio folder.
#include <cstdint>
#include <memory>

#include "engine/audio/clip.hpp"

namespace engine::audio_detail {

class TuneStream {
  public:
    /// The device's sample format: SDL's code, 16-bit signed samples in the machine's order.
    static uint16_t Signed16();
    /// Opens the clip's file for reading at this rate, channel count and sample format; nullptr
    /// when the file cannot be read or its samples cannot be converted.
    static std::unique_ptr<TuneStream> Open(const AudioClip& clip, int sampleRate, int channels,
                                            uint16_t format, bool loop);
    ~TuneStream();
    TuneStream(const TuneStream&) = delete;
    TuneStream& operator=(const TuneStream&) = delete;

    /// Fills `bytes` bytes (whole frames) with the next samples; once a clip that does not loop has
    /// ended, with silence. Returns how many of the bytes are the clip's. Safe on the audio thread.
    int Read(void* out, int bytes);
    /// A clip that does not loop has given its last sample, or the file failed.
    [[nodiscard]] bool Ended() const;

  private:
    struct Impl;
    explicit TuneStream(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::audio_detail
