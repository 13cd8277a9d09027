#pragma once
// A sound or tune rendered to a .wav asset. Loading reads only the header. The audio backend loads
// a short clip's samples when it first plays and keeps them until the Audio system goes; a long
// one (a tune) it reads from the file as it plays.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
  public:
    /// The clip at an asset path ("sounds/jump.wav"), shared while anyone holds it; nullptr (and a
    /// warning) when the asset is missing or is not a PCM .wav.
    static std::shared_ptr<AudioClip> Load(const std::string& asset);

    [[nodiscard]] const std::string& Asset() const { return asset_; }
    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] float Length() const { return length_; }
    [[nodiscard]] int SampleRate() const { return sampleRate_; }
    [[nodiscard]] int Channels() const { return channels_; }
    [[nodiscard]] int BitsPerSample() const { return bits_; }
    /// Where the samples lie in the file, and how many bytes they take.
    [[nodiscard]] long DataOffset() const { return dataOffset_; }
    [[nodiscard]] long DataBytes() const { return dataBytes_; }

    struct Format {
        int sampleRate = 0, channels = 0, bits = 0;
        long dataOffset = 0, dataBytes = 0;
        /// Bytes of one frame: a sample of every channel, in whole bytes.
        [[nodiscard]] int FrameBytes() const { return channels * (bits / 8); }
    };
    AudioClip(std::string asset, std::string path, const Format& format)
        : asset_(std::move(asset)),
          path_(std::move(path)),
          length_(static_cast<float>(format.dataBytes) /
                  static_cast<float>(format.FrameBytes() * format.sampleRate)),
          sampleRate_(format.sampleRate),
          channels_(format.channels),
          bits_(format.bits),
          dataOffset_(format.dataOffset),
          dataBytes_(format.dataBytes) {}

  private:
    std::string asset_, path_;
    float length_ = 0.0f;
    int sampleRate_ = 0;
    int channels_ = 0;
    int bits_ = 0;
    long dataOffset_ = 0, dataBytes_ = 0;
};

}  // namespace engine
