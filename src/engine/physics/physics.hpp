#pragma once
// The physics world: bodies, colliders, contacts and queries, stepped at the fixed 1/60 s.
//
// Each step: moves made to transforms are taken into the world, the world steps, bodies write their
// pose back to their transforms, then contact events are delivered to every component of both
// objects (the collider's and its Rigidbody's), enabled or not, once per collider pair: Enter once,
// Stay on every step while touching (resting bodies included), Exit when they part.
//
// Queries see triggers (unless asked not to) and the asker's own colliders, honour the layer mask,
// and see moves made earlier in the frame. Ray and cast hits come nearest first; a ray that starts
// inside a collider hits it at distance 0; a cast of length zero is an overlap.
//
// Static box colliders that fill one grid cell (cellSize) are cells: a body sliding over a floor of
// cells glides over the seams between them instead of catching on their edges.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/math.hpp"

namespace engine {

class Collider;
class Rigidbody;

/// Which colliders a query sees. Converts from a layer mask.
struct QueryFilter {
    QueryFilter(uint32_t mask = 0xffffffffu, bool triggers = true)  // NOLINT(google-explicit-constructor)
        : layerMask(mask), includeTriggers(triggers) {}
    uint32_t layerMask;
    bool includeTriggers;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    /// Distance as a fraction of the asked length.
    float fraction = 0.0f;
    [[nodiscard]] Rigidbody* GetRigidbody() const;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics : public System {
  public:
    Physics();
    ~Physics() override;

    [[nodiscard]] Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    /// The size of a grid cell, for the seams between cells.
    float cellSize = 1.0f;
    /// Lets bodies glide over the seams between cells (off only to measure what it saves).
    bool seamFiltering = true;
    /// Time the last step took inside the world, in milliseconds.
    [[nodiscard]] double LastStepMs() const;

    /// The running engine's physics; nullptr when it has none.
    [[nodiscard]] static Physics* Current();

    // Queries on the running engine's physics. "All" versions give each collider once.
    [[nodiscard]] static Collider* OverlapPoint(Vec2 point, QueryFilter filter = {});
    [[nodiscard]] static std::vector<Collider*> OverlapPointAll(Vec2 point, QueryFilter filter = {});
    [[nodiscard]] static Collider* OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter = {});
    [[nodiscard]] static std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                              QueryFilter filter = {});
    [[nodiscard]] static Collider* OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
    [[nodiscard]] static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius,
                                                                 QueryFilter filter = {});
    [[nodiscard]] static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance,
                                            QueryFilter filter = {});
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                            QueryFilter filter = {});
    [[nodiscard]] static RaycastHit BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction,
                                            float distance, QueryFilter filter = {});
    [[nodiscard]] static std::vector<RaycastHit> BoxCastAll(Vec2 center, Vec2 size, float angle,
                                                            Vec2 direction, float distance,
                                                            QueryFilter filter = {});
    [[nodiscard]] static RaycastHit CircleCast(Vec2 center, float radius, Vec2 direction, float distance,
                                               QueryFilter filter = {});
    [[nodiscard]] static std::vector<RaycastHit> CircleCastAll(Vec2 center, float radius, Vec2 direction,
                                                               float distance, QueryFilter filter = {});

    // The same, into a list of the caller's (emptied first): a list kept from step to step makes a
    // query asked every step cost no allocation.
    static void OverlapPointAll(std::vector<Collider*>& out, Vec2 point, QueryFilter filter = {});
    static void OverlapBoxAll(std::vector<Collider*>& out, Vec2 center, Vec2 size, float angle,
                              QueryFilter filter = {});
    static void OverlapCircleAll(std::vector<Collider*>& out, Vec2 center, float radius,
                                 QueryFilter filter = {});
    static void RaycastAll(std::vector<RaycastHit>& out, Vec2 origin, Vec2 direction, float distance,
                           QueryFilter filter = {});

    void OnPhysicsStep(Engine& engine) override;

    struct World;  // the simulation behind it

  private:
    friend class Collider;
    friend class Rigidbody;
    void Add(Collider& collider);
    /// Takes it out of the world; its contacts end with Exit events unless it is being deleted.
    void Remove(Collider& collider, bool notify = true);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Refresh(Rigidbody& body, bool reshape);
    void ShapeChanged(Collider& collider);

    std::unique_ptr<World> world_;
};

}  // namespace engine
