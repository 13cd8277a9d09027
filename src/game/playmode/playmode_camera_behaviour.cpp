/*
 * Start measures the view, stores the default dead zone and gives each background layer its
 * coefficients. From then on OnFrame passes the view size to the layers, and OnLateFrame moves the
 * camera by the target's overshoot. The static calls reach the live camera through the singleton,
 * and the three zoom calls share ZoomTo, which changes the dead zone, the view and the layers
 * together. They rely on the sizes Start has recorded.
 */
#include "game/playmode/playmode_camera_behaviour.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/foundation/settings/app_settings.hpp"
#include "game/playmode/parallax_effect.hpp"
#include "game/playmode/parallax_transform_updater.hpp"

namespace game {

PlaymodeCameraBehaviour::PlaymodeCameraBehaviour() : zoomTween_(std::make_unique<engine::TweenHandle>()) {}
PlaymodeCameraBehaviour::~PlaymodeCameraBehaviour() = default;

void PlaymodeCameraBehaviour::Start() {
    defaultBoxSize = box.size;
    defaultBoxOffset = box.offset;
    CalculateCorners();

    camera = GetObject().Get<engine::Camera>();
    engine::Camera* view = camera.Get();
    if (!view) return;
    const float size = view->orthographicSize;
    initialOrthoSizeRight = size;
    startHeight = 2.0f * size;
    _height = 2.0f * size;
    _width = _height * view->Aspect();
    // The reference length is the longer side of the view, so a view wider than tall uses its
    // width.
    if (_height < _width) startHeight *= view->Aspect();
    // Resize divides by startHeight and scales initialOrthoSizeRight, so both must be set before
    // it.
    Resize();

    _backgrounds.clear();
    for (const auto& layer : ParallaxTransformUpdater::Effects()) _backgrounds.push_back(layer);
    // Centring at half the view's size puts its lower left corner at the world origin.
    GetTransform().SetPosition({_width / 2.0f, _height / 2.0f});

    const ParallaxParameters& p = _parallaxParameters;
    for (size_t i = 0; i < _backgrounds.size(); ++i) {
        ParallaxEffect* layer = _backgrounds[i].Get();
        if (!layer) continue;
        // Layer 0 is handled apart: it moves fully with the camera, and i - 1 would wrap around
        // for an unsigned 0.
        if (i == 0) {
            layer->SetCoefficients(1.0f, 1.0f, 1.0f);
            continue;
        }
        const auto steps = static_cast<float>(i - 1);
        // With the default parameters layer 1 gets 0.8, 0.8 and 0.9, layer 2 gets 0.6, 0.6 and
        // 0.8, and layer 3 gets 0.4, 0.4 and 0.7.
        layer->SetCoefficients(p.FirstX - p.XDelta * steps, p.FirstY - p.YDelta * steps,
                               p.FirstSize - p.SizeDelta * steps);
        layer->SetCameraTarget();
    }
    ParallaxTransformUpdater::Refresh();
    just_follow = CameraClipSettings::isActive();
}

void PlaymodeCameraBehaviour::ResizeCamera() {
    if (PlaymodeCameraBehaviour* self = _instance.Get()) self->Resize();
}

void PlaymodeCameraBehaviour::Resize() {
    engine::Camera* view = camera.Get();
    if (!view) return;
    _height = 2.0f * view->orthographicSize;
    _width = _height * view->Aspect();
    // For a tall view of size 17.5 both heights are 35, so the base size is 17.5, the zoomed one
    // 8.75 and the unzoomed one 30.625. A startHeight of 0 skips the division.
    initialOrthoSize =
        startHeight > 0.0f ? initialOrthoSizeRight * _height / startHeight : initialOrthoSizeRight;
    zoomedOrthoSize = 0.5f * initialOrthoSize;
    unzoomedOrthoSize = 1.75f * initialOrthoSize;
}

// The offsets are relative to the camera and must be recomputed after each change of the box. The
// default 4 by 6 box gives (-2, -3) and (2, 3).
void PlaymodeCameraBehaviour::CalculateCorners() {
    _leftDownCornerOffset = box.offset - box.size / 2.0f;
    _rightUpCornerOffset = box.offset + box.size / 2.0f;
}

// Published each frame because a zoom tween changes the size gradually, and the layers read it in
// their late frame.
void PlaymodeCameraBehaviour::OnFrame() {
    if (engine::Camera* view = camera.Get()) ParallaxEffect::cameraSize = view->orthographicSize;
}

void PlaymodeCameraBehaviour::OnLateFrame() {
    engine::Transform& self = GetTransform();
    const engine::Vec2 at = self.Position();
    _leftDownCorner = at + _leftDownCornerOffset;
    _rightUpCorner = at + _rightUpCornerOffset;
    engine::Object* followed = _transformToFollow.Get();
    if (!followed) return;
    const engine::Vec2 target = followed->GetTransform().Position();
    // Returns the signed distance outside the range, or 0 inside it: for 8 to 12, a value of 13
    // gives 1 and 7 gives -1. Moving the camera by that much puts the target back on the box's
    // edge.
    auto overshoot = [](float value, float low, float high) {
        if (value < low) return value - low;
        if (value > high) return value - high;
        return 0.0f;
    };
    const float dy = overshoot(target.y, _leftDownCorner.y, _rightUpCorner.y);
    if (just_follow) {
        self.SetPosition({target.x, at.y + dy});
    } else {
        const float dx = overshoot(target.x, _leftDownCorner.x, _rightUpCorner.x);
        self.SetPosition({at.x + dx, at.y + dy});
    }
}

void PlaymodeCameraBehaviour::SetFollowedTransform(engine::Transform* target) {
    PlaymodeCameraBehaviour* self = _instance.Get();
    if (!self) return;
    self->_transformToFollow = target ? &target->GetObject() : nullptr;
    // The camera jumps to a new target at once instead of waiting for it to leave the box.
    if (target) self->GetTransform().SetPosition(target->Position());
}

void PlaymodeCameraBehaviour::ZoomTo(engine::Vec2 boxSize, engine::Vec2 boxOffset, float orthoSize,
                                     float layerFactor) {
    // A running zoom is paused first, so that two tweens do not write the view size together.
    if (zoomTween_->IsPlaying()) zoomTween_->Pause();
    box.size = boxSize;
    box.offset = boxOffset;
    if (engine::Camera* view = camera.Get()) {
        engine::Handle<engine::Camera> handle(view);
        *zoomTween_ = engine::Tween::To(
            *this, [handle] { return handle ? handle->orthographicSize : 0.0f; },
            [handle](float value) {
                if (handle) handle->orthographicSize = value;
            },
            orthoSize, duration);
    }
    CalculateCorners();
    for (const auto& layer : _backgrounds) {
        if (ParallaxEffect* effect = layer.Get()) effect->ResizeWith(layerFactor, duration);
    }
}

void PlaymodeCameraBehaviour::Default() {
    if (PlaymodeCameraBehaviour* self = _instance.Get()) {
        self->ZoomTo(self->defaultBoxSize, self->defaultBoxOffset, self->initialOrthoSize, 1.0f);
    }
}

// Halves the box, the view and the layer factor. The size check also prevents a division by zero
// before Start has measured the view.
void PlaymodeCameraBehaviour::Zoom() {
    PlaymodeCameraBehaviour* self = _instance.Get();
    if (!self || self->initialOrthoSize <= 0.0f) return;
    self->ZoomTo(self->defaultBoxSize * 0.5f, self->defaultBoxOffset * 0.5f, self->zoomedOrthoSize,
                 self->zoomedOrthoSize / self->initialOrthoSize);
}

void PlaymodeCameraBehaviour::Unzoom() {
    PlaymodeCameraBehaviour* self = _instance.Get();
    if (!self || self->initialOrthoSize <= 0.0f) return;
    // The dead zone doubles but its offset halves, as in the zoom-in.
    self->ZoomTo(self->defaultBoxSize * 2.0f, self->defaultBoxOffset * 0.5f, self->unzoomedOrthoSize,
                 self->unzoomedOrthoSize / self->initialOrthoSize);
}

}  // namespace game
