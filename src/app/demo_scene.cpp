/*
 * Fills an engine with one fixed scene: a camera with backdrops hung on it, a tiled ground with a
 * spike pit, ledges, a robot, turning gears, a dotted arc, looping sparks and a title drawn as
 * text. BuildDemoScene places everything in one pass in world units, and the arc, sparks and robot
 * share coordinates with the tiles and gears by repeated numbers, not by links between objects.
 * After that the components act on their own: Spin turns its object each frame, and Hud hands the
 * renderer a painter when it is created and takes it back when it is destroyed.
 */
#include "demo_scene.hpp"

#include <cmath>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/line_renderer.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/graphics/text.hpp"
#include "engine/graphics/tilemap.hpp"
#include "engine/scene/engine.hpp"

using namespace engine;

namespace {
constexpr const char* kStone = "sprites/demo/stone.svg";

struct Spin : Component {
    float degreesPerSecond = 45;
    void OnFrame() override {
        // Scaled by the frame's time, so the speed does not depend on the frame rate: at 60 frames
        // a second 45 degrees a second is 0.75 degrees a frame.
        GetTransform().SetLocalAngle(GetTransform().LocalAngle() +
                                     degreesPerSecond * World().GetTime().deltaTime);
    }
};

// Bobs up and down, as a pick-up waiting to be taken.
struct Bob : Component {
    Vec2 home;
    void Start() override { home = GetTransform().Position(); }
    void OnFrame() override {
        float t = static_cast<float>(World().GetTime().time);
        GetTransform().SetPosition(home + Vec2{0, 0.15f * std::sin(t * 3.0f)});
    }
};

// Draws the HUD's title line through the text API.
struct Hud : Component {
    void OnCreate() override {
        if (auto* r = World().GetSystem<Renderer>()) {
            // The painter is filed under this component, the same key OnDestroyed removes it by.
            // The lambda captures nothing and reads the viewport afresh on each call, so the text
            // follows the camera.
            r->AddPainter(this, 0, [](DrawList& list) {
                Rect view = Camera::Viewport();
                // One pixel of a picture 1920 high, in world units. In a view 35 units high that
                // is about 0.018, so the 64 pixel title is about 1.17 units.
                float px = view.h / 1920.0f;
                auto& text = TextRenderer::Get();
                TextStyle title{64 * px, Color::Hex(0xf4f7ff), FontWeight::Bold};
                float w = text.Measure("BOPVEX", title.pixelSize, title.weight);
                // Half of the width left over goes on each side, which centres the line whatever
                // its measured width.
                Vec2 at{view.x + (view.w - w) * 0.5f, view.y + 60 * px};
                // The shadow, a dark copy shifted by 5 pixels, is drawn first so that the title
                // covers it.
                text.Draw(list, "BOPVEX", at + Vec2{0, 5 * px},
                          {title.pixelSize, Color::Hex(0x141a2e, 0.6f), title.weight});
                text.Draw(list, "BOPVEX", at, title);
                TextStyle note{34 * px, Color::Hex(0x141a2e), FontWeight::Regular};
                const char* line = "Engine demo — tap to play soon";
                float nw = text.Measure(line, note.pixelSize);
                text.Draw(list, line, {view.x + (view.w - nw) * 0.5f, view.y + 150 * px}, note);
            });
        }
    }
    void OnDestroyed() override {
        if (auto* r = World().GetSystem<Renderer>()) r->RemovePainter(this);
    }
};

// The path also serves as the object's name. The position is where the pivot lies, by default the
// middle of the picture.
void Sprite(Engine& engine, const char* path, Vec2 at, Vec2 size, const char* layer,
            Vec2 pivot = {0.5f, 0.5f}) {
    Object& o = engine.CreateObject(path);
    o.GetTransform().SetPosition(at);
    auto& s = o.Add<SpriteRenderer>(path, size);
    s.pivot = pivot;
    s.SetSortingLayer(layer);
}
}  // namespace

