// Contact handlers that change the world while contacts are being delivered: they end contacts
// (which delivers exits inside the delivery), destroy and make bodies, add components and ask
// queries. Every event must name colliders that still exist, and each receiver must hear a
// consistent story for each pair. Meant to be run under the address sanitizer as well.
#include <cmath>
#include <map>
#include <string>

#include "world_fixture.hpp"

namespace physics_test {
namespace {

using ChangesDuringDelivery = PhysicsWorld;

/// Follows each pair's state as one receiver hears it.
struct Checker : Component {
    std::map<const Collider*, bool> solid, trigger;
    std::vector<std::string> faults;
    int events = 0;

    // Reading the other side's name touches its memory: a freed collider shows up here.
    void Hear(std::map<const Collider*, bool>& in, const Collider& other, char kind) {
        ++events;
        const std::string& name = other.GetObject().name;
        bool& touching = in[&other];
        if (kind == 'e' && touching) faults.push_back(GetObject().name + ": second enter from " + name);
        if (kind == 's' && !touching)
            faults.push_back(GetObject().name + ": stay without enter from " + name);
        touching = kind != 'x';
    }
    void Solid(const Collision& c, char kind) {
        EXPECT_EQ(&c.otherCollider->GetObject(), &GetObject());
        for (const ContactPoint& p : c.contacts) EXPECT_TRUE(std::isfinite(p.point.x));
        Hear(solid, *c.collider, kind);
    }
    void OnCollisionEnter(const Collision& c) override { Solid(c, 'e'); }
    void OnCollisionStay(const Collision& c) override { Solid(c, 's'); }
    void OnCollisionExit(const Collision& c) override { Solid(c, 'x'); }
    void OnTriggerEnter(Collider& o) override { Hear(trigger, o, 'e'); }
    void OnTriggerStay(Collider& o) override { Hear(trigger, o, 's'); }
    void OnTriggerExit(Collider& o) override { Hear(trigger, o, 'x'); }
};

/// Does something to the world on its events, chosen by a counter so that runs repeat.
struct Meddler : Component {
    std::vector<Handle<Object>>* boxes = nullptr;
    int index = 0;
    int calls = 0;

    Object* Box(int offset) {
        auto& all = *boxes;
        return all[static_cast<size_t>(index + offset) % all.size()].Get();
    }
    void Act() {
        ++calls;
        Engine& engine = Engine::Current();
        switch ((calls + index) % 11) {
            case 0:  // end the neighbour's contacts now; they come back on a later event
                if (Object* o = Box(1)) o->Get<Collider>()->SetEnabled(!o->Get<Collider>()->Enabled());
                break;
            case 1:
                if (Object* o = Box(3)) o->Get<Collider>()->SetTrigger(!o->Get<Collider>()->IsTrigger());
                break;
            case 2:
                GetObject().Get<Collider>()->SetTrigger(!GetObject().Get<Collider>()->IsTrigger());
                break;
            case 3:
                if (Object* o = Box(5)) o->SetActive(!o->ActiveSelf());
                break;
            case 4:
                if (Object* o = Box(2)) o->Get<Rigidbody>()->SetSimulated(!o->Get<Rigidbody>()->Simulated());
                break;
            case 5:  // grows the list of components being delivered to
                if (GetObject().Components().size() < 12) GetObject().Add<Component>();
                break;
            case 6: {  // a query inside a delivery
                auto found = Physics::OverlapBoxAll(GetTransform().Position(), {3, 3}, 0.0f);
                EXPECT_FALSE(found.empty());
                break;
            }
            case 7:  // destroyed at the end of the frame, replaced by a new box made now
                if (calls % 4 == 0) {
                    engine.Destroy(GetObject());
                    Spawn(engine, GetTransform().Position() + Vec2{0, 1.5f}, index, *boxes);
                }
                break;
            case 8:
                if (Object* o = Box(7)) o->Get<Rigidbody>()->SetVelocity({0, 4});
                break;
            default:
                break;
        }
    }
    void OnCollisionEnter(const Collision&) override { Act(); }
    void OnCollisionStay(const Collision&) override {
        if (calls % 3 == 0) Act();
        ++calls;
    }
    void OnCollisionExit(const Collision&) override { Act(); }
    void OnTriggerEnter(Collider&) override { Act(); }
    void OnTriggerExit(Collider&) override { Act(); }

