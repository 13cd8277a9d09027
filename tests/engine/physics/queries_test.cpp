/*
 * Checks ray, overlap and cast queries against a small row of known shapes. The fixture lays the
 * row out along y = 0.5, and each test asks the static functions of Physics and compares the names
 * of the colliders that come back. No test here runs a frame, so a query must already see what was
 * created, moved or switched off just before it. Expected counts and distances follow from the
 * positions in the fixture, so moving a shape there changes the numbers in several tests.
 */
#include "world_fixture.hpp"

namespace physics_test {
namespace {

class Queries : public PhysicsWorld {
  protected:
    // A floor cell at (0,0) on "Ground", a wall cell at (3,0), a trigger zone over (6,0) and a
    // dynamic ball of the asker's own at (9, 0.5).
    Queries() {
        // The base constructor has already reset the layers, so the name must be defined here
        // before a test turns "Ground" into a mask.
        Layers::Define(8, "Ground");
        Cell(0, 0, "floor").layer = 8;
        Cell(3, 0, "wall");
        Cell(6, 0, "zone").Get<Collider>()->SetTrigger(true);
        Body<CircleCollider>("ball", {9.5f, 0.5f}, BodyType::Dynamic, 0.5f)
            .Get<Rigidbody>()
            ->SetSimulated(true);
        engine.Find("ball")->Get<Rigidbody>()->SetGravityScale(0);
    }
    // A miss has a null collider and becomes "none", so hits and misses compare as plain strings.
    static std::string Name(Collider* c) { return c ? c->GetObject().name : "none"; }
    // Keeps the order of the hits and puts a space after each name, which is why the expected
    // lists end in a space.
    static std::string Names(const std::vector<RaycastHit>& hits) {
        std::string s;
        for (auto& h : hits) s += Name(h.collider) + " ";
        return s;
    }
};

TEST_F(Queries, RaysHitNearestFirstAndHonourMasksAndTriggers) {
    const uint32_t ground = Layers::Mask({"Ground"});
    // Each row's reach decides its list. From x = -1 a length of 2.5 ends at 1.5, past the floor
    // (0 to 1) but short of the wall at 3. From 3.5 a length of 4 ends at 7.5, past the zone (6 to
    // 7) but short of the ball at 9.
    struct Case {
        Vec2 origin, dir;
        float length;
        QueryFilter filter;
        const char* hits;
    } cases[] = {
        {{-1, 0.5f}, {1, 0}, 20, {}, "floor wall zone ball "},
        {{12, 0.5f}, {-1, 0}, 20, {}, "ball zone wall floor "},
        {{-1, 0.5f}, {1, 0}, 20, {kAllLayers, false}, "floor wall ball "},  // without triggers
        {{-1, 0.5f}, {1, 0}, 20, ground, "floor "},
        {{-1, 0.5f}, {1, 0}, 2.5f, {}, "floor "},
        {{3.5f, 0.5f}, {1, 0}, 4, {}, "wall zone "},  // starts inside the wall
        {{3.5f, 0.5f}, {1, 0}, 0, {}, "wall "},       // length zero: an overlap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits);
        EXPECT_EQ(Names(Physics::RaycastAll(c.origin, c.dir, c.length, c.filter)), c.hits);
    }
    RaycastHit first = Physics::Raycast({-1, 0.5f}, {1, 0}, 20);
    EXPECT_EQ(Name(first.collider), "floor");
    // The ray starts at x = -1 and the floor's left face is at x = 0, so the distance is 1 and the
    // normal points back along the ray.
    EXPECT_FLOAT_EQ(first.distance, 1.0f);
    EXPECT_EQ(first.normal, Vec2(-1, 0));
    // A ray that starts inside a shape reports it at distance 0, with its own origin as the hit
    // point.
    RaycastHit inside = Physics::Raycast({3.5f, 0.5f}, {1, 0}, 4);
    EXPECT_EQ(Name(inside.collider), "wall");
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.point, Vec2(3.5f, 0.5f));
}

TEST_F(Queries, OverlapsFindShapesOfEveryKind) {
    EXPECT_EQ(Name(Physics::OverlapPoint({0.5f, 0.5f})), "floor");
    EXPECT_EQ(Name(Physics::OverlapPoint({6.5f, 0.5f})), "zone");  // triggers are seen
    EXPECT_EQ(Name(Physics::OverlapPoint({6.5f, 0.5f}, {kAllLayers, false})), "none");
    EXPECT_EQ(Name(Physics::OverlapPoint({9.5f, 0.5f})), "ball");  // so are the asker's own
    EXPECT_EQ(Name(Physics::OverlapPoint({1.5f, 0.5f})), "none");
    // The size is the full width: 2 ± 1.6 covers 0.4 to 3.6 and so meets floor and wall. The width
    // of 1.9 below covers 1.05 to 2.95 and fits in the gap between them.
    EXPECT_EQ(Physics::OverlapBoxAll({2, 0.5f}, {3.2f, 0.5f}, 0).size(), 2u);
    EXPECT_EQ(Physics::OverlapBoxAll({2, 0.5f}, {0.5f, 3.2f}, 90).size(), 2u);  // turned a quarter
    EXPECT_EQ(Name(Physics::OverlapBox({2, 0.5f}, {1.9f, 0.1f}, 0)), "none");
    // Reaches from 6.9 to 9.1, just into the zone's right edge at 7 and the ball's left edge at 9.
    // A radius of 0.9 touches neither.
    EXPECT_EQ(Physics::OverlapCircleAll({8, 0.5f}, 1.1f).size(), 2u);
    // A slope of two convex pieces: a triangle on a square.
    Object& slope = engine.CreateObject("slope");
    slope.GetTransform().SetPosition({20, 0});
    slope.Add<PolygonCollider>(
        std::vector<std::vector<Vec2>>{{{0, 0}, {1, 0}, {1, 1}}, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}});
    // In the slope's own coordinates this is (0.8, 0.2), below the triangle's edge y = x. The next
    // point, (0.2, 0.8), lies above that edge although it is within the triangle's bounding box.
    EXPECT_EQ(Name(Physics::OverlapPoint({20.8f, 0.2f})), "slope");
    EXPECT_EQ(Name(Physics::OverlapPoint({20.2f, 0.8f})), "none");              // above the slope
    EXPECT_EQ(Physics::OverlapBoxAll({21, 0.5f}, {1.5f, 0.2f}, 0).size(), 1u);  // once, over both pieces
    EXPECT_EQ(Name(Physics::OverlapCircle({8, 0.5f}, 0.9f)), "none");
}

