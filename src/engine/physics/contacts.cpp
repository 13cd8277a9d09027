// Contact events: what touches after a step, compared with what touched before, delivered as
// Enter, Stay and Exit to every component of both sides, once per collider pair.
#include "engine/physics/world.hpp"

#include <algorithm>
#include <exception>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using namespace physics_detail;

Physics::World::PairKey Physics::World::Key(const Collider* a, const Collider* b) {
    return a->seq_ < b->seq_ ? PairKey{a->seq_, b->seq_} : PairKey{b->seq_, a->seq_};
}

// One fixture pair's contact, its colliders in registration order.
Physics::World::Touch& Physics::World::Add(Collider* a, Collider* b, bool trigger) {
    if (b->seq_ < a->seq_) std::swap(a, b);
    Touch& t = found.emplace_back();
    t.key = Key(a, b);
    t.order = static_cast<uint32_t>(found.size());
    t.a = a;
    t.b = b;
    t.trigger = trigger;
    t.first = static_cast<uint32_t>(foundPoints.size());
    return t;
}

// Adds the manifold of a solid contact, its normal turned to point at t.a.
void Physics::World::AddManifold(Touch& t, Collider* a, const b2WorldManifold& wm, int count) {
    Vec2 n = V(wm.normal);  // from a (fixture A) towards the other
    if (a != t.a) n = -n;
    t.normalToA += -n;
    for (int i = 0; i < count; ++i) foundPoints.push_back({V(wm.points[i]), -n, wm.separations[i]});
    t.count += static_cast<uint32_t>(count);
}

// Pairs Box2D leaves out: a trigger (or a full-contact kinematic body) against a static or
// kinematic collider.
void Physics::World::ManualPairs() {
    for (uint64_t seq : manual) {
        Collider* c = colliders.At(seq);
        if (!c) continue;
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
                b2Transform xa = fixture->GetBody()->GetTransform(), xb = other->GetBody()->GetTransform();
                if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, xa, xb)) return;
                Touch& t = Add(c, d, trigger);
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

