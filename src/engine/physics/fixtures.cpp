// Bodies and fixtures: a collider's pieces become fixtures on its Rigidbody's body, or on the
// static body of the chunk it stands in; static boxes that fill one grid cell are marked as cells.
#include "engine/physics/world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using namespace physics_detail;

namespace {

// Twice the signed area; a piece with none cannot be a polygon.
float Area2(const b2Vec2* p, int n) {
    float sum = 0.0f;
    // The modulo joins the last point to the first. A unit square sums to 2, or to -2 when
    // clockwise.
    for (int i = 0; i < n; ++i) sum += b2Cross(p[i], p[(i + 1) % n]);
    return sum;
}

}  // namespace

b2Body* Physics::World::Chunk(int cx, int cy) {
    auto& body = chunks[{cx, cy}];
    if (!body) {
        // A default b2BodyDef is static. The body sits at the chunk's lower corner, and Build
        // makes fixture points relative to that position.
        b2BodyDef def;
        def.position.Set(static_cast<float>(cx * kChunk) * cellSize,
                         static_cast<float>(cy * kChunk) * cellSize);
        body = world.CreateBody(&def);
    }
    return body;
}

void Physics::World::CountBody(const Rigidbody& rb, int change) {
    auto it = bodyObjects.try_emplace(&rb.GetObject(), 0).first;
    it->second += change;
    // Entries at zero are dropped, so BodyOf can return at once when no object has a body.
    if (it->second <= 0) bodyObjects.erase(it);
}

Rigidbody* Physics::World::BodyOf(const Collider& c) {
    if (bodyObjects.empty()) return nullptr;
    for (Object* o = &c.GetObject(); o; o = o->Parent()) {
        if (!bodyObjects.count(o)) continue;
        // A Rigidbody without a body in the world is passed over, and the search goes on to the
        // parents.
        if (auto* rb = o->Get<Rigidbody>(); rb && rb->body_) return rb;
    }
    return nullptr;
}

void Physics::World::DestroyFixtures(Collider& c, bool keepManual) {
    if (c.isCell_) {
        auto it = cells.find(CellKey(c.cellX_, c.cellY_));
        // Several boxes may fill the same cell; it stays solid until the last of them leaves.
        if (it != cells.end() && --it->second == 0) cells.erase(it);
        c.isCell_ = false;
    }
    for (void* f : c.fixtures_) {
        auto* fixture = static_cast<b2Fixture*>(f);
        fixture->GetBody()->DestroyFixture(fixture);
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
    if (!keepManual) manual.erase(c.seq_);
}

void Physics::World::Build(Collider& c) {
    // Whether it was paired by hand is decided again below; the set is left alone when that
    // does not change (a collider moved every step is built again every step).
    const bool wasManual = manual.count(c.seq_) != 0;
    DestroyFixtures(c, true);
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
        // Floor, not a plain cast, keeps negative positions apart: -0.5 belongs to chunk -1, while
        // a cast would put it in chunk 0.
        int cx = static_cast<int>(std::floor(p.x / (kChunk * cellSize)));
        int cy = static_cast<int>(std::floor(p.y / (kChunk * cellSize)));
        body = Chunk(cx, cy);
        origin = V(body->GetPosition());
        c.stamp_ = PoseStamp(t, nullptr);
    }
    // Goes through world space, so scale and parents between collider and body are included. With
    // the body at (2, 0) turned 90 degrees, world point (2, 1) becomes (1, 0).
    auto local = [&](Vec2 p) { return Rotate(t.TransformPoint(p) - origin, -baseAngle); };
    Vec2 scale = t.LossyScale();
    // A circle cannot become an ellipse, so the larger axis wins: a scale of (2, -3) multiplies
    // radii by 3.
    float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    PhysicsMaterial m = c.material_ ? *c.material_ : (rb ? rb->Material() : PhysicsMaterial{});
    b2FixtureDef def;
    def.friction = m.friction;
    def.restitution = m.bounciness;
    // Zero density keeps triggers from adding to the body's mass or shifting its centre.
    def.density = c.IsTrigger() ? 0.0f : 1.0f;
    def.isSensor = c.IsTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.Pieces(pieces);
    for (const ShapePiece& piece : pieces) {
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
        // Checked before Set, which needs a real polygon. A piece flattened by a zero scale is
        // skipped and the others are still built.
        if (n < 3 || std::fabs(Area2(pts, n)) < 1e-6f) continue;
        polygon.Set(pts, n);
        // Replaces the default polygon skin, so a box without an edge radius gets a radius of 0.
        polygon.m_radius = piece.radius * radiusScale;
        def.shape = &polygon;
        c.fixtures_.push_back(body->CreateFixture(&def));
    }
    c.body_ = body;
    if (rb) {
        // Creating or destroying fixtures makes Box2D work out the mass from density again, so the
        // Rigidbody's own mass has to be put back.
        ApplyMass(*rb);
    } else {
        MarkCell(c);
    }
    bool fullKinematic = rb && rb->Type() == BodyType::Kinematic && rb->FullKinematicContacts();
    // ManualPairs starts from the colliders in this set. A solid static collider is not in it, but
    // can still be found as the other side.
    const bool isManual = !Dynamic(body) && (c.IsTrigger() || fullKinematic);
    if (isManual && !wasManual) manual.insert(c.seq_);
    if (!isManual && wasManual) manual.erase(c.seq_);
}

// A static solid box that fills exactly one grid cell.
void Physics::World::MarkCell(Collider& c) {
    auto* box = dynamic_cast<BoxCollider*>(&c);
    // The fixture count also guards the access below, since a flattened box has no fixture.
    if (!box || c.IsTrigger() || c.UsedByEffector() || box->EdgeRadius() != 0.0f || c.fixtures_.size() != 1)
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
    // With a cell size of 1, a lower corner at 2.9995 counts as column 3, while one at 2.5 is off
    // the grid and refused. Rounding before the cast keeps 2.9995 from becoming 2.
    float fx = min.x / cellSize, fy = min.y / cellSize;
    if (std::fabs(fx - std::round(fx)) > 1e-3f || std::fabs(fy - std::round(fy)) > 1e-3f) return;
    c.isCell_ = true;
    c.cellX_ = static_cast<int>(std::round(fx));
    c.cellY_ = static_cast<int>(std::round(fy));
    // Paired with the decrement in DestroyFixtures, which relies on isCell_ and the stored
    // coordinates staying unchanged in between.
    ++cells[CellKey(c.cellX_, c.cellY_)];
}

void Physics::World::ApplyMass(Rigidbody& rb) {
    auto* body = static_cast<b2Body*>(rb.body_);
    if (!Dynamic(body)) return;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    float mass = std::max(rb.Mass(), 1e-4f);
    if (data.mass > 0.0f) {
        // Inertia grows with mass and the centre stays put. If the fixtures weigh 2 and the
        // Rigidbody asks for 6, inertia triples.
        data.I *= mass / data.mass;
    } else {
        data.center.SetZero();
        // Fixtures without mass, such as triggers alone, give no inertia to scale, so a small one
        // is derived from the mass and the centre goes to the body's origin.
        data.I = mass * 0.1f;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

void Physics::World::Pose(Rigidbody& rb, b2Vec2& p, float& a) {
    p = B2(rb.GetTransform().Position());
    // Transform angles are in degrees and Box2D takes radians, so 90 becomes about 1.571.
    a = SnapRightAngle(rb.GetTransform().Angle()) * kDegToRad;
}

}  // namespace engine
