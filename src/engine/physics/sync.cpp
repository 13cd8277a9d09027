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

void Physics::World::Sync() {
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
    std::vector<Collider*>& candidates = syncCandidates;
    candidates.clear();
    for (auto& h : reshaped) {
        if (Collider* c = h.Get()) candidates.push_back(c);
    }
    if (dirty) {
        for (auto& [seq, c] : colliders) candidates.push_back(c);
    } else {
        // Each moved object once, in the order of its first move.
        syncSeen.clear();
        for (size_t i = 0; i < moved.size(); ++i) {
            if (const Object* o = moved[i].Get()) syncSeen.emplace_back(o, i);
        }
        std::sort(syncSeen.begin(), syncSeen.end());
        syncFirst.assign(moved.size(), 0);
        for (size_t i = 0; i < syncSeen.size(); ++i) {
            if (i == 0 || syncSeen[i].first != syncSeen[i - 1].first) syncFirst[syncSeen[i].second] = 1;
        }
        for (size_t i = 0; i < moved.size(); ++i) {
            if (syncFirst[i]) moved[i].Get()->CollectInChildren(candidates);
        }
    }
    moved.clear();
    reshaped.clear();
    dirty = false;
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
