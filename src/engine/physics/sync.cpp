// Taking in moves made to transforms since the last step or query.
#include "engine/physics/world.hpp"

#include <algorithm>
#include <set>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using namespace physics_detail;

// Changes whenever the transform or one of its parents moves, up to (not including) `stop`.
uint64_t physics_detail::PoseStamp(const Transform& t, const Transform* stop) {
    uint64_t sum = 0;
    for (const Transform* p = &t; p && p != stop; p = p->Parent())
        sum += p->Version() * 0x9E3779B97F4A7C15ull + 1;
    return sum;
}

// Each moved object once, in the order of its first move, into `syncObjects`.
void Physics::World::UniqueMoved() {
    syncSeen.clear();
    for (size_t i = 0; i < moved.size(); ++i) {
        if (const Object* o = moved[i].Get()) syncSeen.emplace_back(o, i);
    }
    std::sort(syncSeen.begin(), syncSeen.end());
    syncFirst.assign(moved.size(), 0);
    for (size_t i = 0; i < syncSeen.size(); ++i) {
        if (i == 0 || syncSeen[i].first != syncSeen[i - 1].first) syncFirst[syncSeen[i].second] = 1;
    }
    syncObjects.clear();
    for (size_t i = 0; i < moved.size(); ++i) {
        if (syncFirst[i]) syncObjects.push_back(moved[i].Get());
    }
}

void Physics::World::SyncBody(Rigidbody& rb, std::set<uint64_t>& rescaled) {
    uint64_t stamp = PoseStamp(rb.GetTransform(), nullptr);
    if (stamp == rb.stamp_) return;
    rb.stamp_ = stamp;
    auto* body = static_cast<b2Body*>(rb.body_);
    b2Vec2 p;
    float a;
    Pose(rb, p, a);
    body->SetTransform(p, a);
    Vec2 scale = rb.GetTransform().LossyScale();
    if (!(scale == rb.scale_)) {
        rb.scale_ = scale;
        rescaled.insert(rb.seq_);
    }
    if (rb.Type() != BodyType::Kinematic) {
        rb.sweepFrom_ = V(p);
        rb.sweepFromAngle_ = a;
    }
}

void Physics::World::Sync() {
    if (!dirty && moved.empty() && reshaped.empty()) return;
    std::set<uint64_t> rescaled;
    if (!dirty) UniqueMoved();
    // When every pose change since the last sync was written down, only the bodies on and under
    // the moved objects can have moved; otherwise (changes made while another engine ran, say)
    // every body is looked at.
    if (!dirty && Transform::Epoch() - syncedEpoch == recordedMoves) {
        for (const Object* o : syncObjects) {
            syncBodies.clear();
            o->CollectInChildren(syncBodies);
            for (Rigidbody* rb : syncBodies) {
                if (rb->body_) SyncBody(*rb, rescaled);
            }
        }
    } else {
        for (auto& [seq, rb] : bodies) SyncBody(*rb, rescaled);
    }
    std::vector<Collider*>& candidates = syncCandidates;
    candidates.clear();
    for (auto& h : reshaped) {
        if (Collider* c = h.Get()) candidates.push_back(c);
    }
    if (dirty) {
        for (auto [seq, c] : colliders) candidates.push_back(c);
    } else {
        for (const Object* o : syncObjects) o->CollectInChildren(candidates);
    }
    moved.clear();
    reshaped.clear();
    dirty = false;
    syncedEpoch = Transform::Epoch();
    recordedMoves = 0;
    for (Collider* c : candidates) {
        if (!c->registered_) continue;
        Rigidbody* rb = c->attached_;
        bool stale = c->dirty_ || (rb ? (rescaled.count(rb->seq_) || c->body_ != rb->body_ ||
                                         PoseStamp(c->GetTransform(), &rb->GetTransform()) != c->stamp_)
                                      : (!c->body_ || PoseStamp(c->GetTransform(), nullptr) != c->stamp_));
        if (stale) Build(*c);
    }
}

}  // namespace engine
