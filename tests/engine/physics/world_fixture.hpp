/*
 * Gives each physics test its own engine with a Physics system, and a component that records
 * contact events as text. A test builds its objects with the helpers, adds a Log where it wants to
 * listen, advances time with Step and then counts the recorded strings. Layer names are static
 * state outside the engine, so the fixture resets them before each test.
 */
#pragma once
// A small world for physics tests: an engine with Physics, and builders for floors and bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/effector.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/engine.hpp"

namespace physics_test {

using namespace engine;

/// Writes down every contact event it gets, as "enter:other", "stay:other", "exit:other" and
/// "tenter:other" ... for triggers.
struct Log : Component {
    std::vector<std::string> events;
    // Copies of the enter events, kept so that a test can examine their details after the delivery
    // is over.
    std::vector<Collision> enters;
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("enter:" + c.GetObject().name);
        enters.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { events.push_back("stay:" + c.GetObject().name); }
    void OnCollisionExit(const Collision& c) override { events.push_back("exit:" + c.GetObject().name); }
    void OnTriggerEnter(Collider& o) override { events.push_back("tenter:" + o.GetObject().name); }
    void OnTriggerStay(Collider& o) override { events.push_back("tstay:" + o.GetObject().name); }
    void OnTriggerExit(Collider& o) override { events.push_back("texit:" + o.GetObject().name); }
    // Matches the whole string, so the prefix and the other object's name must both be given, as
    // in "enter:box".
    [[nodiscard]] int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

class PhysicsWorld : public ::testing::Test {
  protected:
    // The engine member is declared before the reference, so it is already built when AddSystem is
    // called on it. Swapping the two declarations would break this.
    PhysicsWorld() : physics(engine.AddSystem<Physics>()) { Layers::Reset(); }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(Time::kStep);
    }

    /// One static unit box per cell, centres at (x + 0.5, y + 0.5).
    Object& Cell(int x, int y, const std::string& name = "cell") {
        Object& o = engine.CreateObject(name);
        o.GetTransform().SetPosition({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        o.Add<BoxCollider>(Vec2{1, 1});
        return o;
    }
    // The end is exclusive: Floor(-2, 22) makes 24 cells, from x = -2 to x = 21, and x0 >= x1
    // makes none.
    void Floor(int x0, int x1, int y = 0) {
        for (int x = x0; x < x1; ++x) Cell(x, y, "floor");
    }

    // The trailing arguments go to the collider's constructor, so their meaning depends on Shape:
    // a size for a box, a radius for a circle.
    template <class Shape = BoxCollider, class... Args>
    Object& Body(const std::string& name, Vec2 at, BodyType type, Args&&... args) {
        Object& o = engine.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.Add<Shape>(std::forward<Args>(args)...);
        o.Add<Rigidbody>(type);
        return o;
    }

    Engine engine;
    Physics& physics;
};

}  // namespace physics_test
