// Queries: overlaps, rays and casts, each collider once, hits nearest first. They fill lists kept
// by the world or given by the caller, so that a query made every step allocates nothing.
#include "engine/physics/world.hpp"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using namespace physics_detail;

// Orders by registration number rather than by address, so results come in a repeatable order.
// Overlap sorts with it, and Cast searches with the same order.
bool Physics::World::BySeq(const Collider* a, const Collider* b) {
    return a->seq_ < b->seq_;
}

// Bit i of the mask admits layer i: a mask of 5 sees layers 0 and 2 only. Fixtures of disabled
// bodies are skipped whatever the filter says. The shift needs a layer from 0 to 31.
bool Physics::World::Sees(const b2Fixture* f, const QueryFilter& q) const {
    const Collider* c = ColliderOf(f);
    return f->GetBody()->IsEnabled() && ((q.layerMask >> c->GetObject().layer) & 1u) &&
           (q.includeTriggers || !c->IsTrigger());
}

// The colliders whose fixtures overlap the shape, each once, in registration order.
void Physics::World::Overlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& q,
                             std::vector<Collider*>& out) {
    // Must precede the search, so that moves made since the last step count.
    Sync();
    out.clear();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    // The box only narrows the candidates; the exact shape test below decides.
    QueryBox(box, [&](b2Fixture* f) {
        if (!Sees(f, q)) return;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
            out.push_back(ColliderOf(f));
    });
    // A collider with several fixtures can be listed several times. Sorting puts its copies side
    // by side, which unique needs to drop them.
    std::sort(out.begin(), out.end(), BySeq);
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// The arrival number breaks ties in Rank, since std::sort does not keep equal elements in order.
void Physics::World::Keep(const RaycastHit& hit) {
    ranked.push_back({hit, static_cast<uint32_t>(ranked.size())});
}

// One hit a collider, its nearest (the first found among equals), then nearest first; colliders
// at the same distance in registration order.
void Physics::World::Rank(std::vector<RaycastHit>& out) {
    // Say collider 5 was hit at distances 3 and 2, and collider 7 at 1. This sort gives 5 at 2, 5
    // at 3, 7 at 1; the loop keeps the first of each collider; the last sort puts 7 before 5.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
        if (x.hit.collider != y.hit.collider) return x.hit.collider->seq_ < y.hit.collider->seq_;
        if (x.hit.distance != y.hit.distance) return x.hit.distance < y.hit.distance;
        return x.order < y.order;
    });
    out.clear();
    for (const Ranked& r : ranked) {
        if (out.empty() || out.back().collider != r.hit.collider) out.push_back(r.hit);
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->seq_ < y.collider->seq_;
    });
}

void Physics::World::Ray(Vec2 origin, Vec2 direction, float distance, const QueryFilter& q,
                         std::vector<RaycastHit>& out) {
    Vec2 dir = direction.Normalized();
    // An infinite or NaN length becomes 100000 units, so that the end point stays finite.
    // Fractions are then measured against that length.
    if (!std::isfinite(distance)) distance = 1e5f;
    b2CircleShape point;
    point.m_radius = 0.0f;
    b2Transform at(B2(origin), b2Rot(0.0f));
    ranked.clear();
    // Box2D reports no hit for a shape the ray starts inside, so those colliders are found by
    // overlapping a point of zero radius at the origin. They are kept at distance 0 with a normal
    // facing back along the ray. Should the ray also hit one of them further on, Rank keeps the
    // hit at 0.
    Overlap(point, at, q, inside);
    for (Collider* c : inside) Keep({c, origin, -dir, 0.0f, 0.0f});
    // With no length or no direction there is no segment to cast, and the overlaps at the origin
    // are the whole answer.
    if (distance <= 0.0f || dir.SqrLength() == 0.0f) return Rank(out);
    struct Callback : b2RayCastCallback {
        World* w;
        const QueryFilter* q;
        float length;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            // Returning -1 tells Box2D to ignore this fixture and go on.
            if (!w->Sees(f, *q)) return -1.0f;
            Collider* c = ColliderOf(f);
            w->Keep(RaycastHit{c, V(p), V(n), fraction * length, fraction});
            // Returning 1 leaves the ray at full length, so farther fixtures are reported too.
            // Returning the fraction would clip it and lose hits that RaycastAll needs.
            return 1.0f;
        }
    } cb;
    cb.w = this;
    cb.q = &q;
    cb.length = distance;
    world.RayCast(&cb, B2(origin), B2(origin + dir * distance));
    Rank(out);
}

