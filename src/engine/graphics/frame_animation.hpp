#pragma once
// Flips the sprite of the object's SpriteRenderer through a list of frames at a fixed rate.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

class FrameAnimation : public Component {
  public:
    FrameAnimation() = default;
    FrameAnimation(std::vector<std::string> frameSprites, float framesPerSecond)
        : frames(std::move(frameSprites)), fps(framesPerSecond) {}

    std::vector<std::string> frames;
    float fps = 12.0f;
    bool loop = true;
    bool unscaledTime = false;

    void Restart() { elapsed_ = 0; }
    [[nodiscard]] int FrameIndex() const;
    [[nodiscard]] bool Finished() const {
        return !loop && FrameIndex() == static_cast<int>(frames.size()) - 1;
    }

    void OnEnable() override;
    void OnFrame() override;

  private:
    void Apply();
    float elapsed_ = 0;
};

}  // namespace engine
