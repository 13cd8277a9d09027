// Which fixtures meet, and the contacts Box2D should not resolve: one-way platforms passed from
// below and the seams between neighbouring cells.
#include "engine/physics/world.hpp"

#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/effector.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using namespace physics_detail;

bool Physics::World::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    return a != b && Layers::Collide(a->GetObject().layer, b->GetObject().layer);
}

void Physics::World::EndContact(b2Contact* contact) {
    passing.erase(contact);
    judged.erase(contact);
}

void Physics::World::PreSolve(b2Contact* contact, const b2Manifold* /*old*/) {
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
bool Physics::World::OneWayPasses(b2Contact* contact, Collider* platform, Vec2 outward) {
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
bool Physics::World::Seam(Collider* cell, Collider* other, Vec2 outward, const b2WorldManifold& wm,
                          int count) const {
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

}  // namespace engine
