#pragma once
// The aim while the player holds a finger below the robot: a row of dots along the flight the
// impulse would give, and optionally a line along the impulse. The arc is worked out from what the
// flight will use: the body's mass, the world's gravity times the body's gravity scale, and the
// fixed physics step, so the robot passes through the dots. The aim vanishes the frame after the
// last Draw.
#include <vector>

#include "engine/graphics/line_renderer.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"

namespace game {

class TrajectoryDrawer : public engine::Component {
  public:
    bool _drawTrajectory = true;
    bool _hideFirstDot = false;
    /// Dots of the whole arc, from the launch back to the launch height.
    int _fullDotsCount = 20;
    /// The part of the arc shown, 0 to 100.
    float _shownPercentage = 50;
    engine::Template _trajectoryDot;
    float _forceVectorWidth = 0.1f;
    bool _drawForceVector = false;
    float _forceVectorLength = 2;
    bool _isForceVectorMirrored = false;
    float _mirroredPartDivider = 2;
    engine::Handle<engine::LineRenderer> _lineRenderer;

    int _dotsCount = 0;
    std::vector<engine::Handle<engine::Object>> _dots;
    engine::Handle<engine::Rigidbody> _trackedRb;
    bool _isInitialized = false;
    bool _wasCalledThisFrame = false;
    engine::Vec2 _targetPos, _end, _origin;

    void Initialize(engine::Rigidbody& body);
    /// Shows the aim for an impulse (mass times the launch velocity).
    void Draw(engine::Vec2 impulse);
    void Enable();
    void Disable();
    void ShowFirstDot(bool show);
    void DrawForceVector(engine::Vec2 impulse);
    void DrawTrajectory(engine::Vec2 impulse);
    /// Applies edited settings: the line shows only when the force vector is drawn.
    void OnSettingsChanged();

    /// Where the body is t seconds after the impulse, by the physics step's own integration.
    [[nodiscard]] static engine::Vec2 ArcPoint(engine::Vec2 velocity, float gravity, float t);
    /// The flight time of dot i out of _fullDotsCount.
    [[nodiscard]] static float ArcTime(engine::Vec2 velocity, float gravity, int i, int fullDots);

    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace game
