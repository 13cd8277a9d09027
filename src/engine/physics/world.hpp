#pragma once
// The simulation behind Physics, shared by the files of this folder and by nothing else: Box2D's
// world and what ties it to colliders, bodies and transforms. Each part lives in a file of its own:
// fixtures.cpp (bodies and fixtures), filters.cpp (which fixtures meet, one-way platforms and the
// seams between cells), sync.cpp (taking in moves made to transforms), step.cpp (the step and
// kinematic sweeps), contacts.cpp (contact events) and queries.cpp (overlaps, rays and casts).
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/collider.hpp"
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

// The registered colliders in registration order, which is the order of their numbers: a
// registration appends, a removal leaves a gap that a later registration closes up. Walked by
// index, so a handler that registers or removes colliders during a walk cannot leave it dangling.
class ColliderList {
  public:
    struct Entry {
        uint64_t seq;
        Collider* collider;
    };
    class Iterator {
      public:
        Iterator(const ColliderList* list, size_t i) : list_(list), i_(i) { Skip(); }
        std::pair<uint64_t, Collider*> operator*() const {
            const Entry& e = list_->entries_[i_];
            return {e.seq, e.collider};
        }
        Iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        // Runs to the list's current end, so that colliders registered during a walk are walked too.
        bool operator!=(const Iterator& /*end*/) const { return i_ < list_->entries_.size(); }

      private:
        void Skip() {
            while (i_ < list_->entries_.size() && !list_->entries_[i_].collider) ++i_;
        }
        const ColliderList* list_;
        size_t i_;
    };

    // Numbers only grow, so the list stays sorted.
    void Add(uint64_t seq, Collider* c) {
        if (gaps_ > 1024 && gaps_ > entries_.size() / 2) {
            std::erase_if(entries_, [](const Entry& e) { return e.collider == nullptr; });
            gaps_ = 0;
        }
        entries_.push_back({seq, c});
    }
    void Remove(uint64_t seq) {
        auto it = Find(seq);
        if (it == entries_.end() || !it->collider) return;
        it->collider = nullptr;
        ++gaps_;
    }
    [[nodiscard]] Collider* At(uint64_t seq) const {
        auto it = Find(seq);
        return it == entries_.end() ? nullptr : it->collider;
    }
    [[nodiscard]] size_t size() const { return entries_.size() - gaps_; }
    [[nodiscard]] Iterator begin() const { return {this, 0}; }
    [[nodiscard]] Iterator end() const { return {this, entries_.size()}; }

  private:
    [[nodiscard]] std::vector<Entry>::const_iterator Find(uint64_t seq) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), seq,
                                   [](const Entry& e, uint64_t s) { return e.seq < s; });
        return it != entries_.end() && it->seq == seq ? it : entries_.end();
    }
    [[nodiscard]] std::vector<Entry>::iterator Find(uint64_t seq) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), seq,
                                   [](const Entry& e, uint64_t s) { return e.seq < s; });
        return it != entries_.end() && it->seq == seq ? it : entries_.end();
    }
    std::vector<Entry> entries_;
    size_t gaps_ = 0;
};

}  // namespace physics_detail

struct Physics::World : b2ContactListener, b2ContactFilter {
    using PairKey = std::pair<uint64_t, uint64_t>;
    // A pair in touch after the last step; the list is kept sorted by key.
    struct Pair {
        PairKey key;
        Handle<Collider> a, b;  // a has the lower registration number
        bool trigger = false;
    };
    // One collider pair touching now: the sum of its fixtures' contacts. Its points are
    // `points[first, first + count)` of the list they were gathered in.
    struct Touch {
        PairKey key;
        uint32_t order = 0;  // keeps the fixtures' contacts of a pair in the order they were found
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        Vec2 normalToA;  // sum, from b towards a
        uint32_t first = 0, count = 0;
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
        Vec2 normalToA;
        uint32_t first = 0, count = 0;  // in `points`
    };

    // Lists lent out one a level of nesting: a contact handler may end contacts (which delivers
    // their exits at once, inside the delivery that called it), and each level needs lists of its
    // own. Each list has a fixed address, however deep the nesting goes, and keeps its capacity.
    template <class T>
    class Lender {
      public:
        class Loan {
          public:
            explicit Loan(Lender& lender) : lender_(lender), item_(lender.Take()) {}
            ~Loan() { --lender_.depth_; }
            Loan(const Loan&) = delete;
            Loan& operator=(const Loan&) = delete;
            T& operator*() const { return item_; }
            T* operator->() const { return &item_; }

          private:
            Lender& lender_;
            T& item_;
        };

