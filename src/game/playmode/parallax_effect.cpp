/*
 * Each late frame shifts the layer by the camera's step times the layer's coefficients, remeasures
 * the sprite, then wraps the position or ties it to the view's bottom edge. Start records the
 * scale and camera position that later zooms and frames build on. The view size arrives through
 * the static cameraSize, shared by all layers.
 */
#include "game/playmode/parallax_effect.hpp"

#include <cmath>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/playmode/camera_label.hpp"

namespace game {

ParallaxEffect::ParallaxEffect() : _tween(std::make_unique<engine::TweenHandle>()) {}
ParallaxEffect::~ParallaxEffect() = default;

void ParallaxEffect::SetCameraTarget() {
    _target = CameraLabel::mainCamT;
}

void ParallaxEffect::Start() {
    spriteRenderer = GetObject().Get<engine::SpriteRenderer>();
    engine::Transform& self = GetTransform();
    marginY = self.Parent() ? self.Parent()->Position().y : 0.0f;
    _startPos = self.Position();
    _initialSize = self.LocalScale();
    if (!_target) SetCameraTarget();
    engine::Object* target = _target.Get();
    if (!target) return;
    const engine::Vec2 at = target->GetTransform().Position();
    if (_sizeCoeff == 1.0f) self.SetPosition(at);
    _previousPos = at;
}

void ParallaxEffect::Resize() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer || renderer->sprite.empty()) return;
    const engine::Vec2 scale = GetTransform().LossyScale();
    const engine::Vec2 drawn = renderer->size;  // one tile of a tiled layer
    textureUnitSizeX = drawn.x * scale.x;
    const float height = drawn.y * scale.y;
    if (height != textureUnitSizeY) prevTexSizeY = height;
    textureUnitSizeY = height;
}

void ParallaxEffect::OnLateFrame() {
    engine::Object* target = _target.Get();
    if (!target) return;
    engine::Transform& self = GetTransform();
    const engine::Vec2 camera = target->GetTransform().Position();

    self.Translate({(camera.x - _previousPos.x) * _xCoeff, (camera.y - _previousPos.y) * _yCoeff});
    _previousPos = camera;
    // A zoom tween changes the scale between frames, so the wrap needs a fresh size.
    Resize();

    engine::Vec2 at = self.Position();
    // A width of 0 is excluded because fmod cannot divide by it.
    if (textureUnitSizeX > 0.0f && std::abs(camera.x - at.x) >= textureUnitSizeX) {
        at.x = camera.x + std::fmod(camera.x - at.x, textureUnitSizeX);
        self.SetPosition(at);
    }
    if (infiniteVertical) {
        if (textureUnitSizeY > 0.0f && std::abs(camera.y - at.y) >= textureUnitSizeY) {
            at.y = camera.y + std::fmod(camera.y - at.y, textureUnitSizeY);
            self.SetPosition(at);
        }
    } else if (_yCoeff != 1.0f) {
        // This replaces the vertical shift made above. With the camera at 30, margin 0 and size
        // 17.5, the view's bottom is 12.5, and a coefficient of 0.8 gives y = 10. A result under
        // MinY uses the bottom itself.
        const float below = camera.y - marginY - cameraSize;
        float y = _yCoeff * below;
        if (MinY > y) y = below;
        self.SetPosition({at.x, y});
    }
}

void ParallaxEffect::ResizeWith(float coeff, float duration) {
    if (_tween->IsPlaying()) _tween->Pause();
    // Starting from the initial scale keeps repeated zooms from piling up: coeff 0.5 with size
    // coefficient 0.9 gives 0.45 of it, and coeff 1 restores it.
    engine::Vec2 scale = _initialSize * coeff;
    if (coeff != 1.0f) scale *= _sizeCoeff;
    *_tween = engine::Tween::Scale(GetTransform(), scale, duration);
}

}  // namespace game
