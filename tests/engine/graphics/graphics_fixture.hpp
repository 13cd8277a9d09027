/*
 * Gives graphics tests a running engine without a window to watch: the fixture adds a renderer and
 * one camera, Place puts objects into the world and Frame advances it. Probe and VisibilityCounter
 * record the calls they receive, so a test can check draw order and visibility changes without
 * reading pixels.
 */
#pragma once
// A headless engine with a renderer and a camera, and small drawables that tell what happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/paths.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"

namespace engine::testing {

/// A 1 x 1 drawable that records when it draws.
struct Probe : Drawable {
    explicit Probe(std::string name, std::vector<std::string>* drawLog = nullptr)
        : label(std::move(name)), log(drawLog) {}
    std::string label;
    // Not owned and may be null, in which case drawing records nothing. Otherwise the vector must
    // outlive the drawing.
    std::vector<std::string>* log;
    [[nodiscard]] Rect WorldBounds() const override {
        Vec2 p = GetTransform().Position();
        // The position is the centre: at (3, 2) the bounds start at (2.5, 1.5).
        return {p.x - 0.5f, p.y - 0.5f, 1, 1};
    }
    void Draw(DrawContext&) override {
        if (log) log->push_back(label);
    }
};

/// Counts the visibility events its object gets.
struct VisibilityCounter : Component {
    int appeared = 0;
    int vanished = 0;
    void OnBecameVisible() override { ++appeared; }
    void OnBecameInvisible() override { ++vanished; }
};

class GraphicsTest : public ::testing::Test {
  protected:
    explicit GraphicsTest(int width = 540, int height = 960)
        : renderer(engine.AddSystem<Renderer>(width, height)) {
        log::SetQuiet(true);
        Object& o = engine.CreateObject("Camera");
        camera = &o.Add<Camera>();
        // Half the view's height, so 35 units are visible from top to bottom.
        camera->orthographicSize = 17.5f;
        camera->background = Color{0, 0, 1, 1};
    }
    ~GraphicsTest() override { log::SetQuiet(false); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
    }
    Object& Place(Vec2 at, const std::string& name = "thing") {
        Object& o = engine.CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o;
    }

    // Must stay declared before the renderer: members are initialised in this order, and the
    // renderer reference comes from calling AddSystem on the engine.
    Engine engine;
    Renderer& renderer;
    Camera* camera = nullptr;
};

}  // namespace engine::testing
