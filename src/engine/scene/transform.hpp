#pragma once
// Where an object stands: a position, a turn in degrees and a scale, relative to its parent.
#include <vector>

#include "engine/scene/math.hpp"

namespace engine {

class Object;

class Transform {
  public:
    explicit Transform(Object& owner) : owner_(owner) {}

    [[nodiscard]] Object& GetObject() const { return owner_; }
    [[nodiscard]] Transform* Parent() const { return parent_; }
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children_; }
    /// Re-parents, keeping the world pose when keepWorld is set, else the local one.
    void SetParent(Transform* parent, bool keepWorld = true);

    [[nodiscard]] Vec2 LocalPosition() const { return localPosition_; }
    [[nodiscard]] float LocalAngle() const { return localAngle_; }
    [[nodiscard]] Vec2 LocalScale() const { return localScale_; }
    /// Depth for drawing order inside a sorting layer, and nothing else.
    [[nodiscard]] float Z() const { return z_; }
    void SetLocalPosition(Vec2 p);
    void SetLocalAngle(float degrees);
    void SetLocalScale(Vec2 s);
    void SetZ(float z) { z_ = z; }

    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] float Angle() const;
    /// The product of the scales up the parent chain.
    [[nodiscard]] Vec2 LossyScale() const;
    void SetPosition(Vec2 world);
    void SetAngle(float worldDegrees);
    void Translate(Vec2 worldDelta) { SetPosition(Position() + worldDelta); }

    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const;
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const;
    [[nodiscard]] Vec2 TransformDirection(Vec2 local) const { return local.Rotated(Angle()); }
    [[nodiscard]] Vec2 Right() const { return TransformDirection({1, 0}); }
    [[nodiscard]] Vec2 Up() const { return TransformDirection({0, 1}); }

    /// Counts every pose change of any transform; lets systems skip work when nothing moved.
    static uint64_t Epoch() { return epoch_; }
    /// Counts this transform's own pose changes.
    [[nodiscard]] uint64_t Version() const { return version_; }
    /// Told of every pose change, so that a system can follow moved transforms without scanning.
    static inline void (*onPoseChanged)(Transform&) = nullptr;

  private:
    void Touched() {
        ++version_;
        ++epoch_;
        if (onPoseChanged) onPoseChanged(*this);
    }

    Object& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec2 localPosition_{};
    float localAngle_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    float z_ = 0.0f;
    uint64_t version_ = 0;
    static inline uint64_t epoch_ = 0;
};

/// Snaps an angle that is within a hair of a right angle onto it, so that turned cells read back
/// exactly.
float SnapRightAngle(float degrees);
/// sin and cos of an angle in degrees, exact at right angles.
void ExactSinCos(float degrees, float& s, float& c);
/// Rotates counter-clockwise by degrees, exactly at right angles.
Vec2 RotateExact(Vec2 v, float degrees);

}  // namespace engine
