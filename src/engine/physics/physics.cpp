// The simulation behind Physics: bodies, fixtures, the sync with transforms, the step, contacts
// and queries. Box2D stays inside this file.
#include "engine/physics/physics.hpp"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/effector.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {

constexpr int kChunk = 16;          // cells per side of a static chunk body
constexpr float kSeamLean = 1e-3f;  // how far a normal must lean to point into a neighbour

b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 V(b2Vec2 v) {
    return {v.x, v.y};
}

// Exact at right angles, so that turned cells stay on the grid.
Vec2 Rotate(Vec2 v, float degrees) {
    return RotateExact(v, degrees);
}

// Changes whenever the transform or one of its parents moves, up to (not including) `stop`.
uint64_t PoseStamp(const Transform& t, const Transform* stop) {
    uint64_t sum = 0;
    for (const Transform* p = &t; p && p != stop; p = p->Parent())
        sum += p->Version() * 0x9E3779B97F4A7C15ull + 1;
    return sum;
}

Collider* ColliderOf(const b2Fixture* f) {
    // Box2D keeps user data as an integer wide enough for a pointer.
    return reinterpret_cast<Collider*>(  // NOLINT(performance-no-int-to-ptr)
        const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Twice the signed area; a piece with none cannot be a polygon.
float Area2(const b2Vec2* p, int n) {
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) sum += b2Cross(p[i], p[(i + 1) % n]);
    return sum;
}

int64_t CellKey(int x, int y) {
    return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y);
}

