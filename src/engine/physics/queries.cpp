// Queries: overlaps, rays and casts, each collider once, hits nearest first.
#include "engine/physics/world.hpp"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using namespace physics_detail;

bool Physics::World::Sees(const b2Fixture* f, const QueryFilter& q) const {
    const Collider* c = ColliderOf(f);
    return f->GetBody()->IsEnabled() && ((q.layerMask >> c->GetObject().layer) & 1u) &&
           (q.includeTriggers || !c->IsTrigger());
}

std::vector<Collider*> Physics::World::Overlap(const b2Shape& shape, const b2Transform& xf,
                                               const QueryFilter& q) {
    Sync();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::map<uint64_t, Collider*> found;
    QueryBox(box, [&](b2Fixture* f) {
        Collider* c = ColliderOf(f);
        if (found.count(c->seq_) || !Sees(f, q)) return;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) found[c->seq_] = c;
    });
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (auto& [seq, c] : found) out.push_back(c);
    return out;
}

void Physics::World::Keep(std::map<uint64_t, RaycastHit>& best, Collider* c, RaycastHit hit) {
    auto it = best.find(c->seq_);
    if (it == best.end() || hit.distance < it->second.distance) best[c->seq_] = hit;
}

std::vector<RaycastHit> Physics::World::Sorted(std::map<uint64_t, RaycastHit>& best) {
    std::vector<RaycastHit> out;
    out.reserve(best.size());
    for (auto& [seq, hit] : best) out.push_back(hit);
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<RaycastHit> Physics::World::Ray(Vec2 origin, Vec2 direction, float distance,
                                            const QueryFilter& q) {
    Vec2 dir = direction.Normalized();
    if (!std::isfinite(distance)) distance = 1e5f;
    b2CircleShape point;
    point.m_radius = 0.0f;
    b2Transform at(B2(origin), b2Rot(0.0f));
    std::map<uint64_t, RaycastHit> best;
    for (Collider* c : Overlap(point, at, q)) best[c->seq_] = {c, origin, -dir, 0.0f, 0.0f};
    if (distance <= 0.0f || dir.SqrLength() == 0.0f) return Sorted(best);
    struct Callback : b2RayCastCallback {
        World* w;
        const QueryFilter* q;
        std::map<uint64_t, RaycastHit>* best;
        float length;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            if (!w->Sees(f, *q)) return -1.0f;
            Collider* c = ColliderOf(f);
            Keep(*best, c, RaycastHit{c, V(p), V(n), fraction * length, fraction});
            return 1.0f;
        }
    } cb;
    cb.w = this;
    cb.q = &q;
    cb.best = &best;
    cb.length = distance;
    world.RayCast(&cb, B2(origin), B2(origin + dir * distance));
    return Sorted(best);
}

std::vector<RaycastHit> Physics::World::Cast(const b2Shape& shape, const b2Transform& xf, Vec2 direction,
                                             float distance, const QueryFilter& q) {
    Vec2 dir = direction.Normalized();
    if (!std::isfinite(distance)) distance = 1e5f;
    std::map<uint64_t, RaycastHit> best;
    for (Collider* c : Overlap(shape, xf, q)) best[c->seq_] = {c, V(xf.p), -dir, 0.0f, 0.0f};
    if (distance <= 0.0f || dir.SqrLength() == 0.0f) return Sorted(best);
    b2Vec2 travel = B2(dir * distance);
    b2AABB a, b;
    shape.ComputeAABB(&a, xf, 0);
    b = a;
    b.lowerBound += travel;
    b.upperBound += travel;
    a.Combine(b);
    QueryBox(a, [&](b2Fixture* f) {
        Collider* c = ColliderOf(f);
        if (best.count(c->seq_) && best[c->seq_].distance == 0.0f) return;
        if (!Sees(f, q)) return;
        b2ShapeCastInput in;
        in.proxyA.Set(f->GetShape(), 0);
        in.proxyB.Set(&shape, 0);
        in.transformA = f->GetBody()->GetTransform();
        in.transformB = xf;
        in.translationB = travel;
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &in) || out.lambda > 1.0f) return;
        Vec2 n = V(out.normal);
        if (Dot(n, dir) > 0.0f) n = -n;
        Keep(best, c, RaycastHit{c, V(out.point), n, out.lambda * distance, out.lambda});
    });
    return Sorted(best);
}