bool Physics::World::Collide(b2Fixture* fa, b2Fixture* fb, b2Manifold& m) {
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

// What touches after the step, one entry a collider pair in key order, in `touching`.
void Physics::World::Touching() {
    found.clear();
    foundPoints.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider* a = ColliderOf(c->GetFixtureA());
        Collider* b = ColliderOf(c->GetFixtureB());
        bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        Touch& t = Add(a, b, trigger);
        if (trigger) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        AddManifold(t, a, wm, c->GetManifold()->pointCount);
    }
    ManualPairs();
    for (const Swept& sw : swept) {
        Touch& t = Add(sw.mover, sw.hit, false);
        Vec2 toA = t.a == sw.mover ? -sw.normal : sw.normal;
        t.normalToA += toA;
        foundPoints.push_back({sw.point, toA, 0.0f});
        ++t.count;
    }
    std::sort(found.begin(), found.end(), [](const Touch& x, const Touch& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    touching.clear();
    points.clear();
    for (const Touch& f : found) {
        if (touching.empty() || touching.back().key != f.key) {
            Touch& t = touching.emplace_back(f);
            t.normalToA = {};
            t.first = static_cast<uint32_t>(points.size());
            t.count = 0;
        }
        Touch& t = touching.back();
        t.trigger = t.trigger || f.trigger;
        t.normalToA += f.normalToA;
        points.insert(points.end(), foundPoints.begin() + f.first, foundPoints.begin() + f.first + f.count);
        t.count += f.count;
    }
}

// Every component of the collider's object and of its Rigidbody's object, enabled or not.
template <class Fn>
void Physics::World::SendTo(Collider& c, Fn&& fn) {
    Lender<std::vector<Handle<Component>>>::Loan list(receivers);
    list->clear();
    for (auto& comp : c.GetObject().Components()) list->emplace_back(comp.get());
    Rigidbody* rb = BodyOf(c);
    if (rb && &rb->GetObject() != &c.GetObject()) {
        for (auto& comp : rb->GetObject().Components()) list->emplace_back(comp.get());
    }
    for (auto& h : *list) {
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

void Physics::World::Trigger(Component& r, Kind kind, Collider& other) {
    if (kind == Kind::Enter) r.OnTriggerEnter(other);
    if (kind == Kind::Stay) r.OnTriggerStay(other);
    if (kind == Kind::Exit) r.OnTriggerExit(other);
}

void Physics::World::Solid(Component& r, Kind kind, const Collision& c) {
    if (kind == Kind::Enter) r.OnCollisionEnter(c);
    if (kind == Kind::Stay) r.OnCollisionStay(c);
    if (kind == Kind::Exit) r.OnCollisionExit(c);
}

Vec2 Physics::World::VelocityOf(Collider* c) {
    Rigidbody* rb = BodyOf(*c);
    return rb ? rb->stepStartVelocity_ : Vec2{};
}

bool Physics::World::InTouch(const PairKey& key) const {
    auto it = std::lower_bound(contacts.begin(), contacts.end(), key,
                               [](const Pair& p, const PairKey& k) { return p.key < k; });
    return it != contacts.end() && it->key == key;
}

// Whether both sides still exist and a handler on the first side did not end the contact.
bool Physics::World::Live(const Event& e, Collider*& a, Collider*& b) const {
    a = e.a.Get();
    b = e.b.Get();
    return a && b && (e.kind == Kind::Exit || InTouch(e.key));
}

void Physics::World::Send(const Event& e) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) return;
    if (e.trigger) {
        SendTo(*a, [&](Component& r) { Trigger(r, e.kind, *b); });
        if (Live(e, a, b)) SendTo(*b, [&](Component& r) { Trigger(r, e.kind, *a); });
        return;
    }
    // The points stay where they are until the next step; each side gets a copy in a kept
    // Collision of this level of nesting, the second side's normals turned round.
    Lender<std::pair<Collision, Collision>>::Loan both(collisions);
    Collision& ca = both->first;
    Collision& cb = both->second;
    const auto from = points.begin() + e.first, to = from + e.count;
    Vec2 n = e.normalToA.Normalized();
    ca.collider = b;
    ca.rigidbody = BodyOf(*b);
    ca.otherCollider = a;
    ca.normal = n;
    ca.contacts.assign(from, to);
    ca.relativeVelocity = VelocityOf(a) - VelocityOf(b);
    cb.collider = a;
    cb.rigidbody = BodyOf(*a);
    cb.otherCollider = b;
    cb.normal = -n;
    cb.contacts.assign(from, to);
    for (auto& p : cb.contacts) p.normal = -p.normal;
    cb.relativeVelocity = -ca.relativeVelocity;
    SendTo(*a, [&](Component& r) { Solid(r, e.kind, ca); });
    if (Live(e, a, b)) {
        cb.collider = a;
        cb.otherCollider = b;
        SendTo(*b, [&](Component& r) { Solid(r, e.kind, cb); });
    }
}

// Compares what touches now with what touched after the last step, then delivers: first the exits
// of the pairs that parted, then, pair by pair in key order, the enters and stays of those that
// touch (after an exit when a pair turned from solid to trigger or back).
void Physics::World::Deliver() {
    events.clear();
    nextContacts.clear();
    auto exit = [&](const Pair& p) { events.push_back({Kind::Exit, p.key, p.a, p.b, p.trigger, {}, 0, 0}); };
    auto now = touching.begin();
    for (const Pair& p : contacts) {
        while (now != touching.end() && now->key < p.key) ++now;
        if (now == touching.end() || now->key != p.key) exit(p);
    }
    auto old = contacts.begin();
    for (const Touch& t : touching) {
        while (old != contacts.end() && old->key < t.key) ++old;
        const bool known = old != contacts.end() && old->key == t.key;
        const bool same = known && old->trigger == t.trigger;
        if (known && !same) exit(*old);
        nextContacts.push_back(Pair{t.key, t.a, t.b, t.trigger});
        events.push_back(
            {same ? Kind::Stay : Kind::Enter, t.key, t.a, t.b, t.trigger, t.normalToA, t.first, t.count});
    }
    contacts.swap(nextContacts);
    for (const Event& e : events) {
        if (e.kind != Kind::Exit && !InTouch(e.key)) continue;  // ended by an earlier handler
        Send(e);
    }
}

// Ends every contact of the collider at once, while it still exists.
void Physics::World::EndContacts(Collider& c) {
    Lender<std::vector<Event>>::Loan ended(endings);
    ended->clear();
    std::erase_if(contacts, [&](const Pair& p) {
        if (p.key.first != c.seq_ && p.key.second != c.seq_) return false;
        ended->push_back({Kind::Exit, p.key, p.a, p.b, p.trigger, {}, 0, 0});
        return true;
    });
    for (const Event& e : *ended) Send(e);
}

}  // namespace engine