void BuildDemoScene(Engine& engine) {
    Object& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({10, 14});
    auto& camera = cameraObject.Add<Camera>();
    // Half the height of the view: 17.5 gives the 35 units that the backdrops are sized to.
    camera.orthographicSize = 17.5f;
    camera.background = Color::Hex(0xb9c2ee);

    // The sky moves with the camera; the skylines drift behind it at their own depth.
    const std::pair<const char*, float> backdrops[] = {
        {"sprites/demo/sky.svg", 0}, {"sprites/demo/city_far.svg", 1}, {"sprites/demo/city_near.svg", 2}};
    for (auto [path, order] : backdrops) {
        Object& layer = engine.CreateObject(path, &cameraObject);
        // Evaluated from the left in floats: 35 * 9 / 16 is 19.6875, the width of a 9:16 view 35
        // high.
        auto& s = layer.Add<SpriteRenderer>(path, Vec2{35.0f * 9 / 16, 35.0f});
        s.SetSortingLayer("Background");
        s.orderInLayer = static_cast<int>(order);
    }
    Object& haze = engine.CreateObject("Haze", &cameraObject);
    haze.Add<SpriteRenderer>("sprites/demo/haze.svg", Vec2{35.0f * 9 / 16, 35.0f})
        .SetSortingLayer("Foreground");

    // Ground: a tilemap with a pit of spikes.
    Object& ground = engine.CreateObject("Ground");
    auto& map = ground.Add<Tilemap>();
    map.SetSortingLayer("Blocks");
    // Columns -2 to 21 reach past both sides of the view, which spans about 0.2 to 19.8 round x =
    // 10 on a 9:16 screen.
    for (int x = -2; x < 22; ++x) {
        for (int y = 0; y < 4; ++y) {
            // The pit is one cell deep: only row 3 of columns 7 to 11 is left out, and rows 0 to 2
            // stay stone under it. The spikes below go into those same cells, so both column
            // ranges must change together.
            bool pit = x >= 7 && x <= 11 && y == 3;
            if (!pit) map.SetCell({x, y}, {kStone});
        }
        if (x >= 7 && x <= 11) map.SetCell({x, 3}, {"sprites/demo/spikes.svg", Color{}, 0});
    }
    // Floating ledges.
    for (int x = 0; x < 5; ++x) map.SetCell({12 + x, 12}, {kStone});
    for (int x = 0; x < 4; ++x) map.SetCell({3 + x, 18}, {kStone, Color::Hex(0xd8e6ff)});
    for (int y = 4; y < 20; ++y) map.SetCell({19, y}, {kStone});

    // With the pivot at the bottom middle, y = 4 is where the feet stand, on top of ground rows 0
    // to 3.
    Sprite(engine, "sprites/demo/robot.svg", {3.5f, 4.0f}, {0.95f, 0.95f}, "Player", {0.5f, 0.0f});

    const std::pair<const char*, Vec2> gears[] = {{"sprites/demo/gear_cyan.svg", {9.5f, 8.5f}},
                                                  {"sprites/demo/gear_gold.svg", {14.5f, 14.5f}},
                                                  {"sprites/demo/gear_cyan.svg", {5.0f, 20.5f}}};
    for (auto [path, at] : gears) {
        Object& g = engine.CreateObject("Gear");
        g.GetTransform().SetPosition(at);
        g.Add<SpriteRenderer>(path, Vec2{1.0f, 1.0f}).SetSortingLayer("Effects");
        g.Add<Spin>();
        // A child of the gear, so it goes where the gear goes. It is wider than the gear (1.8
        // against 1.0) and sorted at -1 in the same layer, so it glows out from behind the rim.
        Object& halo = engine.CreateObject("Halo", &g);
        auto& glow = halo.Add<SpriteRenderer>("sprites/fx/spark.svg", Vec2{1.8f, 1.8f});
        glow.color = Color::Hex(0xffffff, 0.45f);
        glow.SetSortingLayer("Effects");
        glow.orderInLayer = -1;
    }

    // The aim arc: a row of dots along the flight of a jump.
    Object& arc = engine.CreateObject("Aim");
    auto& line = arc.Add<LineRenderer>();
    line.dotSprite = "sprites/fx/dot.svg";
    line.dotSpacing = 0.9f;
    line.startWidth = 0.42f;
    line.endWidth = 0.2f;
    line.endColor = Color{1, 1, 1, 0.6f};
    line.SetSortingLayer("Effects");
    std::vector<Vec2> points;
    // 41 points, 0.03 seconds apart, cover 1.2 seconds of flight from (3.5, 4.6), just above the
    // robot's feet. Speed 18 against gravity 22 peaks at t = 0.82, y about 11.96; the last point
    // is (11.9, 10.36).
    for (int i = 0; i <= 40; ++i) {
        float t = i * 0.03f;
        points.push_back(Vec2{3.5f, 4.6f} + Vec2{7.0f * t, 18.0f * t - 0.5f * 22.0f * t * t});
    }
    line.SetPoints(points);

    // Sparks round the gold gear.
    Object& sparks = engine.CreateObject("Sparks");
    // The gold gear's position, repeated: the sparks are not its child, so moving the gear means
    // moving both.
    sparks.GetTransform().SetPosition({14.5f, 14.5f});
    auto& ps = sparks.Add<ParticleSystem>();
    ps.sprite = "sprites/fx/spark.svg";
    ps.loop = true;
    ps.duration = 1.2f;
    ps.bursts = {{0.0f, 18}};
    // The longest life, 1.0, is shorter than the 1.2 loop, so one burst is gone before the next
    // starts.
    ps.lifetime = {0.5f, 1.0f};
    ps.speed = {1.5f, 3.5f};
    ps.size = {0.4f, 0.7f};
    ps.sizeOverLife = 0.3f;
    ps.colorA = Color::Hex(0xf6bf31);
    ps.colorB = Color::Hex(0xfff4d6);
    ps.gravity = {0, -4};
    ps.SetSortingLayer("Effects");
    ps.orderInLayer = 5;

    engine.CreateObject("Hud").Add<Hud>();
}
