/*
 * Shows the aim for as long as Draw is called every frame, and hides its own object once the calls
 * cease. The dots are made once at creation and only moved afterwards, each to the point the body
 * would reach at that dot's flight time. Initialize must come first, since Draw does nothing
 * without a body to track.
 */
#include "game/player/presentation/trajectory_drawer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/time.hpp"

namespace game {

void TrajectoryDrawer::OnCreate() {
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetWidth(_forceVectorWidth);
    OnSettingsChanged();
    if (!_drawTrajectory || !_trajectoryDot) return;
    const float shown = std::clamp(_shownPercentage, 0.0f, 100.0f) / 100.0f;
    // With 50 percent of 20 dots, 10 are made. They keep the spacing of the full arc, so a smaller
    // percentage shortens the row instead of squeezing it.
    _dotsCount = std::max(0, static_cast<int>(shown * static_cast<float>(_fullDotsCount)));
    for (int i = 0; i < _dotsCount; ++i) {
        engine::Object& dot =
            engine::World().Instantiate(_trajectoryDot, GetTransform().Position(), 0.0f, &GetObject());
        _dots.emplace_back(dot);
    }
    if (!_dots.empty() && _dots.front()) _dots.front()->SetActive(!_hideFirstDot);
}

void TrajectoryDrawer::OnSettingsChanged() {
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(_drawForceVector);
}

void TrajectoryDrawer::Initialize(engine::Rigidbody& body) {
    _trackedRb = body;
    _isInitialized = true;
}

void TrajectoryDrawer::Draw(engine::Vec2 impulse) {
    if (!_isInitialized) return;
    if (!_wasCalledThisFrame) Enable();
    if (_drawForceVector) DrawForceVector(impulse);
    if (_drawTrajectory) DrawTrajectory(impulse);
    _wasCalledThisFrame = true;
}

void TrajectoryDrawer::OnLateFrame() {
    // Draw raises the flag and this clears it, so one late frame passes after the last Draw before
    // the next one finds the flag down and hides the aim.
    if (!_wasCalledThisFrame) {
        Disable();
    } else {
        _wasCalledThisFrame = false;
    }
}

void TrajectoryDrawer::Enable() {
    GetObject().SetActive(true);
}

void TrajectoryDrawer::Disable() {
    GetObject().SetActive(false);
}

void TrajectoryDrawer::ShowFirstDot(bool show) {
    _hideFirstDot = !show;
    if (!_dots.empty() && _dots.front()) _dots.front()->SetActive(show);
}

void TrajectoryDrawer::DrawForceVector(engine::Vec2 impulse) {
    engine::Rigidbody* body = _trackedRb.Get();
    engine::LineRenderer* line = _lineRenderer.Get();
    if (!body || !line) return;
    _origin = body->GetTransform().Position();
    _targetPos = _origin;
    const float length = impulse.Length();
    // The line shows direction only: its length is the same for any impulse, and a near-zero
    // impulse collapses it to a point.
    const engine::Vec2 u = length > 0.00001f ? impulse / length : engine::Vec2{};
    _end = _origin + u * _forceVectorLength;
    // With a length of 2 and a divider of 2, the line starts 1 unit behind the body and ends 2
    // ahead. The zero test guards the division.
    if (_isForceVectorMirrored && _mirroredPartDivider != 0)
        _origin -= u * (_forceVectorLength / _mirroredPartDivider);
    line->SetPoints({_origin, _end});
}

engine::Vec2 TrajectoryDrawer::ArcPoint(engine::Vec2 velocity, float gravity, float t) {
    // A fixed step adds gravity to the velocity before moving: after n steps of h the drop is
    // g h^2 n (n + 1) / 2 = g t (t + h) / 2, a little below the textbook parabola.
    const float h = engine::Time::kStep;
    // After a single step t equals h, and the gravity term is g h^2, twice what the parabola
    // gives.
    return {velocity.x * t, velocity.y * t + 0.5f * gravity * t * (t + h)};
}

float TrajectoryDrawer::ArcTime(engine::Vec2 velocity, float gravity, int i, int fullDots) {
    if (fullDots <= 0) return 0.0f;
    // The flight back to the launch height; a launch that never comes back (level or downward,
    // or under upward gravity) shows the time gravity takes to match the launch speed, and a
    // weightless one a second.
    float span = std::fabs(gravity) > 1e-6f ? -2.0f * velocity.y / gravity : 0.0f;
    if (span <= 0.0f) span = std::fabs(gravity) > 1e-6f ? velocity.Length() / std::fabs(gravity) : 1.0f;
    // For a launch of (3, 5) under gravity -10 the span is 1 second, so dot 10 of 20 lies at 0.5.
    // A level launch of (3, 0) has no return time and gets 3 / 10 = 0.3 seconds instead. Dot 0 is
    // at the launch point.
    return span * static_cast<float>(i) / static_cast<float>(fullDots);
}

void TrajectoryDrawer::DrawTrajectory(engine::Vec2 impulse) {
    engine::Rigidbody* body = _trackedRb.Get();
    // The mass divides the impulse below, so a body without one leaves the dots where they were.
    if (!body || body->Mass() <= 0.0f) return;
    const engine::Vec2 start = body->GetTransform().Position();
    const engine::Vec2 velocity = impulse / body->Mass();
    const engine::Physics* physics = engine::Physics::Current();
    const float gravity = (physics ? physics->Gravity().y : 0.0f) * body->GravityScale();
    for (size_t i = 0; i < _dots.size(); ++i) {
        engine::Object* dot = _dots[i].Get();
        if (!dot) continue;
        const float t = ArcTime(velocity, gravity, static_cast<int>(i), _fullDotsCount);
        dot->GetTransform().SetPosition(start + ArcPoint(velocity, gravity, t));
    }
}

}  // namespace game
