// The robot's probes of the world around it: ground, slope, ceiling, walls and the room above its
// head. They see the tuning's ground layers, and no triggers.
#include <cmath>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/player_controller.hpp"

namespace game {

namespace {

// Probes asked every step answer into this kept list; each loop over it asks nothing else.
std::vector<engine::Collider*>& ProbeHits() {
    static std::vector<engine::Collider*> hits;
    return hits;
}

}  // namespace

using engine::Physics;
using engine::QueryFilter;
using engine::Vec2;

Vec2 PlayerController::SpriteSize(const engine::Handle<engine::SpriteRenderer>& part) const {
    engine::SpriteRenderer* r = part.Get();
    return r ? r->size.Scaled(r->GetTransform().LossyScale()) : Vec2{};
}

Vec2 PlayerController::PartPosition(const engine::Handle<engine::SpriteRenderer>& part) const {
    engine::SpriteRenderer* r = part.Get();
    return r ? r->GetTransform().Position() : GetTransform().Position();
}

engine::Collider* PlayerController::OverlapSolid(Vec2 center, Vec2 size) const {
    return Physics::OverlapBox(center, size, 0.0f, QueryFilter(_params->groundLayer, false));
}

bool PlayerController::IsGrounded() const {
    return OverlapSolid(GetTransform().Position() - Vec2{0.0f, 0.05f}, {0.25f, 0.1f}) != nullptr;
}

bool PlayerController::IsGrounded(engine::Collider*& ground) const {
    ground = OverlapSolid(GetTransform().Position(), {SpriteSize(legs).x * 0.5f, 0.1f});
    return ground && Rb().Velocity().y < _zeroVelocityTolerance;
}

bool PlayerController::IsGroundedOnSlope() const {
    BlockBehaviour* block = nullptr;
    return IsGroundedOnSlope(block);
}

bool PlayerController::IsGroundedOnSlope(BlockBehaviour*& block) const {
    block = nullptr;
    auto hit = Physics::Raycast(GetTransform().Position(), {0.0f, -1.0f}, _slopeCheckDistance,
                                QueryFilter(_params->groundLayer, false));
    BlockBehaviour* found = BlockOf(hit.collider);
    if (!found) return false;
    int t = static_cast<int>(found->blockType);
    if ((t >= 3 && t <= 6) || (t >= 9 && t <= 12)) block = found;
    return block != nullptr;
}

bool PlayerController::IsHittingCeil() const {
    engine::SpriteRenderer* h = head.Get();
    if (!h) return false;
    Vec2 center = h->GetTransform().TransformPoint(_headUpPoint);
    Vec2 size{SpriteSize(head).x - 0.2f, 0.1f};
    std::vector<engine::Collider*>& hits = ProbeHits();
    Physics::OverlapBoxAll(hits, center, size, 0.0f, QueryFilter(_params->groundLayer, false));
    for (engine::Collider* c : hits) {
        if (!c->UsedByEffector()) return true;
    }
    return false;
}

bool PlayerController::IsColliderSuitableForWallstick(engine::Collider& collider,
                                                      BlockBehaviour*& block) const {
    block = BlockOf(&collider);
    if (!block || !block->isStickableBlock) return false;
    BlockType type = block->blockType;
    bool vertical = type == BlockType::platformRightBlock || type == BlockType::platformLeftBlock;
    if (!vertical) return !(StateIs<DashRushState>() && type == BlockType::glassBlock);
    Vec2 robot = GetTransform().Position();
    Vec2 at = block->GetTransform().Position();
    float distance = std::fabs(at.x - robot.x);
    if (distance < 0.8f) return false;
    Vec2 d = at.x > robot.x ? Vec2{-1.0f, 0.0f} : Vec2{1.0f, 0.0f};
    bool open = block->CheckPlatformDir(d);
    engine::log::Info("{} {} {}", d.x, open, distance);
    return open;
}

int PlayerController::SideProbe(Vec2 at, float r, BlockBehaviour*& block) const {
    block = nullptr;
    QueryFilter filter(_params->groundLayer, false);
    if (engine::Collider* c = Physics::OverlapCircle(at + Vec2{r, 0.0f}, 0.1f, filter)) {
        return IsColliderSuitableForWallstick(*c, block) ? 1 : 0;
    }
    if (engine::Collider* c = Physics::OverlapCircle(at - Vec2{r, 0.0f}, 0.1f, filter)) {
        return IsColliderSuitableForWallstick(*c, block) ? -1 : 0;
    }
    return 0;
}

int PlayerController::CheckForWallStick() const {
    BlockBehaviour* block = nullptr;
    return SideProbe(PartPosition(head), SpriteSize(head).x * 0.5f, block);
}

int PlayerController::CheckForWallStickDoubleLegs() const {
    Vec2 h = PartPosition(head);
    float r = SpriteSize(head).x * 0.5f;
    QueryFilter filter(_params->groundLayer, false);
    const Vec2 probes[] = {{h.x + r, h.y}, {h.x - r, h.y}, {h.x + r, h.y - 0.1f}, {h.x - r, h.y - 0.1f}};
    for (int i = 0; i < 4; ++i) {
        std::vector<engine::Collider*>& hits = ProbeHits();
        Physics::OverlapCircleAll(hits, probes[i], 0.1f, filter);
        for (engine::Collider* c : hits) {
            BlockBehaviour* block = nullptr;
            if (IsColliderSuitableForWallstick(*c, block)) return i % 2 == 0 ? 1 : -1;
        }
    }
    return 0;
}

int PlayerController::CheckForWallStickLegs(BlockBehaviour*& block) const {
    return SideProbe(PartPosition(legs) - Vec2{0.0f, 0.1f}, SpriteSize(legs).x * 0.5f, block);
}

int PlayerController::CheckForWallStickHead(BlockBehaviour*& block) const {
    return SideProbe(PartPosition(head) - Vec2{0.0f, 0.1f}, SpriteSize(head).x * 0.5f, block);
}

bool PlayerController::CanRewindSqueezeDown() const {
    engine::SpriteRenderer* h = head.Get();
    if (!h) return true;
    Vec2 top = h->GetTransform().Position();
    std::vector<engine::Collider*>& hits = ProbeHits();
    Physics::OverlapBoxAll(hits, top + Vec2{0.0f, 1.0f}, {0.5f, 0.5f}, 0.0f);
    for (engine::Collider* c : hits) {
        BlockBehaviour* block = BlockOf(c);
        if (!block || c->GetTransform().Position().y <= top.y || !block->IsBlockHard()) continue;
        BlockType t = block->blockType;
        if (t == BlockType::platformTopBlock || t == BlockType::platformRightBlock ||
            t == BlockType::platformLeftBlock) {
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace game
