#pragma once
// A collider gives its object a shape in the physics world. It belongs to the nearest enabled
// Rigidbody on its object or a parent; without one it is static. It follows its transform: moving,
// turning or scaling the object (or a parent) moves the shape, and it goes on reporting contacts.
//
// Disabling or destroying a collider, or switching it between solid and trigger, ends its contacts
// at once: both sides get their Exit while it still exists. Enabling it reports them anew.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/material.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace engine {

class Rigidbody;
class Physics;

/// A convex piece of a collider in its object's space: a circle, or a polygon with rounded edges.
struct ShapePiece {
    std::vector<Vec2> points;  // empty for a circle
    Vec2 center{};
    float radius = 0.0f;
};

class Collider : public Component {
  public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    [[nodiscard]] Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// The collider's own material, else its Rigidbody's, else the default.
    [[nodiscard]] PhysicsMaterial Material() const;
    void SetMaterial(PhysicsMaterial material);
    /// Hands contacts to the object's PlatformEffector (one-way platforms).
    [[nodiscard]] bool UsedByEffector() const { return usedByEffector_; }
    void SetUsedByEffector(bool used);

    /// The Rigidbody it moves with, or nullptr when static.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;
    /// Whether the point in world space lies inside the shape.
    [[nodiscard]] bool OverlapPoint(Vec2 world) const;
    /// The world bounds of the shape (empty before it is in the world).
    [[nodiscard]] Rect Bounds() const;

    /// The convex pieces in the object's space, offset included.
    /// The pieces of its shape, into `out` (resized; its pieces' point lists keep their capacity,
    /// so that rebuilding a moved collider allocates nothing).
    virtual void Pieces(std::vector<ShapePiece>& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    /// Rebuilds the shape after a change of its parameters.
    void ShapeChanged();

  private:
    friend class Physics;
    bool isTrigger_ = false;
    bool usedByEffector_ = false;
    Vec2 offset_{};
    std::optional<PhysicsMaterial> material_;

    // Kept by Physics.
    std::vector<void*> fixtures_;
    void* body_ = nullptr;
    Rigidbody* attached_ = nullptr;  // valid while not dirty_
    uint64_t seq_ = 0;               // registration order; orders contacts and query results
    uint64_t stamp_ = 0;
    bool registered_ = false;
    bool dirty_ = false;
    bool isCell_ = false;
    int cellX_ = 0, cellY_ = 0;
};

/// A box of the given size, optionally with rounded edges (the radius grows it).
class BoxCollider : public Collider {
  public:
    explicit BoxCollider(Vec2 size = {1, 1}, float edgeRadius = 0.0f)
        : size_(size), edgeRadius_(edgeRadius) {}
    [[nodiscard]] Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    [[nodiscard]] float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);
    void Pieces(std::vector<ShapePiece>& out) const override;

  private:
    Vec2 size_;
    float edgeRadius_;
};

class CircleCollider : public Collider {
  public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
    [[nodiscard]] float Radius() const { return radius_; }
    void SetRadius(float radius);
    void Pieces(std::vector<ShapePiece>& out) const override;

  private:
    float radius_;
};

/// A stadium: two half circles joined by a box. It is several pieces but one collider, so it
/// reports each contact once.
class CapsuleCollider : public Collider {
  public:
    enum class Direction { Vertical, Horizontal };
    explicit CapsuleCollider(Vec2 size = {0.5f, 1.0f}, Direction direction = Direction::Vertical)
        : size_(size), direction_(direction) {}
    [[nodiscard]] Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    [[nodiscard]] Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    void Pieces(std::vector<ShapePiece>& out) const override;

  private:
    Vec2 size_;
    Direction direction_;
};

/// A shape made of convex pieces of 3 to 8 points each, counter-clockwise.
class PolygonCollider : public Collider {
  public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<std::vector<Vec2>> pieces) : pieces_(std::move(pieces)) {}
    void SetPieces(std::vector<std::vector<Vec2>> pieces);
    void Pieces(std::vector<ShapePiece>& out) const override;

  private:
    std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace engine
