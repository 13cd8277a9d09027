/*
 * Checks how bodies move: sliding over cell seams, fast and kinematic moves, mass and forces,
 * constraints, colliders that follow transforms, repeatable results and the cost of a step. Tests
 * set up bodies, run fixed steps of 1/60 s and read the outcome from the transform or the
 * Rigidbody. Tests that compare several runs or variants outside the fixture build a new engine
 * for each, so no state carries over. An impulse changes velocity at once, while a force waits for
 * the next step, so the order of reading and stepping matters.
 */
#include <chrono>
#include <cstring>

#include "world_fixture.hpp"

namespace physics_test {
namespace {

using Motion = PhysicsWorld;

TEST_F(Motion, SlidingBodyCrossesEightyCellsWithoutSnagOrKick) {
    Floor(-2, 82);
    const Vec2 sizes[] = {{0.9f, 0.9f}, {0.5f, 0.95f}};
    for (Vec2 size : sizes) {
        SCOPED_TRACE(size.x);
        // Placed with its underside exactly on the floor's top at y = 1.
        Object& box = Body("slider", {0.5f, 1.0f + size.y * 0.5f}, BodyType::Dynamic, size);
        auto* rb = box.Get<Rigidbody>();
        rb->SetConstraints(kFreezeRotation);
        // Both material values are zero, so that a loss of speed points to a seam and not to
        // friction.
        box.Get<Collider>()->SetMaterial({0.0f, 0.0f});
        // Lets the body settle first, since restY is the height the slide is measured against.
        Step(5);
        rb->SetVelocity({12, 0});
        float restY = box.GetTransform().Position().y;
        float maxUp = 0.0f, minVx = 12.0f;
        // The step limit ends the loop if the body gets stuck. A clean slide covers 79.5 units at
        // 12 a second in about 398 steps, and stepCount runs on across both sizes, so together
        // they need about 800 of the 2000.
        while (box.GetTransform().Position().x < 80.0f && engine.GetTime().stepCount < 2000) {
            Step();
            maxUp = std::max(maxUp, rb->Velocity().y);
            minVx = std::min(minVx, rb->Velocity().x);
        }
        EXPECT_GE(box.GetTransform().Position().x, 80.0f);
        EXPECT_LT(maxUp, 0.05f);  // never kicked up
        EXPECT_GT(minVx, 11.9f);  // never caught on a seam
        EXPECT_NEAR(box.GetTransform().Position().y, restY, 0.02f);
        engine.Destroy(box);
        // Destruction waits for the end of a frame, so one more step clears this body away before
        // the next is placed.
        Step();
    }
}

// Many slides of varied bodies and speeds: with seam filtering none snags or is kicked up; without
// it, some do (so the slide test above can fail).
TEST(Seams, FilteringRemovesSnagsAndKicks) {
    // Returns how many of the 240 slides went wrong, each in an engine of its own.
    auto badSlides = [](bool filtering) {
        int bad = 0;
        for (int i = 0; i < 240; ++i) {
            Engine engine;
            auto& physics = engine.AddSystem<Physics>();
            physics.seamFiltering = filtering;
            for (int x = -2; x < 24; ++x) {
                Object& c = engine.CreateObject("floor");
                c.GetTransform().SetPosition({x + 0.5f, 0.5f});
                c.Add<BoxCollider>();
            }
            // Width, start, shape, speed and downward push repeat every 11, 7, 3, 19 and 4 slides.
            // These periods share no factor, so no two of the 240 slides are alike. Slide 10, for
            // example, is a capsule 0.9 wide starting at x = 0.611 with velocity (11, -3).
            Vec2 size{0.4f + 0.05f * static_cast<float>(i % 11), 0.9f};
            Object& o = engine.CreateObject("slider");
            o.GetTransform().SetPosition({0.5f + 0.037f * static_cast<float>(i % 7), 1.0f + size.y * 0.5f});
            Collider* shape = nullptr;
            if (i % 3 == 0) shape = &o.Add<BoxCollider>(size);
            if (i % 3 == 1) shape = &o.Add<CapsuleCollider>(size);
            if (i % 3 == 2) shape = &o.Add<BoxCollider>(size, 0.05f);
            shape->SetMaterial({0.0f, 0.0f});
            auto& rb = o.Add<Rigidbody>();
            rb.SetConstraints(kFreezeRotation);
            for (int s = 0; s < 3; ++s) engine.RunFrame(Time::kStep);
            float speed = 6.0f + 0.5f * static_cast<float>(i % 19);
            rb.SetVelocity({speed, -1.5f * static_cast<float>(i % 4)});
            bool snag = false;
            // Even the slowest slide, at 6 units a second, could cover 30 units in 300 steps, so a
            // clean one gets to x = 20 before the limit. The floor runs on to 24, so no body
            // slides off its end.
            for (int s = 0; s < 300 && o.GetTransform().Position().x < 20.0f; ++s) {
                engine.RunFrame(Time::kStep);
                // One bad frame marks the whole slide, even if the body recovers. At a speed of
                // 10, dropping below 9.8 counts as a snag.
                snag = snag || rb.Velocity().y > 0.05f || rb.Velocity().x < speed * 0.98f;
            }
            bad += snag;
        }
        return bad;
    };
    int with = badSlides(true), without = badSlides(false);
    std::printf("slides that snag or kick: %d of 240 without seam filtering, %d with\n", without, with);
    EXPECT_EQ(with, 0);
    EXPECT_GT(without, 0);
}

TEST_F(Motion, FastBodyDoesNotTunnelThroughOneCellWall) {
    Cell(10, 0, "wall");
    Object& dash = Body("dash", {0, 0.5f}, BodyType::Dynamic, Vec2{0.9f, 0.9f});
    auto* rb = dash.Get<Rigidbody>();
    rb->SetContinuous(true);
    // Without gravity it stays at the wall's height, as there is no floor here.
    rb->SetGravityScale(0);
    // About 0.67 units a step; unhindered it would be at x = 40 after the 60 steps, far beyond the
    // wall.
    rb->SetVelocity({40, 0});
    auto& log = dash.Add<Log>();
    Step(60);
    EXPECT_LT(dash.GetTransform().Position().x, 10.0f);
    EXPECT_EQ(log.Count("enter:wall"), 1);
}

// Moves its object's transform during the step, as a tween or a rule might.
struct StepMover : Component {
    Vec2 to;
    bool go = false;
    void OnStep() override {
        if (go) GetTransform().SetPosition(to);
        // Cleared after use, so the jump happens in a single step and later steps leave the pose
        // alone.
        go = false;
    }
};

TEST(KinematicMoves, BodyMovedInOneStepPushesWhatIsInTheWay) {
    for (bool byTransform : {false, true}) {
        SCOPED_TRACE(byTransform ? "transform" : "MovePosition");
        Engine engine;
        engine.AddSystem<Physics>();
        Object& ball = engine.CreateObject("ball");
        ball.GetTransform().SetPosition({5, 0.5f});
        ball.Add<CircleCollider>(0.4f);
        ball.Add<Rigidbody>().SetGravityScale(0);
        auto& ballLog = ball.Add<Log>();
        Object& pusher = engine.CreateObject("pusher");
        pusher.Add<BoxCollider>(Vec2{1, 1});
        pusher.GetTransform().SetPosition({0, 0.5f});
        auto& rb = pusher.Add<Rigidbody>(BodyType::Kinematic);
        auto& mover = pusher.Add<StepMover>();
        engine.RunFrame(Time::kStep);
        if (byTransform) {
            // Only arms the mover; the transform changes inside the next step, whereas
            // MovePosition is called from outside it.
            mover.to = {8, 0.5f};
            mover.go = true;
        } else {
            rb.MovePosition({8, 0.5f});  // through the ball in one step
        }
        engine.RunFrame(Time::kStep);
        EXPECT_EQ(pusher.GetTransform().Position(), Vec2(8, 0.5f));
        EXPECT_EQ(ballLog.Count("enter:pusher"), 1);
        // The pusher's front ends at 8.5, so a ball of radius 0.4 pushed ahead of it has its
        // centre near 8.9 or beyond. A ball that was skipped would still be at 5.
        EXPECT_GT(ball.GetTransform().Position().x, 8.4f);
        EXPECT_GT(ball.Get<Rigidbody>()->Velocity().x, 1.0f);
        EXPECT_EQ(rb.Velocity(), Vec2(0, 0));  // its own velocity is left alone
    }
}

TEST_F(Motion, MassIsSetNotDerivedFromArea) {
    Object& small = Body("small", {0, 0}, BodyType::Dynamic, Vec2{0.2f, 0.2f});
    Object& large = Body("large", {5, 0}, BodyType::Dynamic, Vec2{3, 3});
    for (Object* o : {&small, &large}) {
        auto* rb = o->Get<Rigidbody>();
        rb->SetGravityScale(0);
        rb->SetMass(2.0f);
        // The change is impulse over mass, 1 / 2 = 0.5, the same for an area of 0.04 as for one of
        // 9.
        rb->AddImpulse({1, 0});
        EXPECT_FLOAT_EQ(rb->Velocity().x, 0.5f) << o->name;
        // Back to zero, so that the force below is measured alone.
        rb->SetVelocity({});
        rb->AddForce({120, 0});  // one step of force: dv = F / m * dt
    }
    // 120 / 2 * 1/60 = 1 for both bodies.
    Step();
    EXPECT_NEAR(small.Get<Rigidbody>()->Velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(large.Get<Rigidbody>()->Velocity().x, 1.0f, 1e-4f);
    Step();
    EXPECT_NEAR(large.Get<Rigidbody>()->Velocity().x, 1.0f, 1e-4f);  // forces last one step
}

TEST_F(Motion, ConstraintsAndGravity) {
    physics.SetGravity({0, -20});
    EXPECT_EQ(physics.Gravity(), Vec2(0, -20));
    Object& rail = Body("rail", {0, 5}, BodyType::Dynamic, Vec2{1, 1});
    auto* rb = rail.Get<Rigidbody>();
    rb->SetConstraints(kFreezePositionY | kFreezeRotation);
    rb->SetVelocity({2, 0});
    rb->SetAngularVelocity(90);
    // Half a second at 2 units a second gives x = 1. A free body would meanwhile drop about 2.5
    // units and turn 45 degrees, so both freezes have something to hold back.
    Step(30);
    EXPECT_FLOAT_EQ(rail.GetTransform().Position().y, 5.0f);
    EXPECT_NEAR(rail.GetTransform().Position().x, 1.0f, 1e-3f);
    EXPECT_EQ(rail.GetTransform().Angle(), 0.0f);
}

TEST_F(Motion, RightAnglesStayExact) {
    Object& cell = engine.CreateObject("cell");
    cell.GetTransform().SetPosition({2.5f, 0.5f});
    cell.GetTransform().SetAngle(90);
    cell.Add<BoxCollider>(Vec2{2, 1});
    Rect bounds = cell.Get<Collider>()->Bounds();
    // Turned by 90 degrees, the 2 by 1 box is 1 wide and 2 tall around (2.5, 0.5). The comparison
    // is exact, so a tiny error from sine or cosine would fail it.
    EXPECT_EQ(bounds, (Rect{2, -0.5f, 1, 2}));
    RaycastHit hit = Physics::Raycast({0, 0.25f}, {1, 0}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.normal, Vec2(-1, 0));
    EXPECT_FLOAT_EQ(hit.point.x, 2.0f);

    Object& turned = Body("turned", {0, 5}, BodyType::Dynamic, Vec2{1, 1});
    turned.Get<Rigidbody>()->SetGravityScale(0);
    turned.GetTransform().SetAngle(270);
    Step(3);
    // The angle must come back from the body as 270, neither rounded nor wrapped to -90.
    EXPECT_EQ(turned.GetTransform().Angle(), 270.0f);
    EXPECT_EQ(turned.Get<Rigidbody>()->Rotation(), 270.0f);
}

TEST_F(Motion, CollidersFollowTheirTransform) {
    Object& root = engine.CreateObject("root");
    Object& child = engine.CreateObject("child", &root);
    child.GetTransform().SetLocalPosition({1, 0});
    child.Add<BoxCollider>(Vec2{1, 1});
    // No step runs between the moves and these queries, so each query has to see the transforms as
    // they are now.
    auto hitAt = [](Vec2 p) { return Physics::OverlapPoint(p) != nullptr; };
    EXPECT_TRUE(hitAt({1, 0}));
    root.GetTransform().SetPosition({10, 0});  // moving a parent moves the collider
    EXPECT_FALSE(hitAt({1, 0}));
    EXPECT_TRUE(hitAt({11, 0}));
    root.GetTransform().SetAngle(90);  // turning it swings the child round
    EXPECT_TRUE(hitAt({10, 1}));
    root.GetTransform().SetLocalScale({3, 3});  // and scaling grows it
    // The child's centre is now at (10, 3) and its half size is 1.5, so it covers y from 1.5 to
    // 4.5: 4.4 is inside and 1 is outside.
    EXPECT_TRUE(hitAt({10, 3 + 1.4f}));
    EXPECT_FALSE(hitAt({10, 1}));

    // A moved static collider still reports contacts.
    Object& box = Body("box", {10, 8}, BodyType::Dynamic, Vec2{0.5f, 0.5f});
    auto& log = box.Add<Log>();
    Step(90);
    EXPECT_EQ(log.Count("enter:child"), 1);
}

// The same inputs give the same world, bit for bit.
TEST(PhysicsDeterminism, SameInputsSameStateBitForBit) {
    // Builds the whole world anew and returns six floats for each of the 12 bodies, 72 in all.
    auto run = [] {
        Engine engine;
        engine.AddSystem<Physics>();
        for (int x = -10; x < 10; ++x) {
            Object& c = engine.CreateObject("cell");
            c.GetTransform().SetPosition({x + 0.5f, 0.5f});
            c.Add<BoxCollider>();
        }
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 12; ++i) {
            Object& o = engine.CreateObject("b");
            o.GetTransform().SetPosition(
                {-5.0f + 0.9f * static_cast<float>(i), 2.0f + 0.7f * static_cast<float>(i % 4)});
            if (i % 2) {
                o.Add<CircleCollider>(0.3f);
            } else {
                o.Add<CapsuleCollider>(Vec2{0.5f, 0.9f});
            }
            bodies.push_back(&o.Add<Rigidbody>());
            bodies.back()->SetVelocity({static_cast<float>(i % 3) - 1.0f, 0});
        }
        std::vector<float> state;
        for (int s = 0; s < 300; ++s) {
            // An input in mid-run, given at the same step each time, so the later motion depends
            // on it too.
            if (s == 100) bodies[3]->AddImpulse({2, 5});
            engine.RunFrame(Time::kStep);
        }
        for (Rigidbody* rb : bodies) {
            state.insert(state.end(), {rb->Position().x, rb->Position().y, rb->Rotation(), rb->Velocity().x,
                                       rb->Velocity().y, rb->AngularVelocity()});
        }
        return state;
    };
    std::vector<float> a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    // Compares bytes, not values: 0.0 and -0.0 would count as different, which a float comparison
    // would let pass.
    EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(float)));
}

