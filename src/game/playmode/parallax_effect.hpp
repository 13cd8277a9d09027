#pragma once
// One background layer. It moves by a share of the camera's movement, wraps around when the
// camera has moved a whole sprite width away (and a height, for backgrounds that wrap
// vertically), keeps slow layers at a height tied to the camera, and scales with the zoom.
#include <memory>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"

namespace engine {
class SpriteRenderer;
class TweenHandle;
}  // namespace engine

namespace game {

class ParallaxEffect : public engine::Component {
  public:
    ParallaxEffect();
    ~ParallaxEffect() override;

    /// What the layer follows: the main camera's object.
    engine::Handle<engine::Object> _target;
    float _xCoeff = 1.0f;
    float _yCoeff = 1.0f;
    float _sizeCoeff = 1.0f;
    engine::Vec2 _initialSize{1, 1};
    engine::Vec2 _previousPos;
    engine::Vec2 _startPos;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    float marginY = 0.0f;
    float prevTexSizeY = 0.0f;
    /// The camera's orthographic size, written each frame by the play camera.
    static inline float cameraSize = 17.5f;
    float textureUnitSizeX = 100.0f;
    float textureUnitSizeY = 100.0f;
    bool infiniteVertical = false;
    /// Lowest y of the slow vertical follow.
    float MinY = -1000.0f;

    void SetCameraTarget();
    void SetCoefficients(float x, float y, float size) {
        _xCoeff = x;
        _yCoeff = y;
        _sizeCoeff = size;
    }
    /// Measures the sprite in world units.
    void Resize();
    /// Scales to the start scale times coeff (and times the size coefficient when zoomed).
    void ResizeWith(float coeff, float duration);

    void Start() override;
    void OnLateFrame() override;

  private:
    std::unique_ptr<engine::TweenHandle> _tween;
};

}  // namespace game
