#pragma once
// The play camera. It follows one transform (the robot) with a dead zone: the camera moves only by
// as much as the target leaves a box around the camera's centre. In the fixed-camera mode it
// follows the target's x exactly and keeps the dead zone only vertically. The camera pickups zoom
// in, zoom out or restore the view, changing the dead zone at once and the view over a tween.
#include <memory>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "game/foundation/singleton.hpp"
#include "game/playmode/parallax_parameters.hpp"

namespace engine {
class Camera;
class TweenHandle;
}  // namespace engine

namespace game {

class ParallaxEffect;

class PlaymodeCameraBehaviour : public Singleton<PlaymodeCameraBehaviour> {
  public:
    PlaymodeCameraBehaviour();
    ~PlaymodeCameraBehaviour() override;

    float zoomedOrthoSize = 0.0f;
    float unzoomedOrthoSize = 0.0f;
    /// Length of a zoom tween in seconds.
    float duration = 0.5f;
    float initialOrthoSize = 0.0f;
    float initialOrthoSizeRight = 0.0f;
    engine::Handle<engine::Camera> camera;
    /// The followed object (its transform is the target).
    engine::Handle<engine::Object> _transformToFollow;
    /// The dead zone, relative to the camera's position.
    struct Box {
        engine::Vec2 size{4, 6};
        engine::Vec2 offset{};
    } box;
    engine::Vec2 _leftDownCornerOffset, _rightUpCornerOffset;
    engine::Vec2 _leftDownCorner, _rightUpCorner;
    float _height = 0.0f;
    float _width = 0.0f;
    float startHeight = 0.0f;
    engine::Vec2 defaultBoxSize, defaultBoxOffset;
    ParallaxParameters _parallaxParameters;
    std::vector<engine::Handle<ParallaxEffect>> _backgrounds;
    bool just_follow = false;

    /// Follows this object's transform; null stops following and leaves the camera where it is.
    static void SetFollowedTransform(engine::Transform* target);
    static void ResizeCamera();
    static void Zoom();
    static void Unzoom();
    static void Default();

    void Start() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void CalculateCorners();

  protected:
    void Initialize() override {}

  private:
    void Resize();
    void ZoomTo(engine::Vec2 boxSize, engine::Vec2 boxOffset, float orthoSize, float layerFactor);
    std::unique_ptr<engine::TweenHandle> zoomTween_;
};

}  // namespace game