void Physics::World::Cast(const b2Shape& shape, const b2Transform& xf, Vec2 direction, float distance,
                          const QueryFilter& q, std::vector<RaycastHit>& out) {
    Vec2 dir = direction.Normalized();
    if (!std::isfinite(distance)) distance = 1e5f;
    ranked.clear();
    Overlap(shape, xf, q, inside);
    // These have no contact point from a sweep, so the shape's starting position stands in for it.
    for (Collider* c : inside) Keep({c, V(xf.p), -dir, 0.0f, 0.0f});
    if (distance <= 0.0f || dir.SqrLength() == 0.0f) return Rank(out);
    b2Vec2 travel = B2(dir * distance);
    b2AABB a, b;
    shape.ComputeAABB(&a, xf, 0);
    // The start and end boxes joined cover the whole straight path: a box from x 0 to 1 travelling
    // 3 searches x 0 to 4.
    b = a;
    b.lowerBound += travel;
    b.upperBound += travel;
    a.Combine(b);
    QueryBox(a, [&](b2Fixture* f) {
        Collider* c = ColliderOf(f);
        // The search works because Overlap left the list sorted by BySeq. These colliders already
        // have a hit at distance 0.
        if (std::binary_search(inside.begin(), inside.end(), c, BySeq)) return;  // overlapping already
        if (!Sees(f, q)) return;
        b2ShapeCastInput in;
        // The fixture stands still as A while the asked shape moves as B, so lambda is the part of
        // the travel covered before they touch. A lambda of 0.25 over a distance of 8 gives a hit
        // at 2.
        in.proxyA.Set(f->GetShape(), 0);
        in.proxyB.Set(&shape, 0);
        in.transformA = f->GetBody()->GetTransform();
        in.transformB = xf;
        in.translationB = travel;
        b2ShapeCastOutput cast;
        if (!b2ShapeCast(&cast, &in) || cast.lambda > 1.0f) return;
        Vec2 n = V(cast.normal);
        // Turns the normal against the direction of travel, whichever way the solver reported it.
        if (Dot(n, dir) > 0.0f) n = -n;
        Keep(RaycastHit{c, V(cast.point), n, cast.lambda * distance, cast.lambda});
    });
    Rank(out);
}

// A box, with right-angle turns folded into its extents so that it stays exact.
b2PolygonShape Physics::World::Box(Vec2 center, Vec2 size, float angle, b2Transform& xf) {
    float a = SnapRightAngle(angle);
    float quarters = a / 90.0f;
    Vec2 h = size * 0.5f;
    b2PolygonShape box;
    xf.Set(B2(center), 0.0f);
    if (quarters == std::round(quarters)) {
        // A 4 by 2 box at 90 degrees has half extents 2 and 1, swapped to 1 and 2; at 180 the
        // count is even and they stay. Without fabs, -90 would give a remainder of -1 and miss the
        // swap.
        if (static_cast<int>(std::fabs(quarters)) % 2 == 1) std::swap(h.x, h.y);
        box.SetAsBox(h.x, h.y);
    } else {
        // The turn goes into the vertices around the local origin, so xf carries only the centre.
        box.SetAsBox(h.x, h.y, b2Vec2(0, 0), angle * kDegToRad);
    }
    return box;
}

namespace {

// The circle sits at its local origin; callers place it through the transform.
b2CircleShape Circle(float radius) {
    b2CircleShape c;
    c.m_radius = radius;
    return c;
}

// An empty list gives a null collider, or a hit that converts to false.
template <class T>
T First(const std::vector<T>& all) {
    return all.empty() ? T{} : all.front();
}

}  // namespace

void Physics::OverlapPointAll(std::vector<Collider*>& out, Vec2 point, QueryFilter filter) {
    // Emptied before the check, so that without physics the caller gets an empty list and not an
    // earlier answer.
    out.clear();
    Physics* p = Current();
    if (!p) return;
    b2CircleShape dot = Circle(0.0f);
    p->world_->Overlap(dot, b2Transform(B2(point), b2Rot(0.0f)), filter, out);
}
std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, QueryFilter filter) {
    std::vector<Collider*> out;
    OverlapPointAll(out, point, filter);
    return out;
}
// Borrows the world's list to save an allocation. With several matches the earliest registered
// collider wins.
Collider* Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
    Physics* p = Current();
    if (!p) return nullptr;
    OverlapPointAll(p->world_->answer, point, filter);
    return First(p->world_->answer);
}

void Physics::OverlapBoxAll(std::vector<Collider*>& out, Vec2 center, Vec2 size, float angle,
                            QueryFilter filter) {
    out.clear();
    Physics* p = Current();
    if (!p) return;
    b2Transform xf;
    // Box also fills xf, so it has to run before xf is used.
    b2PolygonShape box = World::Box(center, size, angle, xf);
    p->world_->Overlap(box, xf, filter, out);
}
std::vector<Collider*> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
    std::vector<Collider*> out;
    OverlapBoxAll(out, center, size, angle, filter);
    return out;
}
// Returns the earliest registered match, not the one nearest the centre.
Collider* Physics::OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
    Physics* p = Current();
    if (!p) return nullptr;
    OverlapBoxAll(p->world_->answer, center, size, angle, filter);
    return First(p->world_->answer);
}

