/*
 * Turns collider parameters into convex pieces and tells the current Physics when they change. The
 * shape and material setters store the new value and then call ShapeChanged, which reaches Physics
 * only while the collider is registered; until then the value just waits. Pieces adds the offset
 * but stays in the object's space, and World::Build applies the transform and scale.
 */
#include "engine/physics/collider.hpp"

#include <initializer_list>

#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {

// Overwrites every field, because Build hands the same piece list to one collider after another.
// An empty point list makes the piece a circle.
void SetPiece(ShapePiece& piece, std::initializer_list<Vec2> points, Vec2 center, float radius) {
    piece.points.assign(points);
    piece.center = center;
    piece.radius = radius;
}

}  // namespace

// The derived part is already gone here, so nothing reached from this call may use Pieces.
Collider::~Collider() {
    if (Physics* physics = Physics::Current(); physics && registered_) physics->Remove(*this, false);
}

void Collider::OnEnable() {
    if (Physics* physics = Physics::Current()) physics->Add(*this);
}

void Collider::OnDisable() {
    if (Physics* physics = Physics::Current(); physics && registered_) physics->Remove(*this);
}

void Collider::ShapeChanged() {
    if (Physics* physics = Physics::Current(); physics && registered_) physics->ShapeChanged(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    if (Physics* physics = Physics::Current(); physics && registered_) {
        // The flag flips between Remove and Add: exits go out under the old kind, and the new
        // fixtures are built under the new one.
        physics->Remove(*this);
        isTrigger_ = trigger;
        physics->Add(*this);
    } else {
        isTrigger_ = trigger;
    }
}

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

PhysicsMaterial Collider::Material() const {
    if (material_) return *material_;
    if (Rigidbody* rb = AttachedRigidbody()) return rb->Material();
    return {};
}

void Collider::SetMaterial(PhysicsMaterial material) {
    material_ = material;
    // Build copies friction and bounciness into the fixtures, so a new material needs a rebuild
    // even though the outline is the same.
    ShapeChanged();
}

void Collider::SetUsedByEffector(bool used) {
    usedByEffector_ = used;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}
void BoxCollider::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    ShapeChanged();
}
void BoxCollider::Pieces(std::vector<ShapePiece>& out) const {
    Vec2 h = size_ * 0.5f;
    Vec2 o = Offset();
    out.resize(1);
    SetPiece(out[0], {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}}, o,
             edgeRadius_);
}

void CircleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}
void CircleCollider::Pieces(std::vector<ShapePiece>& out) const {
    out.resize(1);
    SetPiece(out[0], {}, Offset(), radius_);
}

void CapsuleCollider::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}
void CapsuleCollider::SetDirection(Direction direction) {
    direction_ = direction;
    ShapeChanged();
}
// A vertical size of {0.5, 1} gives r = 0.25 and half = 0.25: circles centred 0.25 below and above
// the offset, with a box 0.5 wide between them.
void CapsuleCollider::Pieces(std::vector<ShapePiece>& out) const {
    bool vertical = direction_ == Direction::Vertical;
    float r = (vertical ? size_.x : size_.y) * 0.5f;
    float half = std::max(0.0f, (vertical ? size_.y : size_.x) * 0.5f - r);
    Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
    Vec2 o = Offset();
    // Without length beyond the width the box would have no area, so one circle remains, its
    // diameter the size across the direction.
    if (half <= 0.0f) {
        out.resize(1);
        SetPiece(out[0], {}, o, r);
        return;
    }
    Vec2 across = vertical ? Vec2{r, 0} : Vec2{0, r};
    out.resize(3);
    SetPiece(out[0], {}, o - axis, r);
    SetPiece(out[1], {o - axis - across, o - axis + across, o + axis + across, o + axis - across}, o, 0.0f);
    SetPiece(out[2], {}, o + axis, r);
}

void PolygonCollider::SetPieces(std::vector<std::vector<Vec2>> pieces) {
    pieces_ = std::move(pieces);
    ShapeChanged();
}
void PolygonCollider::Pieces(std::vector<ShapePiece>& out) const {
    out.resize(pieces_.size());
    for (size_t i = 0; i < pieces_.size(); ++i) {
        ShapePiece& p = out[i];
        p.points.clear();
        for (Vec2 v : pieces_[i]) p.points.push_back(v + Offset());
        p.center = {};
        p.radius = 0.0f;
    }
}

Object& Collision::GetObject() const {
    return collider->GetObject();
}

Rigidbody* RaycastHit::GetRigidbody() const {
    return collider ? collider->AttachedRigidbody() : nullptr;
}

}  // namespace engine
