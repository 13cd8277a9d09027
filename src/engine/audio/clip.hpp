#pragma once
// A sound or tune rendered to a .wav asset. Loading reads only the header; the samples are loaded
// by the audio backend when the clip first plays, and stay until the Audio system goes.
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

    AudioClip(std::string asset, std::string path, float length, int sampleRate, int channels)
        : asset_(std::move(asset)),
          path_(std::move(path)),
          length_(length),
          sampleRate_(sampleRate),
          channels_(channels) {}

  private:
    std::string asset_, path_;
    float length_ = 0.0f;
    int sampleRate_ = 0;
    int channels_ = 0;
};

}  // namespace engine