      private:
        T& Take() {
            if (depth_ == items_.size()) items_.push_back(std::make_unique<T>());
            return *items_[depth_++];
        }
        std::vector<std::unique_ptr<T>> items_;
        size_t depth_ = 0;
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    physics_detail::ColliderList colliders;
    std::map<uint64_t, Rigidbody*> bodies;
    // The objects that hold a Rigidbody with a body, in any world: a collider looks for its body
    // only on those of its object and parents, not through every component of each.
    static inline std::unordered_map<const Object*, int> bodyObjects;
    static void CountBody(const Rigidbody& rb, int change);
    std::set<uint64_t> manual;  // non-dynamic triggers and full-contact kinematic colliders
    std::map<std::pair<int, int>, b2Body*> chunks;
    std::unordered_map<int64_t, int> cells;
    std::vector<Pair> contacts, nextContacts;  // sorted by key
    std::set<b2Contact*> passing, judged;      // one-way platform contacts
    uint64_t nextSeq = 1;
    std::vector<Handle<Object>> moved;       // objects whose transform changed since the last sync
    std::vector<Handle<Collider>> reshaped;  // colliders to build again
    std::vector<Swept> swept;
    // The step's contacts, kept from step to step for their capacity: as found (one a fixture
    // pair), then merged into one a collider pair with its points side by side.
    std::vector<Touch> found, touching;
    std::vector<ContactPoint> foundPoints, points;
    std::vector<Event> events;
    Lender<std::vector<Event>> endings;
    Lender<std::vector<Handle<Component>>> receivers;
    Lender<std::pair<Collision, Collision>> collisions;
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
    void DestroyFixtures(Collider& c, bool keepManual = false);
    std::vector<ShapePiece> pieces;  // kept for its capacity
    void Build(Collider& c);
    void MarkCell(Collider& c);
    static void ApplyMass(Rigidbody& rb);
    static void Pose(Rigidbody& rb, b2Vec2& p, float& a);

    // sync.cpp
    std::vector<Collider*> syncCandidates;                   // kept for their capacity
    std::vector<std::pair<const Object*, size_t>> syncSeen;  // the moved objects, to take each once
    std::vector<char> syncFirst;
    std::vector<const Object*> syncObjects;
    std::vector<Rigidbody*> syncBodies;
    uint64_t syncedEpoch = 0;    // the transforms' epoch at the last sync or write-back
    uint64_t recordedMoves = 0;  // pose changes written down since then
    void UniqueMoved();
    void SyncBody(Rigidbody& rb, std::set<uint64_t>& rescaled);
    void Sync();

    // step.cpp
    std::vector<std::pair<Rigidbody*, Vec2>> frozen, sweeping;  // kept for their capacity
    void Step(float dt);
    void Sweep(b2Body* body, Vec2 move, std::map<uint64_t, std::pair<b2Body*, Vec2>>& all);

    // contacts.cpp
    static PairKey Key(const Collider* a, const Collider* b);
    Touch& Add(Collider* a, Collider* b, bool trigger);
    void AddManifold(Touch& t, Collider* a, const b2WorldManifold& wm, int count);
    void Touching();
    void ManualPairs();
    static bool Collide(b2Fixture* fa, b2Fixture* fb, b2Manifold& m);
    void Deliver();
    [[nodiscard]] bool InTouch(const PairKey& key) const;
    void EndContacts(Collider& c);
    static Vec2 VelocityOf(Collider* c);
    void Send(const Event& e);
    bool Live(const Event& e, Collider*& a, Collider*& b) const;
    static void Trigger(Component& r, Kind kind, Collider& other);
    static void Solid(Component& r, Kind kind, const Collision& c);
    template <class Fn>
    void SendTo(Collider& c, Fn&& fn);

    // queries.cpp
    struct Ranked {
        RaycastHit hit;
        uint32_t order;  // found first wins among hits at the same distance
    };
    std::vector<Collider*> inside;  // what a ray or cast starts in
    std::vector<Ranked> ranked;     // a ray's or cast's hits as found
    std::vector<Collider*> answer;  // behind the queries that give one collider or hit
    std::vector<RaycastHit> hitAnswer;
    bool Sees(const b2Fixture* f, const QueryFilter& q) const;
    void Overlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& q,
                 std::vector<Collider*>& out);
    void Keep(const RaycastHit& hit);
    static bool BySeq(const Collider* a, const Collider* b);
    void Rank(std::vector<RaycastHit>& out);
    void Ray(Vec2 origin, Vec2 direction, float distance, const QueryFilter& q, std::vector<RaycastHit>& out);
    void Cast(const b2Shape& shape, const b2Transform& xf, Vec2 direction, float distance,
              const QueryFilter& q, std::vector<RaycastHit>& out);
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
