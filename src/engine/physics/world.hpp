#pragma once
// The simulation behind Physics, shared by the files of this folder and by nothing else: Box2D's
// world and what ties it to colliders, bodies and transforms. Each part lives in a file of its own:
// fixtures.cpp (bodies and fixtures), filters.cpp (which fixtures meet, one-way platforms and the
// seams between cells), sync.cpp (taking in moves made to transforms), step.cpp (the step and
// kinematic sweeps), contacts.cpp (contact events) and queries.cpp (overlaps, rays and casts).
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/math.hpp"

namespace engine {

class Component;
class Transform;

namespace physics_detail {

constexpr int kChunk = 16;          // cells per side of a static chunk body
constexpr float kSeamLean = 1e-3f;  // how far a normal must lean to point into a neighbour

inline b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 V(b2Vec2 v) {
    return {v.x, v.y};
}

// Exact at right angles, so that turned cells stay on the grid.
inline Vec2 Rotate(Vec2 v, float degrees) {
    return RotateExact(v, degrees);
}

// Changes whenever the transform or one of its parents moves, up to (not including) `stop`.
uint64_t PoseStamp(const Transform& t, const Transform* stop);

inline Collider* ColliderOf(const b2Fixture* f) {
    // Box2D keeps user data as an integer wide enough for a pointer.
    return reinterpret_cast<Collider*>(  // NOLINT(performance-no-int-to-ptr)
        const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

inline int64_t CellKey(int x, int y) {
    return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y);
}

inline bool Dynamic(const b2Body* b) {
    return b->GetType() == b2_dynamicBody;
}

}  // namespace physics_detail

struct Physics::World : b2ContactListener, b2ContactFilter {
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Handle<Collider> a, b;  // a has the lower registration number
        bool trigger = false;
    };
    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        Vec2 normalToA;  // sum, from b towards a
        std::vector<ContactPoint> points;
    };
    // A kinematic body moved far in one step would pass through what Box2D has not yet paired it
    // with: push the dynamic bodies in its way ahead of it and report the contact.
    struct Swept {
        Collider* mover;
        Collider* hit;
        Vec2 normal;  // from the mover towards the hit
        Vec2 point;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        PairKey key;
        Handle<Collider> a, b;
        bool trigger;
        Touch touch;
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    std::map<uint64_t, Collider*> colliders;
    std::map<uint64_t, Rigidbody*> bodies;
    std::set<uint64_t> manual;  // non-dynamic triggers and full-contact kinematic colliders
    std::map<std::pair<int, int>, b2Body*> chunks;
    std::unordered_map<int64_t, int> cells;
    std::map<PairKey, Pair> contacts;
    std::set<b2Contact*> passing, judged;  // one-way platform contacts
    uint64_t nextSeq = 1;
    std::vector<Handle<Object>> moved;       // objects whose transform changed since the last sync
    std::vector<Handle<Collider>> reshaped;  // colliders to build again
    std::vector<Swept> swept;
    bool writingBack = false;
    bool dirty = true;
    float cellSize = 1.0f;
    bool seamFiltering = true;
    double lastStepMs = 0.0;

    World() {
        world.SetAllowSleeping(false);  // resting bodies go on reporting Stay
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    // filters.cpp
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* old) override;
    bool OneWayPasses(b2Contact* contact, Collider* platform, Vec2 outward);
    bool Seam(Collider* cell, Collider* other, Vec2 outward, const b2WorldManifold& wm, int count) const;
    bool Solid(int x, int y) const { return cells.count(physics_detail::CellKey(x, y)) != 0; }

    // fixtures.cpp
    b2Body* Chunk(int cx, int cy);
    static Rigidbody* BodyOf(const Collider& c);
    void DestroyFixtures(Collider& c);
    void Build(Collider& c);
    void MarkCell(Collider& c);
    static void ApplyMass(Rigidbody& rb);
    static void Pose(Rigidbody& rb, b2Vec2& p, float& a);

    // sync.cpp
    void Sync();

    // step.cpp
    void Step(float dt);
    void Sweep(b2Body* body, Vec2 move, std::map<uint64_t, std::pair<b2Body*, Vec2>>& all);

    // contacts.cpp
    static PairKey Key(const Collider* a, const Collider* b);
    Touch& Entry(std::map<PairKey, Touch>& out, Collider* a, Collider* b, bool trigger);
    static void AddManifold(Touch& t, Collider* a, const b2WorldManifold& wm, int count);
    std::map<PairKey, Touch> Touching();
    void ManualPairs(std::map<PairKey, Touch>& out);
    static bool Collide(b2Fixture* fa, b2Fixture* fb, b2Manifold& m);
    void Deliver(std::map<PairKey, Touch> now);
    void EndContacts(Collider& c);
    static Vec2 VelocityOf(Collider* c);
    void Send(const Event& e);
    bool Live(const Event& e, Collider*& a, Collider*& b) const;
    static void Trigger(Component& r, Kind kind, Collider& other);
    static void Solid(Component& r, Kind kind, const Collision& c);
    template <class Fn>
    static void SendTo(Collider& c, Fn&& fn);

    // queries.cpp
    bool Sees(const b2Fixture* f, const QueryFilter& q) const;
    std::vector<Collider*> Overlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& q);
    static void Keep(std::map<uint64_t, RaycastHit>& best, Collider* c, RaycastHit hit);
    static std::vector<RaycastHit> Sorted(std::map<uint64_t, RaycastHit>& best);
    std::vector<RaycastHit> Ray(Vec2 origin, Vec2 direction, float distance, const QueryFilter& q);
    std::vector<RaycastHit> Cast(const b2Shape& shape, const b2Transform& xf, Vec2 direction, float distance,
                                 const QueryFilter& q);
    static b2PolygonShape Box(Vec2 center, Vec2 size, float angle, b2Transform& xf);

    // Calls fn for every fixture whose box overlaps `box`.
    template <class Fn>
    void QueryBox(const b2AABB& box, Fn&& fn) {
        struct Callback : b2QueryCallback {
            Fn* fn;
            bool ReportFixture(b2Fixture* f) override {
                (*fn)(f);
                return true;
            }
        } cb;
        cb.fn = &fn;
        world.QueryAABB(&cb, box);
    }
};

}  // namespace engine