// Cells sit on one static body per chunk, so a big level costs a step what a small one does.
TEST_F(Motion, StepStaysCheapAtTwentySixThousandCells) {
    // 130 rows of 200 cells make the 26000, stacked downward from y = 0 so that the robot moves
    // along the top row.
    for (int y = 0; y < 130; ++y) {
        for (int x = 0; x < 200; ++x) Cell(x, -y);
    }
    Object& robot = Body<CapsuleCollider>("robot", {50.5f, 1.5f}, BodyType::Dynamic, Vec2{0.5f, 0.95f});
    robot.Get<Rigidbody>()->SetVelocity({3, 0});
    // These steps are left out of the total, so the cost of settling in is not averaged with the
    // rest.
    Step(10);
    double total = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        total += physics.LastStepMs();
    }
    // With something else moving every frame, every collider's pose is checked once a step.
    Object& sprite = engine.CreateObject("sprite");
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 120; ++i) {
        // Has no collider; its changing transform is what brings on the check.
        sprite.GetTransform().SetPosition({static_cast<float>(i), 0});
        Step();
    }
    double frame =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 120;
    RecordProperty("step_ms_at_26000_cells", std::to_string(total / 120));
    std::printf("world step at 26000 cells: %.4f ms; frame with a moved transform: %.4f ms\n", total / 120,
                frame);
    // Only the physics step is held to a limit; the frame time is printed but not tested.
    EXPECT_LT(total / 120, 1.0);
}

}  // namespace
}  // namespace physics_test