// A box, with right-angle turns folded into its extents so that it stays exact.
b2PolygonShape Physics::World::Box(Vec2 center, Vec2 size, float angle, b2Transform& xf) {
    float a = SnapRightAngle(angle);
    float quarters = a / 90.0f;
    Vec2 h = size * 0.5f;
    b2PolygonShape box;
    xf.Set(B2(center), 0.0f);
    if (quarters == std::round(quarters)) {
        if (static_cast<int>(std::fabs(quarters)) % 2 == 1) std::swap(h.x, h.y);
        box.SetAsBox(h.x, h.y);
    } else {
        box.SetAsBox(h.x, h.y, b2Vec2(0, 0), angle * kDegToRad);
    }
    return box;
}

namespace {
template <class T>
T First(std::vector<T> all) {
    return all.empty() ? T{} : all.front();
}
b2CircleShape Circle(float radius) {
    b2CircleShape c;
    c.m_radius = radius;
    return c;
}
}  // namespace

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, QueryFilter filter) {
    Physics* p = Current();
    if (!p) return {};
    b2CircleShape dot = Circle(0.0f);
    return p->world_->Overlap(dot, b2Transform(B2(point), b2Rot(0.0f)), filter);
}
Collider* Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
    return First(OverlapPointAll(point, filter));
}

std::vector<Collider*> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
    Physics* p = Current();
    if (!p) return {};
    b2Transform xf;
    b2PolygonShape box = World::Box(center, size, angle, xf);
    return p->world_->Overlap(box, xf, filter);
}
Collider* Physics::OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
    return First(OverlapBoxAll(center, size, angle, filter));
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, QueryFilter filter) {
    Physics* p = Current();
    if (!p) return {};
    b2CircleShape circle = Circle(radius);
    return p->world_->Overlap(circle, b2Transform(B2(center), b2Rot(0.0f)), filter);
}
Collider* Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    return First(OverlapCircleAll(center, radius, filter));
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    Physics* p = Current();
    if (!p) return {};
    return p->world_->Ray(origin, direction, distance, filter);
}
RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    return First(RaycastAll(origin, direction, distance, filter));
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec2 center, Vec2 size, float angle, Vec2 direction,
                                            float distance, QueryFilter filter) {
    Physics* p = Current();
    if (!p) return {};
    b2Transform xf;
    b2PolygonShape box = World::Box(center, size, angle, xf);
    return p->world_->Cast(box, xf, direction, distance, filter);
}
RaycastHit Physics::BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                            QueryFilter filter) {
    return First(BoxCastAll(center, size, angle, direction, distance, filter));
}

std::vector<RaycastHit> Physics::CircleCastAll(Vec2 center, float radius, Vec2 direction, float distance,
                                               QueryFilter filter) {
    Physics* p = Current();
    if (!p) return {};
    b2CircleShape circle = Circle(radius);
    return p->world_->Cast(circle, b2Transform(B2(center), b2Rot(0.0f)), direction, distance, filter);
}
RaycastHit Physics::CircleCast(Vec2 center, float radius, Vec2 direction, float distance,
                               QueryFilter filter) {
    return First(CircleCastAll(center, radius, direction, distance, filter));
}

// ---- collider queries that need the world

bool Collider::OverlapPoint(Vec2 world) const {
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
    p->world_->Sync();
    if (fixtures_.empty()) return {};
    b2AABB box = static_cast<b2Fixture*>(fixtures_[0])->GetAABB(0);
    for (void* f : fixtures_) box.Combine(static_cast<b2Fixture*>(f)->GetAABB(0));
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Physics::World::BodyOf(*this);
}

}  // namespace engine
