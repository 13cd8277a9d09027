// The step: moves and constraints go into the world, it steps, poses come back to the transforms,
// then the contacts of the step are delivered.
#include "engine/physics/world.hpp"

#include <box2d/b2_distance.h>

#include <chrono>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using namespace physics_detail;

// Sync runs first so that bodies start from their transforms' poses. After world.Step the order
// matters: swept bodies, pushed bodies, frozen axes, then the write-back. dt must be above zero,
// as moves and pushes are divided by it to give velocities.
void Physics::World::Step(float dt) {
    Sync();
    frozen.clear();
    sweeping.clear();
    std::map<uint64_t, std::pair<b2Body*, Vec2>> pushed;  // dynamic bodies in a sweep's way
    swept.clear();
    for (auto& [seq, rb] : bodies) {
        auto* body = static_cast<b2Body*>(rb->body_);
        rb->stepStartVelocity_ = V(body->GetLinearVelocity());
        rb->stepStartAngular_ = body->GetAngularVelocity();
        // A disabled body skips the resets below, so its requested move waits until a step finds
        // it enabled.
        if (!body->IsEnabled()) continue;
        if (rb->Constraints() & kFreezeRotation) body->SetAngularVelocity(0.0f);
        // Sync puts a kinematic body at its transform's new pose but leaves sweepFrom_ where the
        // last step ended, so a difference here is a move still to be swept.
        bool moving = rb->movePosition_ || rb->moveRotation_ ||
                      (rb->Type() == BodyType::Kinematic && (!(V(body->GetPosition()) == rb->sweepFrom_) ||
                                                             body->GetAngle() != rb->sweepFromAngle_));
        if (moving && rb->Type() != BodyType::Static) {
            Vec2 to = rb->movePosition_ ? *rb->movePosition_ : V(body->GetPosition());
            float angle =
                rb->moveRotation_ ? SnapRightAngle(*rb->moveRotation_) * kDegToRad : body->GetAngle();
            Vec2 from = rb->Type() == BodyType::Kinematic ? rb->sweepFrom_ : V(body->GetPosition());
            float fromAngle = rb->Type() == BodyType::Kinematic ? rb->sweepFromAngle_ : body->GetAngle();
            // Back to the start, with the velocity that covers the move in one step: 0.5 units at
            // a dt of 0.02 gives 25 units a second. Sweep casts from this pose.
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
        // Refilter only flags contacts, so the list can still be walked; Box2D asks the filter
        // again inside world.Step.
        if (!ShouldCollide(c->GetFixtureA(), c->GetFixtureB())) c->GetFixtureA()->Refilter();
    }
    auto start = std::chrono::steady_clock::now();
    world.Step(dt, 8, 3);
    lastStepMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto& [rb, to] : sweeping) {
        auto* body = static_cast<b2Body*>(rb->body_);
        if (rb->Type() == BodyType::Kinematic) {
            // Box2D caps a body's travel in one step, so the target is set outright;
            // sweepFromAngle_ already holds the target angle.
            body->SetTransform(B2(to), rb->sweepFromAngle_);
        }
        // The velocity was made up for this one move and would otherwise carry the body on in the
        // next step.
        body->SetLinearVelocity(B2(rb->stepStartVelocity_));
        body->SetAngularVelocity(rb->stepStartAngular_);
    }
    for (auto& [seq, push] : pushed) {
        b2Body* body = push.first;
        Vec2 dir = push.second.Normalized();
        float speed = push.second.Length() / dt;
        Vec2 v = V(body->GetLinearVelocity());
        float along = Dot(v, dir);
        // Tops up only the speed along the push: with 25 needed and 10 present, 15 is added, while
        // a body already at 30 is left alone. Sideways motion is kept.
        if (along < speed) body->SetLinearVelocity(B2(v + dir * (speed - along)));
    }
    // Comes after the velocity changes above, which could bring motion back on a frozen axis.
    for (auto& [rb, at] : frozen) {
        auto* body = static_cast<b2Body*>(rb->body_);
        b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
        if (rb->Constraints() & kFreezePositionX) p.x = at.x, v.x = 0;
        if (rb->Constraints() & kFreezePositionY) p.y = at.y, v.y = 0;
        body->SetTransform(p, body->GetAngle());
        body->SetLinearVelocity(v);
    }
    // The write-back's pose changes are not written down (they come from the world): they count as
    // seen, so that the next sync still looks only at what was moved since.
    const uint64_t epochBeforeWriteBack = Transform::Epoch();
    writingBack = true;
    for (auto& [seq, rb] : bodies) {
        auto* body = static_cast<b2Body*>(rb->body_);
        if (!body->IsEnabled() || rb->Type() == BodyType::Static) continue;
        Transform& t = rb->GetTransform();
        t.SetPosition(V(body->GetPosition()));
        t.SetAngle(SnapRightAngle(body->GetAngle() * kRadToDeg));
        // Stamped after both setters, so that SyncBody sees no change and does not set the body
        // from the snapped transform.
        rb->stamp_ = PoseStamp(t, nullptr);
        rb->sweepFrom_ = V(body->GetPosition());
        rb->sweepFromAngle_ = body->GetAngle();
    }
    writingBack = false;
    syncedEpoch += Transform::Epoch() - epochBeforeWriteBack;
    Touching();
    Deliver();
}

// Casts each solid fixture along the move, keeps the longest push for each collider hit, and moves
// the hit bodies at the end. The body must stand at the start of its move.
void Physics::World::Sweep(b2Body* body, Vec2 move, std::map<uint64_t, std::pair<b2Body*, Vec2>>& all) {
    // Box2D fattens its boxes by this margin, so shorter moves are left to its own pairing.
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
            // What is left of the move after the hit, plus a slop: a move of 2 that hits at 0.25
            // pushes by 1.5 and the slop.
            Vec2 push = move * (1.0f - out.lambda) + dir * b2_linearSlop;
            Collider* hit = ColliderOf(other);
            auto& entry = pushed[hit->seq_];
            if (!entry.first || push.SqrLength() > entry.second.SqrLength()) entry = {ob, push};
            swept.push_back({ColliderOf(f), hit, dir, V(out.point)});
        });
    }
    // Bodies move only after the queries, because SetTransform can change the tree that a query is
    // walking.
    for (auto& [seq, push] : pushed) {
        b2Body* ob = push.first;
        ob->SetTransform(ob->GetPosition() + B2(push.second), ob->GetAngle());
        all[seq] = push;
    }
}

}  // namespace engine