TEST_F(Queries, CastsStopAtTheFirstSurfaceAndZeroLengthIsAnOverlap) {
    RaycastHit down = Physics::BoxCast({0.5f, 3}, {0.5f, 0.5f}, 0, {0, -1}, 5, {kAllLayers, false});
    EXPECT_EQ(Name(down.collider), "floor");
    // The box's lower side starts at 3 - 0.25 = 2.75 and the floor's top is at 1, which leaves
    // 1.75 to travel.
    EXPECT_NEAR(down.distance, 1.75f, 0.01f);
    EXPECT_NEAR(down.normal.y, 1.0f, 1e-3f);
    RaycastHit side = Physics::CircleCast({1.5f, 0.5f}, 0.25f, {1, 0}, 5);
    EXPECT_EQ(Name(side.collider), "wall");
    // Distance is what the centre travels: the circle's front starts at 1.75 and meets the wall at
    // 3.
    EXPECT_NEAR(side.distance, 1.25f, 0.01f);
    EXPECT_NEAR(side.normal.x, -1.0f, 1e-3f);
    // The centre travels from 1.5 to 11.5, through wall, zone and ball; the floor lies behind the
    // start.
    EXPECT_EQ(Physics::CircleCastAll({1.5f, 0.5f}, 0.25f, {1, 0}, 10).size(), 3u);
    RaycastHit still = Physics::BoxCast({3.5f, 0.5f}, {0.2f, 0.2f}, 0, {1, 0}, 0);
    EXPECT_EQ(Name(still.collider), "wall");
    EXPECT_EQ(still.distance, 0.0f);
    EXPECT_EQ(Name(Physics::CircleCast({1.5f, 0.5f}, 0.25f, {1, 0}, 0).collider), "none");
}

TEST_F(Queries, SeeMovesMadeEarlierInTheFrame) {
    Object* wall = engine.Find("wall");
    // Moves the wall through its transform and queries at once. Both the new place and the old one
    // are checked, since a stale shape could still answer at (3.5, 0.5).
    wall->GetTransform().SetPosition({1.5f, 5.5f});
    EXPECT_EQ(Name(Physics::OverlapPoint({1.5f, 5.5f})), "wall");
    EXPECT_EQ(Name(Physics::OverlapPoint({3.5f, 0.5f})), "none");
    Object* ball = engine.Find("ball");
    ball->GetTransform().SetPosition({20, 20});
    EXPECT_EQ(Name(Physics::OverlapPoint({20, 20.2f})), "ball");
    wall->layer = 8;  // a layer change counts too
    EXPECT_EQ(Physics::OverlapPointAll({1.5f, 5.5f}, Layers::Mask({"Ground"})).size(), 1u);
    // Disabling must take the collider out of world queries and also make its own OverlapPoint
    // answer false.
    wall->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(Name(Physics::OverlapPoint({1.5f, 5.5f})), "none");
    EXPECT_FALSE(wall->Get<Collider>()->OverlapPoint({1.5f, 5.5f}));
}

}  // namespace
}  // namespace physics_test