bool Dynamic(const b2Body* b) {
    return b->GetType() == b2_dynamicBody;
}

}  // namespace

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

    // ---- filters and the contact listener

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        return a != b && Layers::Collide(a->GetObject().layer, b->GetObject().layer);
    }

    void EndContact(b2Contact* contact) override {
        passing.erase(contact);
        judged.erase(contact);
    }

    void PreSolve(b2Contact* contact, const b2Manifold* /*old*/) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        Vec2 n = V(wm.normal);  // from a towards b
        int count = contact->GetManifold()->pointCount;
        if (OneWayPasses(contact, a, n) || OneWayPasses(contact, b, -n) || Seam(a, b, n, wm, count) ||
            Seam(b, a, -n, wm, count)) {
            contact->SetEnabled(false);
        }
    }

    // A one-way platform lets through a body that first meets it from outside its arc.
    bool OneWayPasses(b2Contact* contact, Collider* platform, Vec2 outward) {
        if (!platform->UsedByEffector()) return false;
        auto* effector = platform->GetObject().Get<PlatformEffector>();
        if (!effector || !effector->oneWay) return false;
        if (passing.count(contact)) return true;
        if (judged.count(contact)) return false;
        Vec2 up = Rotate({0, 1}, platform->GetTransform().Angle() + effector->rotationalOffset);
        float limit = std::cos(effector->surfaceArc * 0.5f * kDegToRad);
        bool through = Dot(outward, up) <= limit + 1e-4f;
        (through ? passing : judged).insert(contact);
        return through;
    }

    // A contact on a cell whose normal leans into a solid neighbour, at the side it shares with
    // that neighbour, is a seam, not a surface. All of its points must be such.
    bool Seam(Collider* cell, Collider* other, Vec2 outward, const b2WorldManifold& wm, int count) const {
        if (!seamFiltering || !cell->isCell_ || other->isCell_ || count == 0) return false;
        const float lo[2] = {static_cast<float>(cell->cellX_) * cellSize,
                             static_cast<float>(cell->cellY_) * cellSize};
        const float tol = 0.05f * cellSize;
        const float n[2] = {outward.x, outward.y};
        for (int i = 0; i < count; ++i) {
            const float p[2] = {wm.points[i].x, wm.points[i].y};
            bool seam = false;
            for (int axis = 0; axis < 2 && !seam; ++axis) {
                int dx = axis == 0 ? 1 : 0, dy = axis == 1 ? 1 : 0;
                if (n[axis] < -kSeamLean && std::fabs(p[axis] - lo[axis]) < tol) {
                    seam = Solid(cell->cellX_ - dx, cell->cellY_ - dy);
                } else if (n[axis] > kSeamLean && std::fabs(p[axis] - lo[axis] - cellSize) < tol) {
                    seam = Solid(cell->cellX_ + dx, cell->cellY_ + dy);
                }
            }
            if (!seam) return false;
        }
        return true;
    }
    bool Solid(int x, int y) const { return cells.count(CellKey(x, y)) != 0; }

    // ---- bodies and fixtures

    b2Body* Chunk(int cx, int cy) {
        auto& body = chunks[{cx, cy}];
        if (!body) {
            b2BodyDef def;
            def.position.Set(static_cast<float>(cx * kChunk) * cellSize,
                             static_cast<float>(cy * kChunk) * cellSize);
            body = world.CreateBody(&def);
        }
        return body;
    }

    static Rigidbody* BodyOf(const Collider& c) {
        for (Object* o = &c.GetObject(); o; o = o->Parent()) {
            if (auto* rb = o->Get<Rigidbody>(); rb && rb->body_) return rb;
        }
        return nullptr;
    }

    void DestroyFixtures(Collider& c) {
        if (c.isCell_) {
            auto it = cells.find(CellKey(c.cellX_, c.cellY_));
            if (it != cells.end() && --it->second == 0) cells.erase(it);
            c.isCell_ = false;
        }
        for (void* f : c.fixtures_) {
            auto* fixture = static_cast<b2Fixture*>(f);
            fixture->GetBody()->DestroyFixture(fixture);
        }
        c.fixtures_.clear();
        c.body_ = nullptr;
        manual.erase(c.seq_);
    }

    void Build(Collider& c) {
        DestroyFixtures(c);
        c.dirty_ = false;
        const Transform& t = c.GetTransform();
        Rigidbody* rb = BodyOf(c);
        c.attached_ = rb;
        b2Body* body = nullptr;
        Vec2 origin;
        float baseAngle = 0.0f;
        if (rb) {
            body = static_cast<b2Body*>(rb->body_);
            origin = rb->GetTransform().Position();
            baseAngle = rb->GetTransform().Angle();
            c.stamp_ = PoseStamp(t, &rb->GetTransform());
        } else {
            Vec2 p = t.Position();
            int cx = static_cast<int>(std::floor(p.x / (kChunk * cellSize)));
            int cy = static_cast<int>(std::floor(p.y / (kChunk * cellSize)));
            body = Chunk(cx, cy);
            origin = V(body->GetPosition());
            c.stamp_ = PoseStamp(t, nullptr);
        }
        auto local = [&](Vec2 p) { return Rotate(t.TransformPoint(p) - origin, -baseAngle); };
        Vec2 scale = t.LossyScale();
        float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
        PhysicsMaterial m = c.Material();
        b2FixtureDef def;
        def.friction = m.friction;
        def.restitution = m.bounciness;
        def.density = c.IsTrigger() ? 0.0f : 1.0f;
        def.isSensor = c.IsTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        for (const ShapePiece& piece : c.Pieces()) {
            if (piece.points.empty()) {
                b2CircleShape circle;
                circle.m_p = B2(local(piece.center));
                circle.m_radius = std::max(piece.radius * radiusScale, 0.001f);
                def.shape = &circle;
                c.fixtures_.push_back(body->CreateFixture(&def));
                continue;
            }
            b2Vec2 pts[b2_maxPolygonVertices];
            int n = std::min<int>(static_cast<int>(piece.points.size()), b2_maxPolygonVertices);
            for (int i = 0; i < n; ++i) pts[i] = B2(local(piece.points[static_cast<size_t>(i)]));
            b2PolygonShape polygon;
            if (n < 3 || std::fabs(Area2(pts, n)) < 1e-6f) continue;
            polygon.Set(pts, n);
            polygon.m_radius = piece.radius * radiusScale;
            def.shape = &polygon;
            c.fixtures_.push_back(body->CreateFixture(&def));
        }
        c.body_ = body;
        if (rb) {
            ApplyMass(*rb);
        } else {
            MarkCell(c);
        }
        bool fullKinematic = rb && rb->Type() == BodyType::Kinematic && rb->FullKinematicContacts();
        if (!Dynamic(body) && (c.IsTrigger() || fullKinematic)) manual.insert(c.seq_);
    }

    // A static solid box that fills exactly one grid cell.
    void MarkCell(Collider& c) {
        auto* box = dynamic_cast<BoxCollider*>(&c);
        if (!box || c.IsTrigger() || c.UsedByEffector() || box->EdgeRadius() != 0.0f ||
            c.fixtures_.size() != 1)
            return;
        auto* shape = static_cast<b2PolygonShape*>(static_cast<b2Fixture*>(c.fixtures_[0])->GetShape());
        b2Vec2 lo = shape->m_vertices[0], hi = lo;
        for (int i = 1; i < shape->m_count; ++i) {
            lo = b2Min(lo, shape->m_vertices[i]);
            hi = b2Max(hi, shape->m_vertices[i]);
        }
        Vec2 o = V(static_cast<b2Body*>(c.body_)->GetPosition());
        Vec2 min = o + V(lo), size = V(hi - lo);
        const float eps = 1e-3f * cellSize;
        if (std::fabs(size.x - cellSize) > eps || std::fabs(size.y - cellSize) > eps) return;
        float fx = min.x / cellSize, fy = min.y / cellSize;
        if (std::fabs(fx - std::round(fx)) > 1e-3f || std::fabs(fy - std::round(fy)) > 1e-3f) return;
        c.isCell_ = true;
        c.cellX_ = static_cast<int>(std::round(fx));
        c.cellY_ = static_cast<int>(std::round(fy));
        ++cells[CellKey(c.cellX_, c.cellY_)];
    }

    static void ApplyMass(Rigidbody& rb) {
        auto* body = static_cast<b2Body*>(rb.body_);
        if (!Dynamic(body)) return;
        body->ResetMassData();
        b2MassData data;
        body->GetMassData(&data);
        float mass = std::max(rb.Mass(), 1e-4f);
        if (data.mass > 0.0f) {
            data.I *= mass / data.mass;
        } else {
            data.center.SetZero();
            data.I = mass * 0.1f;
        }
        data.mass = mass;
        body->SetMassData(&data);
    }

    static void Pose(Rigidbody& rb, b2Vec2& p, float& a) {
        p = B2(rb.GetTransform().Position());
        a = SnapRightAngle(rb.GetTransform().Angle()) * kDegToRad;
    }

    // ---- taking in moves made to transforms

    void Sync() {
        if (!dirty && moved.empty() && reshaped.empty()) return;
        std::set<uint64_t> rescaled;
        for (auto& [seq, rb] : bodies) {
            uint64_t stamp = PoseStamp(rb->GetTransform(), nullptr);
            if (stamp == rb->stamp_) continue;
            rb->stamp_ = stamp;
            auto* body = static_cast<b2Body*>(rb->body_);
            b2Vec2 p;
            float a;
            Pose(*rb, p, a);
            body->SetTransform(p, a);
            Vec2 scale = rb->GetTransform().LossyScale();
            if (!(scale == rb->scale_)) {
                rb->scale_ = scale;
                rescaled.insert(seq);
            }
            if (rb->Type() != BodyType::Kinematic) {
                rb->sweepFrom_ = V(p);
                rb->sweepFromAngle_ = a;
            }
        }
        std::vector<Collider*> candidates;
        for (auto& h : reshaped) {
            if (Collider* c = h.Get()) candidates.push_back(c);
        }
        if (dirty) {
            for (auto& [seq, c] : colliders) candidates.push_back(c);
        } else {
            std::set<const Object*> seen;
            for (auto& h : moved) {
                Object* o = h.Get();
                if (o && seen.insert(o).second) o->CollectInChildren(candidates);
            }
        }
        moved.clear();
        reshaped.clear();
        dirty = false;
        for (Collider* c : candidates) {
            if (!c->registered_) continue;
            Rigidbody* rb = c->attached_;
            bool stale =
                c->dirty_ || (rb ? (rescaled.count(rb->seq_) || c->body_ != rb->body_ ||
                                    PoseStamp(c->GetTransform(), &rb->GetTransform()) != c->stamp_)
                                 : (!c->body_ || PoseStamp(c->GetTransform(), nullptr) != c->stamp_));
            if (stale) Build(*c);
        }
    }

    // ---- the step

    void Step(float dt) {
        Sync();
        std::vector<std::pair<Rigidbody*, Vec2>> frozen, sweeping;
        std::map<uint64_t, std::pair<b2Body*, Vec2>> pushed;  // dynamic bodies in a sweep's way
        swept.clear();
        for (auto& [seq, rb] : bodies) {
            auto* body = static_cast<b2Body*>(rb->body_);
            rb->stepStartVelocity_ = V(body->GetLinearVelocity());
            rb->stepStartAngular_ = body->GetAngularVelocity();
            if (!body->IsEnabled()) continue;
            if (rb->Constraints() & kFreezeRotation) body->SetAngularVelocity(0.0f);
            bool moving =
                rb->movePosition_ || rb->moveRotation_ ||
                (rb->Type() == BodyType::Kinematic &&
                 (!(V(body->GetPosition()) == rb->sweepFrom_) || body->GetAngle() != rb->sweepFromAngle_));
            if (moving && rb->Type() != BodyType::Static) {
                Vec2 to = rb->movePosition_ ? *rb->movePosition_ : V(body->GetPosition());
                float angle =
                    rb->moveRotation_ ? SnapRightAngle(*rb->moveRotation_) * kDegToRad : body->GetAngle();
                Vec2 from = rb->Type() == BodyType::Kinematic ? rb->sweepFrom_ : V(body->GetPosition());
                float fromAngle = rb->Type() == BodyType::Kinematic ? rb->sweepFromAngle_ : body->GetAngle();
                body->SetTransform(B2(from), fromAngle);
                body->SetLinearVelocity(B2((to - from) / dt));
                body->SetAngularVelocity((angle - fromAngle) / dt);
                rb->sweepFrom_ = to;
                rb->sweepFromAngle_ = angle;
                sweeping.emplace_back(rb, to);
                if (rb->Type() == BodyType::Kinematic) Sweep(body, to - from, pushed);
            }
            rb->movePosition_.reset();
            rb->moveRotation_.reset();
            if (rb->Constraints() & (kFreezePositionX | kFreezePositionY)) {
                frozen.emplace_back(rb, V(body->GetPosition()));
                b2Vec2 v = body->GetLinearVelocity();
                if (rb->Constraints() & kFreezePositionX) v.x = 0;
                if (rb->Constraints() & kFreezePositionY) v.y = 0;
                body->SetLinearVelocity(v);
            }
        }
        // Layers may have changed since two colliders met.
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!ShouldCollide(c->GetFixtureA(), c->GetFixtureB())) c->GetFixtureA()->Refilter();
        }
        auto start = std::chrono::steady_clock::now();
        world.Step(dt, 8, 3);
        lastStepMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (auto& [rb, to] : sweeping) {
            auto* body = static_cast<b2Body*>(rb->body_);
            if (rb->Type() == BodyType::Kinematic) {
                body->SetTransform(B2(to), rb->sweepFromAngle_);
            }
            body->SetLinearVelocity(B2(rb->stepStartVelocity_));
            body->SetAngularVelocity(rb->stepStartAngular_);
        }
        for (auto& [seq, push] : pushed) {
            b2Body* body = push.first;
            Vec2 dir = push.second.Normalized();
            float speed = push.second.Length() / dt;
            Vec2 v = V(body->GetLinearVelocity());
            float along = Dot(v, dir);
            if (along < speed) body->SetLinearVelocity(B2(v + dir * (speed - along)));
        }
        for (auto& [rb, at] : frozen) {
            auto* body = static_cast<b2Body*>(rb->body_);
            b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
            if (rb->Constraints() & kFreezePositionX) p.x = at.x, v.x = 0;
            if (rb->Constraints() & kFreezePositionY) p.y = at.y, v.y = 0;
            body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
        writingBack = true;
        for (auto& [seq, rb] : bodies) {
            auto* body = static_cast<b2Body*>(rb->body_);
            if (!body->IsEnabled() || rb->Type() == BodyType::Static) continue;
            Transform& t = rb->GetTransform();
            t.SetPosition(V(body->GetPosition()));
            t.SetAngle(SnapRightAngle(body->GetAngle() * kRadToDeg));
            rb->stamp_ = PoseStamp(t, nullptr);
            rb->sweepFrom_ = V(body->GetPosition());
            rb->sweepFromAngle_ = body->GetAngle();
        }
        writingBack = false;
        Deliver(Touching());
    }

    // A kinematic body moved far in one step would pass through what Box2D has not yet paired it
    // with: push the dynamic bodies in its way ahead of it and report the contact.
    struct Swept {
        Collider* mover;
        Collider* hit;
        Vec2 normal;  // from the mover towards the hit
        Vec2 point;
    };
    std::vector<Swept> swept;

    void Sweep(b2Body* body, Vec2 move, std::map<uint64_t, std::pair<b2Body*, Vec2>>& all) {
        if (move.Length() <= b2_aabbExtension) return;
        std::map<uint64_t, std::pair<b2Body*, Vec2>> pushed;
        Vec2 dir = move.Normalized();
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            b2Transform from = body->GetTransform();
            b2AABB a, b;
            f->GetShape()->ComputeAABB(&a, from, 0);
            b = a;
            b.lowerBound += B2(move);
            b.upperBound += B2(move);
            a.Combine(b);
            QueryBox(a, [&](b2Fixture* other) {
                b2Body* ob = other->GetBody();
                if (!Dynamic(ob) || other->IsSensor() || !ob->IsEnabled() || !ShouldCollide(f, other)) return;
                b2ShapeCastInput in;
                in.proxyA.Set(other->GetShape(), 0);
                in.proxyB.Set(f->GetShape(), 0);
                in.transformA = ob->GetTransform();
                in.transformB = from;
                in.translationB = B2(move);
                b2ShapeCastOutput out;
                if (!b2ShapeCast(&out, &in) || out.lambda >= 1.0f || out.lambda <= 0.0f) return;
                Vec2 push = move * (1.0f - out.lambda) + dir * b2_linearSlop;
                Collider* hit = ColliderOf(other);
                auto& entry = pushed[hit->seq_];
                if (!entry.first || push.SqrLength() > entry.second.SqrLength()) entry = {ob, push};
                swept.push_back({ColliderOf(f), hit, dir, V(out.point)});
            });
        }
        for (auto& [seq, push] : pushed) {
            b2Body* ob = push.first;
            ob->SetTransform(ob->GetPosition() + B2(push.second), ob->GetAngle());
            all[seq] = push;
        }
    }

    // ---- contacts

    static PairKey Key(const Collider* a, const Collider* b) {
        return a->seq_ < b->seq_ ? PairKey{a->seq_, b->seq_} : PairKey{b->seq_, a->seq_};
    }

    Touch& Entry(std::map<PairKey, Touch>& out, Collider* a, Collider* b, bool trigger) {
        if (b->seq_ < a->seq_) std::swap(a, b);
        Touch& t = out[Key(a, b)];
        t.a = a;
        t.b = b;
        t.trigger = t.trigger || trigger;
        return t;
    }

    // Adds the manifold of a solid contact, its normal turned to point at t.a.
    static void AddManifold(Touch& t, Collider* a, const b2WorldManifold& wm, int count) {
        Vec2 n = V(wm.normal);  // from a (fixture A) towards the other
        if (a != t.a) n = -n;
        t.normalToA += -n;
        for (int i = 0; i < count; ++i) t.points.push_back({V(wm.points[i]), -n, wm.separations[i]});
    }

    std::map<PairKey, Touch> Touching() {
        std::map<PairKey, Touch> out;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching() || !c->IsEnabled()) continue;
            Collider* a = ColliderOf(c->GetFixtureA());
            Collider* b = ColliderOf(c->GetFixtureB());
            bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
            Touch& t = Entry(out, a, b, trigger);
            if (trigger) continue;
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            AddManifold(t, a, wm, c->GetManifold()->pointCount);
        }
        ManualPairs(out);
        for (const Swept& sw : swept) {
            Touch& t = Entry(out, sw.mover, sw.hit, false);
            Vec2 toA = t.a == sw.mover ? -sw.normal : sw.normal;
            t.normalToA += toA;
            t.points.push_back({sw.point, toA, 0.0f});
        }
        return out;
    }

    // Pairs Box2D leaves out: a trigger (or a full-contact kinematic body) against a static or
    // kinematic collider.
    void ManualPairs(std::map<PairKey, Touch>& out) {
        for (uint64_t seq : manual) {
            Collider* c = colliders.at(seq);
            for (void* f : c->fixtures_) {
                auto* fixture = static_cast<b2Fixture*>(f);
                if (!fixture->GetBody()->IsEnabled()) continue;
                b2AABB box = fixture->GetAABB(0);
                QueryBox(box, [&](b2Fixture* other) {
                    Collider* d = ColliderOf(other);
                    if (d == c || Dynamic(other->GetBody()) || !ShouldCollide(fixture, other)) return;
                    if (manual.count(d->seq_) && d->seq_ < c->seq_) return;  // the other side does it
                    bool trigger = c->IsTrigger() || d->IsTrigger();
                    if (fixture->GetBody()->GetType() == b2_staticBody &&
                        other->GetBody()->GetType() == b2_staticBody) {
                        const b2AABB& ob = other->GetAABB(0);
                        float depthX = std::min(box.upperBound.x, ob.upperBound.x) -
                                       std::max(box.lowerBound.x, ob.lowerBound.x);
                        float depthY = std::min(box.upperBound.y, ob.upperBound.y) -
                                       std::max(box.lowerBound.y, ob.lowerBound.y);
                        if (depthX <= b2_linearSlop || depthY <= b2_linearSlop) return;
                    }
                    b2Transform xa = fixture->GetBody()->GetTransform(),
                                xb = other->GetBody()->GetTransform();
                    if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, xa, xb)) return;
                    Touch& t = Entry(out, c, d, trigger);
                    if (trigger) return;
                    b2Manifold m;
                    if (!Collide(fixture, other, m)) return;
                    b2WorldManifold wm;
                    wm.Initialize(&m, xa, fixture->GetShape()->m_radius, xb, other->GetShape()->m_radius);
                    AddManifold(t, c, wm, m.pointCount);
                });
            }
        }
    }

    static bool Collide(b2Fixture* fa, b2Fixture* fb, b2Manifold& m) {
        const b2Shape* a = fa->GetShape();
        const b2Shape* b = fb->GetShape();
        b2Transform xa = fa->GetBody()->GetTransform(), xb = fb->GetBody()->GetTransform();
        m.pointCount = 0;
        auto circle = [](const b2Shape* s) { return static_cast<const b2CircleShape*>(s); };
        auto polygon = [](const b2Shape* s) { return static_cast<const b2PolygonShape*>(s); };
        if (a->GetType() == b2Shape::e_circle && b->GetType() == b2Shape::e_circle) {
            b2CollideCircles(&m, circle(a), xa, circle(b), xb);
        } else if (a->GetType() == b2Shape::e_polygon && b->GetType() == b2Shape::e_circle) {
            b2CollidePolygonAndCircle(&m, polygon(a), xa, circle(b), xb);
        } else if (a->GetType() == b2Shape::e_polygon && b->GetType() == b2Shape::e_polygon) {
            b2CollidePolygons(&m, polygon(a), xa, polygon(b), xb);
        } else {
            return false;
        }
        return m.pointCount > 0;
    }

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

    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        PairKey key;
        Handle<Collider> a, b;
        bool trigger;
        Touch touch;
    };

    void Deliver(std::map<PairKey, Touch> now) {
        std::vector<Event> events;
        for (auto& [key, pair] : contacts) {
            if (!now.count(key)) events.push_back({Kind::Exit, key, pair.a, pair.b, pair.trigger, {}});
        }
        std::map<PairKey, Pair> next;
        for (auto& [key, t] : now) {
            auto old = contacts.find(key);
            bool same = old != contacts.end() && old->second.trigger == t.trigger;
            if (old != contacts.end() && !same) {
                events.push_back({Kind::Exit, key, old->second.a, old->second.b, old->second.trigger, {}});
            }
            next[key] = Pair{t.a, t.b, t.trigger};
            events.push_back({same ? Kind::Stay : Kind::Enter, key, t.a, t.b, t.trigger, std::move(t)});
        }
        contacts = std::move(next);
        for (Event& e : events) {
            if (e.kind != Kind::Exit && !contacts.count(e.key)) continue;  // ended by an earlier handler
            Send(e);
        }
    }

    // Ends every contact of the collider at once, while it still exists.
    void EndContacts(Collider& c) {
        std::vector<Event> events;
        for (auto it = contacts.begin(); it != contacts.end();) {
            if (it->first.first == c.seq_ || it->first.second == c.seq_) {
                events.push_back({Kind::Exit, it->first, it->second.a, it->second.b, it->second.trigger, {}});
                it = contacts.erase(it);
            } else {
                ++it;
            }
        }
        for (Event& e : events) Send(e);
    }

    static Vec2 VelocityOf(Collider* c) {
        Rigidbody* rb = BodyOf(*c);
        return rb ? rb->stepStartVelocity_ : Vec2{};
    }

    void Send(const Event& e) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) return;
        if (e.trigger) {
            SendTo(*a, [&](Component& r) { Trigger(r, e.kind, *b); });
            if (Live(e, a, b)) SendTo(*b, [&](Component& r) { Trigger(r, e.kind, *a); });
            return;
        }
        Collision ca{b, BodyOf(*b), a, {}, {}, {}};
        Vec2 n = e.touch.normalToA.Normalized();
        ca.normal = n;
        ca.contacts = e.touch.points;
        ca.relativeVelocity = VelocityOf(a) - VelocityOf(b);
        Collision cb{a, BodyOf(*a), b, -n, e.touch.points, -ca.relativeVelocity};
        for (auto& p : cb.contacts) p.normal = -p.normal;
        SendTo(*a, [&](Component& r) { Solid(r, e.kind, ca); });
        if (Live(e, a, b)) {
            cb.collider = a;
            cb.otherCollider = b;
            SendTo(*b, [&](Component& r) { Solid(r, e.kind, cb); });
        }
    }

    // Whether both sides still exist and a handler on the first side did not end the contact.
    bool Live(const Event& e, Collider*& a, Collider*& b) const {
        a = e.a.Get();
        b = e.b.Get();
        return a && b && (e.kind == Kind::Exit || contacts.count(e.key));
    }

    static void Trigger(Component& r, Kind kind, Collider& other) {
        if (kind == Kind::Enter) r.OnTriggerEnter(other);
        if (kind == Kind::Stay) r.OnTriggerStay(other);
        if (kind == Kind::Exit) r.OnTriggerExit(other);
    }
    static void Solid(Component& r, Kind kind, const Collision& c) {
        if (kind == Kind::Enter) r.OnCollisionEnter(c);
        if (kind == Kind::Stay) r.OnCollisionStay(c);
        if (kind == Kind::Exit) r.OnCollisionExit(c);
    }

    // Every component of the collider's object and of its Rigidbody's object, enabled or not.
    template <class Fn>
    static void SendTo(Collider& c, Fn&& fn) {
        std::vector<Handle<Component>> receivers;
        for (auto& comp : c.GetObject().Components()) receivers.emplace_back(comp.get());
        Rigidbody* rb = BodyOf(c);
        if (rb && &rb->GetObject() != &c.GetObject()) {
            for (auto& comp : rb->GetObject().Components()) receivers.emplace_back(comp.get());
        }
        for (auto& h : receivers) {
            Component* r = h.Get();
            if (!r) continue;
            Engine::Current().EnsureStarted(*r);
            try {
                if ((r = h.Get())) fn(*r);
            } catch (const std::exception& ex) {
                log::Error("contact handler failed: {}", ex.what());
            } catch (...) {
                log::Error("contact handler failed");
            }
        }
    }

    // ---- queries

    bool Sees(const b2Fixture* f, const QueryFilter& q) const {
        const Collider* c = ColliderOf(f);
        return f->GetBody()->IsEnabled() && ((q.layerMask >> c->GetObject().layer) & 1u) &&
               (q.includeTriggers || !c->IsTrigger());
    }

    std::vector<Collider*> Overlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& q) {
        Sync();
        b2AABB box;
        shape.ComputeAABB(&box, xf, 0);
        std::map<uint64_t, Collider*> found;
        QueryBox(box, [&](b2Fixture* f) {
            Collider* c = ColliderOf(f);
            if (found.count(c->seq_) || !Sees(f, q)) return;
            if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
                found[c->seq_] = c;
        });
        std::vector<Collider*> out;
        out.reserve(found.size());
        for (auto& [seq, c] : found) out.push_back(c);
        return out;
    }

    static void Keep(std::map<uint64_t, RaycastHit>& best, Collider* c, RaycastHit hit) {
        auto it = best.find(c->seq_);
        if (it == best.end() || hit.distance < it->second.distance) best[c->seq_] = hit;
    }

    static std::vector<RaycastHit> Sorted(std::map<uint64_t, RaycastHit>& best) {
        std::vector<RaycastHit> out;
        out.reserve(best.size());
        for (auto& [seq, hit] : best) out.push_back(hit);
        std::stable_sort(out.begin(), out.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return out;
    }

    std::vector<RaycastHit> Ray(Vec2 origin, Vec2 direction, float distance, const QueryFilter& q) {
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

    std::vector<RaycastHit> Cast(const b2Shape& shape, const b2Transform& xf, Vec2 direction, float distance,
                                 const QueryFilter& q) {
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
    static b2PolygonShape Box(Vec2 center, Vec2 size, float angle, b2Transform& xf) {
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
};

// ---- the system

Physics::Physics() : world_(std::make_unique<World>()) {
    // Stateless: it finds the running engine's physics, if any.
    Transform::onPoseChanged = [](Transform& t) {
        Physics* p = Current();
        if (!p || p->world_->writingBack) return;
        World& w = *p->world_;
        if (w.moved.size() > w.colliders.size() + 4096) {  // long without a step: check them all
            w.moved.clear();
            w.dirty = true;
        }
        if (!w.dirty) w.moved.emplace_back(t.GetObject());
    };
}

Physics::~Physics() {
    for (auto& [seq, c] : world_->colliders) {
        c->fixtures_.clear();
        c->body_ = nullptr;
        c->registered_ = false;
        c->isCell_ = false;
    }
    for (auto& [seq, rb] : world_->bodies) rb->body_ = nullptr;
}

Physics* Physics::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<Physics>() : nullptr;
}

Vec2 Physics::Gravity() const {
    return V(world_->world.GetGravity());
}
void Physics::SetGravity(Vec2 gravity) {
    world_->world.SetGravity(B2(gravity));
}
double Physics::LastStepMs() const {
    return world_->lastStepMs;
}

void Physics::OnPhysicsStep(Engine& /*engine*/) {
    world_->cellSize = cellSize;
    world_->seamFiltering = seamFiltering;
    world_->Step(Time::kStep);
}

void Physics::Add(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.seq_ = world_->nextSeq++;
    c.dirty_ = true;
    world_->colliders[c.seq_] = &c;
    world_->Build(c);
}

void Physics::Remove(Collider& c, bool notify) {
    if (!c.registered_) return;
    if (notify) {
        world_->EndContacts(c);
    } else {
        std::erase_if(world_->contacts, [&](const auto& entry) {
            return entry.first.first == c.seq_ || entry.first.second == c.seq_;
        });
    }
    world_->DestroyFixtures(c);
    world_->colliders.erase(c.seq_);
    c.registered_ = false;
}

void Physics::ShapeChanged(Collider& c) {
    c.dirty_ = true;
    world_->reshaped.emplace_back(c);
}

void Physics::Add(Rigidbody& rb) {
    if (rb.body_) return;
    b2BodyDef def;
    def.type = rb.Type() == BodyType::Dynamic
                   ? b2_dynamicBody
                   : (rb.Type() == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody);
    world_->Pose(rb, def.position, def.angle);
    def.linearVelocity = B2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDegToRad;
    def.enabled = rb.Simulated();
    auto* body = world_->world.CreateBody(&def);
    rb.body_ = body;
    rb.seq_ = world_->nextSeq++;
    rb.stamp_ = PoseStamp(rb.GetTransform(), nullptr);
    rb.scale_ = rb.GetTransform().LossyScale();
    rb.sweepFrom_ = V(def.position);
    rb.sweepFromAngle_ = def.angle;
    world_->bodies[rb.seq_] = &rb;
    rb.Apply();
    std::vector<Collider*> mine;
    rb.GetObject().CollectInChildren(mine);
    for (Collider* c : mine) {
        if (c->registered_) world_->Build(*c);
    }
}

void Physics::Remove(Rigidbody& rb) {
    auto* body = static_cast<b2Body*>(rb.body_);
    if (!body) return;
    rb.velocity_ = V(body->GetLinearVelocity());
    rb.angularVelocity_ = body->GetAngularVelocity() * kRadToDeg;
    for (auto& [seq, c] : world_->colliders) {
        if (c->body_ == body) {
            world_->DestroyFixtures(*c);
            c->dirty_ = true;
            world_->reshaped.emplace_back(*c);
        }
    }
    world_->world.DestroyBody(body);
    world_->bodies.erase(rb.seq_);
    rb.body_ = nullptr;
    world_->dirty = true;
}

void Physics::Refresh(Rigidbody& rb, bool reshape) {
    auto* body = static_cast<b2Body*>(rb.body_);
    if (!body) return;
    if (body->IsEnabled() != rb.Simulated()) {
        if (!rb.Simulated()) {
            for (auto& [seq, c] : world_->colliders) {
                if (c->body_ == body) world_->EndContacts(*c);
            }
        }
        body->SetEnabled(rb.Simulated());
    }
    if (reshape) {  // type or material: build the fixtures again
        for (auto& [seq, c] : world_->colliders) {
            if (c->body_ == body) world_->Build(*c);
        }
    }
    World::ApplyMass(rb);
}

// ---- queries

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