void Physics::OverlapCircleAll(std::vector<Collider*>& out, Vec2 center, float radius, QueryFilter filter) {
    out.clear();
    Physics* p = Current();
    if (!p) return;
    b2CircleShape circle = Circle(radius);
    p->world_->Overlap(circle, b2Transform(B2(center), b2Rot(0.0f)), filter, out);
}
std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, QueryFilter filter) {
    std::vector<Collider*> out;
    OverlapCircleAll(out, center, radius, filter);
    return out;
}
Collider* Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    Physics* p = Current();
    if (!p) return nullptr;
    OverlapCircleAll(p->world_->answer, center, radius, filter);
    return First(p->world_->answer);
}

void Physics::RaycastAll(std::vector<RaycastHit>& out, Vec2 origin, Vec2 direction, float distance,
                         QueryFilter filter) {
    out.clear();
    Physics* p = Current();
    if (!p) return;
    p->world_->Ray(origin, direction, distance, filter, out);
}
std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    std::vector<RaycastHit> out;
    RaycastAll(out, origin, direction, distance, filter);
    return out;
}
// Gathers every hit and takes the first, which Rank has made the nearest. The hits go through the
// world's own list, which the next single ray or cast overwrites.
RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    Physics* p = Current();
    if (!p) return {};
    RaycastAll(p->world_->hitAnswer, origin, direction, distance, filter);
    return First(p->world_->hitAnswer);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec2 center, Vec2 size, float angle, Vec2 direction,
                                            float distance, QueryFilter filter) {
    std::vector<RaycastHit> out;
    Physics* p = Current();
    if (!p) return out;
    b2Transform xf;
    b2PolygonShape box = World::Box(center, size, angle, xf);
    p->world_->Cast(box, xf, direction, distance, filter, out);
    return out;
}
RaycastHit Physics::BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                            QueryFilter filter) {
    Physics* p = Current();
    if (!p) return {};
    b2Transform xf;
    b2PolygonShape box = World::Box(center, size, angle, xf);
    // The shape is built with its turn already applied, so the cast only translates it; nothing
    // rotates on the way.
    p->world_->Cast(box, xf, direction, distance, filter, p->world_->hitAnswer);
    return First(p->world_->hitAnswer);
}

std::vector<RaycastHit> Physics::CircleCastAll(Vec2 center, float radius, Vec2 direction, float distance,
                                               QueryFilter filter) {
    std::vector<RaycastHit> out;
    Physics* p = Current();
    if (!p) return out;
    b2CircleShape circle = Circle(radius);
    p->world_->Cast(circle, b2Transform(B2(center), b2Rot(0.0f)), direction, distance, filter, out);
    return out;
}
RaycastHit Physics::CircleCast(Vec2 center, float radius, Vec2 direction, float distance,
                               QueryFilter filter) {
    Physics* p = Current();
    if (!p) return {};
    b2CircleShape circle = Circle(radius);
    // Uses the same shared list as Raycast and BoxCast; the hit is returned by value, so later
    // queries do not change it.
    p->world_->Cast(circle, b2Transform(B2(center), b2Rot(0.0f)), direction, distance, filter,
                    p->world_->hitAnswer);
    return First(p->world_->hitAnswer);
}

// ---- collider queries that need the world

bool Collider::OverlapPoint(Vec2 world) const {
    // Tests this collider's own fixtures directly, with no layer, trigger or enabled-body filter.
    // An unregistered collider contains no point.
    Physics* p = Physics::Current();
    if (!p || !registered_) return false;
    p->world_->Sync();
    b2CircleShape dot = Circle(0.0f);
    b2Transform at(B2(world), b2Rot(0.0f));
    for (void* f : fixtures_) {
        auto* fixture = static_cast<b2Fixture*>(f);
        if (b2TestOverlap(&dot, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform()))
            return true;
    }
    return false;
}

Rect Collider::Bounds() const {
    Physics* p = Physics::Current();
    if (!p || !registered_) return {};
    // Runs before fixtures_ is read, so that the boxes reflect earlier moves.
    p->world_->Sync();
    if (fixtures_.empty()) return {};
    b2AABB box = static_cast<b2Fixture*>(fixtures_[0])->GetAABB(0);
    for (void* f : fixtures_) box.Combine(static_cast<b2Fixture*>(f)->GetAABB(0));
    // Turns two corners into a corner and a size: (1, 2) to (4, 3) becomes 1, 2, 3, 1.
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Physics::World::BodyOf(*this);
}

}  // namespace engine
