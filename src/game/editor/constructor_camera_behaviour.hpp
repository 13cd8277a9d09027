#pragma once
// The editor's camera: jumps to the markers, glides one step at a time for the edge arrows, and
// zooms between bounds around its starting size with two fingers or the mouse wheel.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class Camera;
}

namespace game {

class Constructor;

class ConstructorCameraBehaviour : public engine::Component {
  public:
    float zoomScale = 2.0f;
    /// World units of size per wheel step.
    float wheelStep = 1.5f;
    engine::Handle<Constructor> constructor;

    void OnCreate() override;
    void OnFrame() override;
    void SetPos(engine::Vec2 pos);
    void Move(engine::Vec2 delta);
    /// Changes the size by this much, kept within the bounds.
    void Zoom(float by);
    [[nodiscard]] float MinSize() const { return initialOrthoSize / zoomScale; }
    [[nodiscard]] float MaxSize() const { return initialOrthoSize * zoomScale; }

  private:
    float initialOrthoSize = 0.0f;
    engine::Handle<engine::Camera> camera;
    engine::TweenHandle tween;
};

}  // namespace game
