// The physics system: the world's owner, registration of colliders and bodies, and the step.
#include "engine/physics/physics.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/world.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using namespace physics_detail;

Physics::Physics() : world_(std::make_unique<World>()) {
    // Stateless: it finds the running engine's physics, if any.
    Transform::onPoseChanged = [](Transform& t) {
        Physics* p = Current();
        // Pose changes made while writingBack is set are not recorded as moves.
        if (!p || p->world_->writingBack) return;
        World& w = *p->world_;
        ++w.recordedMoves;
        // With 100 colliders the list may reach 4197 entries; the next move empties it and sets
        // dirty, and nothing more is listed while dirty stays set.
        if (w.moved.size() > w.colliders.size() + 4096) {  // long without a step: check them all
            w.moved.clear();
            w.dirty = true;
        }
        if (!w.dirty) w.moved.emplace_back(t.GetObject());
    };
}

// Colliders and bodies can outlive the world, so their pointers into it are cleared here. Removing
// them later then returns early instead of touching freed Box2D objects.
Physics::~Physics() {
    for (auto [seq, c] : world_->colliders) {
        c->fixtures_.clear();
        c->body_ = nullptr;
        c->registered_ = false;
        c->isCell_ = false;
    }
    for (auto& [seq, rb] : world_->bodies) {
        World::CountBody(*rb, -1);
        rb->body_ = nullptr;
    }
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
    world_->colliders.Add(c.seq_, &c);
    world_->Build(c);
}

void Physics::Remove(Collider& c, bool notify) {
    if (!c.registered_) return;
    if (notify) {
        world_->EndContacts(c);
    } else {
        // The silent way out: pairs naming this collider on either side are dropped without going
        // through EndContacts.
        std::erase_if(world_->contacts, [&](const World::Pair& entry) {
            return entry.key.first == c.seq_ || entry.key.second == c.seq_;
        });
    }
    world_->DestroyFixtures(c);
    world_->colliders.Remove(c.seq_);
    c.registered_ = false;
}

// Only marks and queues the collider; its fixtures are not rebuilt in this call.
void Physics::ShapeChanged(Collider& c) {
    c.dirty_ = true;
    world_->reshaped.emplace_back(c);
}

// Starts the body from the pose and the velocities kept in the Rigidbody, then builds the
// colliders below it again. A second call does nothing, because body_ is already set.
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
    World::CountBody(rb, 1);
    // Needs body_ to be set, since Apply returns at once without it. It passes on what the
    // definition above leaves out, such as damping and gravity scale, and ends by applying the
    // mass.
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
    // Saved so that a later Add gives the new body the same motion.
    rb.velocity_ = V(body->GetLinearVelocity());
    rb.angularVelocity_ = body->GetAngularVelocity() * kRadToDeg;
    for (auto [seq, c] : world_->colliders) {
        if (c->body_ == body) {
            // Must happen before DestroyBody, which frees the body's fixtures and would leave the
            // colliders with dangling pointers. The colliders are queued to be built again without
            // this body.
            world_->DestroyFixtures(*c);
            c->dirty_ = true;
            world_->reshaped.emplace_back(*c);
        }
    }
    world_->world.DestroyBody(body);
    world_->bodies.erase(rb.seq_);
    World::CountBody(rb, -1);
    rb.body_ = nullptr;
    world_->dirty = true;
}

void Physics::Refresh(Rigidbody& rb, bool reshape) {
    auto* body = static_cast<b2Body*>(rb.body_);
    if (!body) return;
    if (body->IsEnabled() != rb.Simulated()) {
        if (!rb.Simulated()) {
            // Contacts are ended while the body is still enabled, because Box2D destroys them when
            // it is disabled.
            for (auto [seq, c] : world_->colliders) {
                if (c->body_ == body) world_->EndContacts(*c);
            }
        }
        body->SetEnabled(rb.Simulated());
    }
    if (reshape) {  // type or material: build the fixtures again
        for (auto [seq, c] : world_->colliders) {
            if (c->body_ == body) world_->Build(*c);
        }
    }
    // Comes last, since Box2D can recompute the mass when fixtures are built.
    World::ApplyMass(rb);
}

}  // namespace engine