    static void Spawn(Engine& engine, Vec2 at, int index, std::vector<Handle<Object>>& boxes) {
        Object& o = engine.CreateObject("box" + std::to_string(index) + "." + std::to_string(boxes.size()));
        o.GetTransform().SetPosition(at);
        o.Add<BoxCollider>(Vec2{0.9f, 0.9f});
        o.Add<Rigidbody>();
        o.Add<Checker>();
        auto& m = o.Add<Meddler>();
        m.boxes = &boxes;
        m.index = index;
        boxes[static_cast<size_t>(index)] = Handle<Object>(&o);
    }
};

TEST_F(ChangesDuringDelivery, HandlersThatChangeTheWorldDuringDeliveryKeepEveryPairConsistent) {
    Floor(-2, 22);
    Object& zone = engine.CreateObject("zone");
    zone.GetTransform().SetPosition({6, 1});
    zone.Add<BoxCollider>(Vec2{6, 2}).SetTrigger(true);
    auto& zoneChecker = zone.Add<Checker>();
    std::vector<Handle<Object>> boxes(18);
    for (int i = 0; i < 18; ++i) {
        // Two rows, side by side, so that boxes touch each other as well as the floor.
        Meddler::Spawn(engine, {0.5f + static_cast<float>(i % 9) * 0.92f * 2.0f, 1.0f + (i / 9) * 1.0f}, i,
                       boxes);
    }
    int heard = 0;
    for (int step = 0; step < 400; ++step) {
        Step();
        if (step % 50 == 49) {  // the boxes that fell or flew away come back
            for (auto& h : boxes) {
                if (Object* o = h.Get()) {
                    if (!o->ActiveSelf()) o->SetActive(true);
                    o->Get<Collider>()->SetEnabled(true);
                    o->Get<Collider>()->SetTrigger(false);
                    o->Get<Rigidbody>()->SetSimulated(true);
                    if (o->GetTransform().Position().y < -2.0f) o->GetTransform().SetPosition({5, 3});
                }
            }
        }
    }
    std::vector<std::string> faults = zoneChecker.faults;
    for (auto& h : boxes) {
        if (Object* o = h.Get()) {
            auto* checker = o->Get<Checker>();
            heard += checker->events;
            faults.insert(faults.end(), checker->faults.begin(), checker->faults.end());
        }
    }
    EXPECT_GT(heard, 400);
    EXPECT_GT(zoneChecker.events, 10);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

// The first side's handler ends the contact: the second side hears no enter for it, and both
// hear the exit once.
TEST_F(ChangesDuringDelivery, AContactEndedByTheFirstSideNeverReachesTheSecondAsAnEnter) {
    struct Ender : Component {
        void OnCollisionEnter(const Collision& c) override { c.collider->SetEnabled(false); }
    };
    Object& floor = engine.CreateObject("floor");
    floor.Add<BoxCollider>(Vec2{10, 1});
    auto& floorLog = floor.Add<Log>();
    floor.Add<Ender>();
    Object& box = Body("box", {0, 1.2f}, BodyType::Dynamic, Vec2{0.8f, 0.8f});
    auto& boxLog = box.Add<Log>();
    Step(30);
    EXPECT_EQ(floorLog.Count("enter:box"), 1);
    EXPECT_EQ(floorLog.Count("exit:box"), 1);
    EXPECT_EQ(boxLog.Count("exit:floor"), 1);
    EXPECT_EQ(boxLog.Count("stay:floor"), 0);
    EXPECT_EQ(boxLog.Count("enter:floor"), 0);
}

}  // namespace
}  // namespace physics_test
