// Contact events: what touches after a step, compared with what touched before, delivered as
// Enter, Stay and Exit to every component of both sides, once per collider pair.
#include "engine/physics/world.hpp"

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

Physics::World::Touch& Physics::World::Entry(std::map<PairKey, Touch>& out, Collider* a, Collider* b,
                                             bool trigger) {
    if (b->seq_ < a->seq_) std::swap(a, b);
    Touch& t = out[Key(a, b)];
    t.a = a;
    t.b = b;
    t.trigger = t.trigger || trigger;
    return t;
}

// Adds the manifold of a solid contact, its normal turned to point at t.a.
void Physics::World::AddManifold(Touch& t, Collider* a, const b2WorldManifold& wm, int count) {
    Vec2 n = V(wm.normal);  // from a (fixture A) towards the other
    if (a != t.a) n = -n;
    t.normalToA += -n;
    for (int i = 0; i < count; ++i) t.points.push_back({V(wm.points[i]), -n, wm.separations[i]});
}

// Pairs Box2D leaves out: a trigger (or a full-contact kinematic body) against a static or
// kinematic collider.
void Physics::World::ManualPairs(std::map<PairKey, Touch>& out) {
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
                b2Transform xa = fixture->GetBody()->GetTransform(), xb = other->GetBody()->GetTransform();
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

std::map<Physics::World::PairKey, Physics::World::Touch> Physics::World::Touching() {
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

// Every component of the collider's object and of its Rigidbody's object, enabled or not.
template <class Fn>
void Physics::World::SendTo(Collider& c, Fn&& fn) {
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

// Whether both sides still exist and a handler on the first side did not end the contact.
bool Physics::World::Live(const Event& e, Collider*& a, Collider*& b) const {
    a = e.a.Get();
    b = e.b.Get();
    return a && b && (e.kind == Kind::Exit || contacts.count(e.key));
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

void Physics::World::Deliver(std::map<PairKey, Touch> now) {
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
void Physics::World::EndContacts(Collider& c) {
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

}  // namespace engine
