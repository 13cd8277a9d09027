/*
 * Stores position, angle and scale relative to a parent and derives world values by walking up the
 * parent chain at each query. Points go up through TransformPoint and come back down through
 * InverseTransformPoint, which undoes the same steps in reverse. World setters convert to local
 * values first, so the local ones are the single source. Rotations by multiples of 90 degrees use
 * exact sines and cosines, which keeps rounding errors out of right-angled layouts.
 */
#include "engine/scene/transform.hpp"

#include <cmath>

namespace engine {

// Snaps within a thousandth of a degree: 89.9995 becomes 90, while 89.9 is returned unchanged.
float SnapRightAngle(float degrees) {
    float quarter = std::round(degrees / 90.0f) * 90.0f;
    return std::fabs(quarter - degrees) < 1e-3f ? quarter : degrees;
}

void ExactSinCos(float degrees, float& s, float& c) {
    float snapped = SnapRightAngle(degrees);
    float quarters = snapped / 90.0f;
    if (quarters == std::round(quarters)) {
        // The remainder of a negative number is negative in C++, hence the added 4: -90 degrees
        // gives -1, then 3, so sine -1 and cosine 0.
        int q = ((static_cast<int>(quarters) % 4) + 4) % 4;
        static constexpr float kSin[4] = {0, 1, 0, -1};
        static constexpr float kCos[4] = {1, 0, -1, 0};
        s = kSin[q];
        c = kCos[q];
        return;
    }
    s = std::sin(degrees * kDegToRad);
    c = std::cos(degrees * kDegToRad);
}
Vec2 RotateExact(Vec2 v, float degrees) {
    float s, c;
    ExactSinCos(degrees, s, c);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // World values must be read before the links change, since they depend on the old parent.
    Vec2 worldPos = Position();
    float worldAngle = Angle();
    Vec2 worldScale = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        // A parent scale of 0 on an axis cannot be undone, so the local scale there becomes 0
        // instead of infinite.
        Vec2 parentScale = parent_ ? parent_->LossyScale() : Vec2{1, 1};
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0};
        localAngle_ = parent_ ? worldAngle - parent_->Angle() : worldAngle;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    }
    Touched();
}

void Transform::SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    Touched();
}
void Transform::SetLocalAngle(float degrees) {
    localAngle_ = degrees;
    Touched();
}
void Transform::SetLocalScale(Vec2 s) {
    localScale_ = s;
    Touched();
}

Vec2 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
float Transform::Angle() const {
    // Angles add up without wrapping: 270 under 180 gives 450.
    return parent_ ? parent_->Angle() + localAngle_ : localAngle_;
}
// Multiplies the scales per axis and leaves rotations between the levels out of account.
Vec2 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale().Scaled(localScale_) : localScale_;
}

void Transform::SetPosition(Vec2 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touched();
}
void Transform::SetAngle(float worldDegrees) {
    localAngle_ = parent_ ? worldDegrees - parent_->Angle() : worldDegrees;
    Touched();
}

// Scale, then rotate, then move. With scale 2, angle 90 and position (5, 0), the point (1, 0)
// becomes (2, 0), (0, 2) and finally (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 p = RotateExact(local.Scaled(localScale_), localAngle_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Ancestors are undone first, then this transform: (5, 2) from that example goes back through (0,
// 2) and (2, 0) to (1, 0). An axis with scale 0 yields 0.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec2 unrotated = RotateExact(inParent - localPosition_, -localAngle_);
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0,
            localScale_.y != 0 ? unrotated.y / localScale_.y : 0};
}

}  // namespace engine
