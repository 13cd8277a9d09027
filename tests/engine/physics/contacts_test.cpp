/*
 * Checks how contacts reach components: enter, stay and exit for solid pairs and triggers, which
 * objects hear them, and which pairs pass through each other. The tests place bodies around a
 * floor, zone or shelf, run fixed steps, and mostly count strings such as "enter:floor" that a Log
 * gathers under the other object's name. Events are counted per pair of colliders, not per piece
 * or contact point. Step counts matter, since a body has to land or pass before its events can be
 * counted.
 */
#include "world_fixture.hpp"

namespace physics_test {
namespace {

using Contacts = PhysicsWorld;

TEST_F(Contacts, EnterOnceThenStayEveryStepWhileRestingThenExit) {
    Floor(-2, 3);
    // The underside starts at 1.2 (1.6 less half of 0.8), a drop of 0.2 to the floor's top at 1.
    Object& box = Body("box", {0.5f, 1.6f}, BodyType::Dynamic, Vec2{0.8f, 0.8f});
    auto& log = box.Add<Log>();
    Step(240);  // falls, lands and rests for seconds
    int enters = 0, stays = 0;
    for (auto& e : log.events) {
        enters += e == "enter:floor";
        stays += e == "stay:floor";
    }
    EXPECT_GE(enters, 1);
    EXPECT_LE(enters, 2);  // one cell, maybe its neighbour: once per pair
    ASSERT_FALSE(log.events.empty());
    // Still reporting while at rest, on every step.
    log.events.clear();
    Step(30);
    // One stay per pair and step gives 30; a second cell under the box would add more, hence the
    // lower bound.
    EXPECT_GE(log.Count("stay:floor"), 30);
    EXPECT_EQ(log.Count("exit:floor"), 0);
    // Landing: the normal points from the floor to the box; the box was moving down into it.
    ASSERT_FALSE(log.enters.empty());
    EXPECT_NEAR(log.enters[0].normal.y, 1.0f, 1e-3f);
    EXPECT_LT(log.enters[0].relativeVelocity.y, -1.0f);
    EXPECT_FALSE(log.enters[0].contacts.empty());
    // This is the other side's Rigidbody, null for a floor cell that has none.
    EXPECT_EQ(log.enters[0].rigidbody, nullptr);

    // An exit needs the pair to come apart, so the box is thrown upward.
    box.Get<Rigidbody>()->SetVelocity({0, 8});
    Step(20);
    EXPECT_GE(log.Count("exit:floor"), 1);
}

TEST_F(Contacts, CapsuleOfSeveralPiecesReportsOncePerPairToBothSides) {
    Object& floor = engine.CreateObject("floor");
    floor.Add<BoxCollider>(Vec2{10, 1});
    auto& floorLog = floor.Add<Log>();
    // Lying on its side, the capsule has its underside at 0.9 (1.2 less half of 0.6) and falls 0.4
    // to the floor's top at 0.5.
    Object& robot = Body<CapsuleCollider>("robot", {0, 1.2f}, BodyType::Dynamic, Vec2{2.0f, 0.6f},
                                          CapsuleCollider::Direction::Horizontal);
    auto& log = robot.Add<Log>();
    Step(90);
    EXPECT_EQ(log.Count("enter:floor"), 1);
    EXPECT_EQ(floorLog.Count("enter:robot"), 1);
    ASSERT_EQ(floorLog.enters.size(), 1u);
    // The normal points from the other object towards the one being told, so its sign flips
    // between the two sides.
    EXPECT_NEAR(floorLog.enters[0].normal.y, -1.0f, 1e-3f);  // the floor sees the robot above
    EXPECT_EQ(floorLog.enters[0].rigidbody, robot.Get<Rigidbody>());
    // Stays come one per step, not one per piece.
    log.events.clear();
    Step(10);
    EXPECT_EQ(log.Count("stay:floor"), 10);
}

TEST_F(Contacts, ChildColliderMovesWithParentBodyAndBothObjectsHear) {
    Floor(-2, 3);
    Object& robot = engine.CreateObject("robot");
    robot.GetTransform().SetPosition({0.5f, 2});
    auto& bodyLog = robot.Add<Log>();
    robot.Add<Rigidbody>();
    // The child has a collider but no Rigidbody, so the collider attaches to the parent's, and a
    // contact is reported on both objects.
    Object& feet = engine.CreateObject("feet", &robot);
    feet.GetTransform().SetLocalPosition({0, -0.25f});
    auto& feetLog = feet.Add<Log>();
    auto& box = feet.Add<BoxCollider>(Vec2{0.5f, 0.5f});
    EXPECT_EQ(box.AttachedRigidbody(), robot.Get<Rigidbody>());
    Step(90);
    // The feet reach 0.5 below the robot (an offset of 0.25 plus half of 0.5), so on a floor with
    // its top at 1 the robot rests at 1.5.
    EXPECT_NEAR(robot.GetTransform().Position().y, 1.5f, 0.02f);
    EXPECT_EQ(feetLog.Count("enter:floor"), 1);
    EXPECT_EQ(bodyLog.Count("enter:floor"), 1);
}

// Enabled in a step callback, just before the step in which it lands: Start still comes first.
TEST_F(Contacts, StartRunsBeforeTheFirstContact) {
    struct Late : Component {
        std::vector<std::string> calls;
        void Start() override { calls.push_back("start"); }
        void OnCollisionEnter(const Collision&) override { calls.push_back("enter"); }
    };
    struct Adder : Component {
        void OnStep() override {
            // The check keeps the second step from adding another Late.
            if (!GetObject().Get<Late>()) GetObject().Add<Late>();
        }
    };
    Floor(-1, 2);
    // The underside starts level with the floor's top at 1.0, so two steps are enough for the
    // contact.
    Object& box = Body("box", {0.5f, 1.5f}, BodyType::Dynamic, Vec2{1, 1});
    box.Add<Adder>();
    Step(2);
    ASSERT_NE(box.Get<Late>(), nullptr);
    EXPECT_EQ(box.Get<Late>()->calls, (std::vector<std::string>{"start", "enter"}));
}

TEST_F(Contacts, DeliveredToDisabledComponentsToo) {
    Floor(-1, 2);
    Object& box = Body("box", {0.5f, 1.45f}, BodyType::Dynamic, Vec2{0.9f, 0.9f});
    auto& log = box.Add<Log>();
    // Switched off before the first step, so anything logged was delivered while disabled.
    log.SetEnabled(false);
    Step(30);
    EXPECT_GE(log.Count("enter:floor"), 1);
}

// Each way of taking a collider out of the world ends its contacts at once, on both sides, and
// bringing it back reports them anew.
TEST(ContactEnds, DisablingDestroyingOrTurningIntoTriggerEndsContacts) {
    struct Case {
        const char* name;
        void (*end)(Engine&, Object& floor, Object& box);
        // Null when the case has no way back; againEvent is then null too and is not read.
        void (*back)(Object&);
        const char* exitEvent;
        const char* againEvent;
    };
    const Case cases[] = {
        {"disable", [](Engine&, Object& o, Object&) { o.Get<Collider>()->SetEnabled(false); },
         [](Object& o) { o.Get<Collider>()->SetEnabled(true); }, "exit:floor", "enter:floor"},
        {"deactivate", [](Engine&, Object& o, Object&) { o.SetActive(false); }, nullptr, "exit:floor",
         nullptr},
        {"trigger", [](Engine&, Object& o, Object&) { o.Get<Collider>()->SetTrigger(true); },
         [](Object& o) { o.Get<Collider>()->SetTrigger(false); }, "exit:floor", "enter:floor"},
        {"destroy", [](Engine& e, Object& o, Object&) { e.Destroy(o); }, nullptr, "exit:floor", nullptr},
        {"stop body", [](Engine&, Object&, Object& box) { box.Get<Rigidbody>()->SetSimulated(false); },
         nullptr, "exit:floor", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine local;
        auto& physics = local.AddSystem<Physics>();
        (void)physics;
        Object& floor = local.CreateObject("floor");
        floor.Add<BoxCollider>(Vec2{10, 1});
        auto& floorLog = floor.Add<Log>();
        // A second body touching the floor, so taking the floor away ends contacts with two bodies
        // at once. It spans x from -0.5 to 0.5 and the box from 2.5 to 3.5, so they do not touch
        // each other.
        Object& plate = local.CreateObject("plate");
        plate.GetTransform().SetPosition({0, 1.0f});
        plate.Add<BoxCollider>(Vec2{1, 1});
        plate.Add<Rigidbody>(BodyType::Kinematic).SetFullKinematicContacts(true);
        Object& box = local.CreateObject("box");
        box.GetTransform().SetPosition({3, 1.0f});
        box.Add<BoxCollider>(Vec2{1, 1});
        box.Add<Rigidbody>();
        auto& log = box.Add<Log>();
        for (int i = 0; i < 30; ++i) local.RunFrame(Time::kStep);
        // Exactly one enter here is what lets the count of 2 further down prove a new contact.
        ASSERT_EQ(log.Count("enter:floor"), 1);
        bool destroy = std::string(c.name) == "destroy";
        if (!destroy) {
            c.end(local, floor, box);
            // No frame has run since the change, so the exit must have been delivered inside the
            // call itself.
            EXPECT_EQ(floorLog.Count("exit:box"), 1);
        } else {
            // The floor's own log goes away with it, so only the box's side is checked in this
            // case.
            c.end(local, floor, box);
            local.RunFrame(Time::kStep);  // destruction waits for the end of the frame
        }
        EXPECT_EQ(log.Count(c.exitEvent), 1);
        if (std::string(c.name) == "trigger") {
            local.RunFrame(Time::kStep);
            EXPECT_GE(log.Count("tenter:floor") + log.Count("texit:floor"), 1);  // now a trigger
        }
        if (c.back) {
            c.back(floor);
            // The box may have fallen through the trigger; put it back on the floor.
            box.GetTransform().SetPosition({3, 1.0f});
            // Clears the speed gained while falling, which would otherwise carry on from the
            // restored position.
            box.Get<Rigidbody>()->SetVelocity({});
            for (int i = 0; i < 3; ++i) local.RunFrame(Time::kStep);
            EXPECT_GE(log.Count(c.againEvent), 2);
        }
    }
}

TEST_F(Contacts, TriggersSeeStaticAndKinematicBodies) {
    Object& zone = engine.CreateObject("zone");
    zone.Add<BoxCollider>(Vec2{2, 2}).SetTrigger(true);
    auto& zoneLog = zone.Add<Log>();
    // A static block overlapping the zone, and a kinematic platform that passes through it.
    Cell(0, 0, "block");
    Object& platform = Body("platform", {-5, 0}, BodyType::Kinematic, Vec2{1, 0.5f});
    auto& platformLog = platform.Add<Log>();
    // At 6 units a second the front edge goes from -4.5 to the zone's side at -1 in about 0.58 s,
    // and the back edge leaves at x = 1 after about 1.08 s. The 120 steps last 2 s and so cover
    // the whole pass, with about 30 steps inside.
    platform.Get<Rigidbody>()->SetVelocity({6, 0});
    Step(120);
    EXPECT_EQ(zoneLog.Count("tenter:block"), 1);
    EXPECT_EQ(zoneLog.Count("tenter:platform"), 1);
    EXPECT_GE(zoneLog.Count("tstay:platform"), 5);
    EXPECT_EQ(zoneLog.Count("texit:platform"), 1);
    EXPECT_EQ(platformLog.Count("tenter:zone"), 1);
    EXPECT_EQ(platformLog.Count("texit:zone"), 1);
}

TEST_F(Contacts, CollisionMatrixDecidesWhichLayersTouch) {
    Layers::Define(8, "Ground");
    Layers::Define(9, "Ghost");
    Layers::SetCollision(8, 9, false);
    EXPECT_EQ(Layers::NameToLayer("Ground"), 8);
    EXPECT_EQ(Layers::Mask({"Ground", "Ghost"}), (1u << 8) | (1u << 9));
    Object& floor = engine.CreateObject("floor");
    floor.layer = 8;
    floor.Add<BoxCollider>(Vec2{10, 1});
    Object& ghost = Body("ghost", {-1, 1.5f}, BodyType::Dynamic, Vec2{0.8f, 0.8f});
    // Assigned after the collider was made, so the layer must be taken as it is now, not as it was
    // at creation.
    ghost.layer = 9;
    Object& solid = Body("solid", {1, 1.5f}, BodyType::Dynamic, Vec2{0.8f, 0.8f});
    Step(60);
    EXPECT_LT(ghost.GetTransform().Position().y, -1.0f);
    // The floor's top at 0.5 plus half the box, 0.4, gives 0.9.
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.9f, 0.05f);
}

TEST_F(Contacts, OneWayPlatformIsSolidOnlyFromAbove) {
    Object& shelf = engine.CreateObject("shelf");
    shelf.GetTransform().SetPosition({0, 3});
    // The collider has to opt in as well; the effector is a separate component on the same object.
    shelf.Add<BoxCollider>(Vec2{4, 0.2f}).SetUsedByEffector(true);
    shelf.Add<PlatformEffector>();
    Object& box = Body("box", {0, 1}, BodyType::Dynamic, Vec2{0.8f, 0.8f});
    box.Get<Rigidbody>()->SetVelocity({0, 10});  // jumps up through it
    Step(180);
    // The shelf's top is at 3.1, and half the box adds 0.4. Starting at 1, the box can only get
    // there by passing through the shelf from below.
    EXPECT_NEAR(box.GetTransform().Position().y, 3.5f, 0.05f);  // and lands on it
    EXPECT_NEAR(box.Get<Rigidbody>()->Velocity().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace physics_test
