// The floors of the physics figures: bare Box2D with as many bodies as the game's level has, set
// up the way the engine sets them up (cells on one static body per 16 x 16 chunk, 8 velocity and
// 3 position iterations, a step of 1/60 s).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <utility>

namespace bench {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kChunk = 16;

/// Unit cells as boxes on static chunk bodies.
class CellWorld {
  public:
    CellWorld() : world_(b2Vec2(0.0f, -9.81f)) {}
    b2World& World() { return world_; }
    void AddCell(int x, int y) {
        b2Body*& chunk = chunks_[{x / kChunk, y / kChunk}];
        if (!chunk) {
            b2BodyDef def;
            chunk = world_.CreateBody(&def);
        }
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f, b2Vec2(x + 0.5f, y + 0.5f), 0.0f);
        chunk->CreateFixture(&box, 0.0f);
    }
    b2Body* AddDynamic(float x, float y, bool round) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(x, y);
        def.fixedRotation = !round;
        b2Body* body = world_.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.4f;
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.4f);
        b2FixtureDef fixture;
        fixture.shape = round ? static_cast<const b2Shape*>(&circle) : &box;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
        return body;
    }
    void Step() { world_.Step(kStep, 8, 3); }

  private:
    b2World world_;
    std::map<std::pair<int, int>, b2Body*> chunks_;
};

/// Twenty closed rooms, each with ten moving bodies pushed along as walkers push themselves.
void BM_Box2dStepWith200Bodies(benchmark::State& state) {
    CellWorld cells;
    std::vector<b2Body*> bodies;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 5; ++row) {
            const int x0 = 1 + column * 10, y0 = 1 + row * 6;
            for (int x = x0; x <= x0 + 9; ++x) {
                cells.AddCell(x, y0);
                cells.AddCell(x, y0 + 5);
            }
            for (int y = y0 + 1; y < y0 + 5; ++y) {
                cells.AddCell(x0, y);
                cells.AddCell(x0 + 9, y);
            }
            for (int i = 0; i < 10; ++i)
                bodies.push_back(
                    cells.AddDynamic(x0 + 1.5f + (i % 8), y0 + 1.5f + (i / 8) * 2 + (i % 2), i % 3 == 0));
        }
    }
    for (int i = 0; i < 60; ++i) cells.Step();
    int frame = 0;
    for (auto _ : state) {
        const float push = (frame++ / 120) % 2 == 0 ? 2.0f : -2.0f;
        for (b2Body* body : bodies) body->SetLinearVelocity(b2Vec2(push, body->GetLinearVelocity().y));
        cells.Step();
    }
    state.counters["bodies"] = static_cast<double>(bodies.size());
}
BENCHMARK(BM_Box2dStepWith200Bodies)->Unit(benchmark::kMillisecond)->MinTime(1.0);

/// 26,000 cells as fixtures, one body, and the first step.
void BM_Box2dBuild26000Cells(benchmark::State& state) {
    for (auto _ : state) {
        auto cells = std::make_unique<CellWorld>();
        for (int i = 0; i < 26000; ++i) cells->AddCell(i % 201, i / 201);
        b2Body* robot = cells->AddDynamic(10.5f, 132.0f, false);
        cells->Step();
        benchmark::DoNotOptimize(robot->GetPosition());
        state.PauseTiming();
        cells.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Box2dBuild26000Cells)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace bench
