#include "engine/graphics/drawable_index.hpp"
#include "engine/graphics/line_renderer.hpp"
#include "graphics_fixture.hpp"

namespace engine::testing {
namespace {

// Visibility is game state: it must come out the same whether or not anything is drawn.
class Visibility : public GraphicsTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override { renderer.SetDrawing(GetParam()); }
};

TEST_P(Visibility, EnteringAndLeavingViewGiveOneEventEach) {
    Object& o = Place({100, 0});
    auto& probe = o.Add<Probe>("p");
    auto& counter = o.Add<VisibilityCounter>();
    Frame(3);
    EXPECT_FALSE(probe.IsVisible());
    EXPECT_EQ(counter.appeared, 0);

    o.GetTransform().SetPosition({0, 0});
    Frame(3);
    EXPECT_TRUE(probe.IsVisible());
    EXPECT_EQ(counter.appeared, 1);
    EXPECT_EQ(counter.vanished, 0);

    // Moving about inside the view, and resting there long enough to go to the grid, changes nothing.
    for (int i = 0; i < DrawableIndex::kRestFrames + 5; ++i) {
        if (i < 5) o.GetTransform().Translate({0.5f, 0});
        Frame();
    }
    EXPECT_EQ(counter.appeared, 1);

    o.GetTransform().SetPosition({0, -40});
    Frame(3);
    EXPECT_FALSE(probe.IsVisible());
    EXPECT_EQ(counter.appeared, 1);
    EXPECT_EQ(counter.vanished, 1);

    // The camera comes to it instead.
    camera->GetTransform().SetPosition({0, -30});
    Frame();
    EXPECT_EQ(counter.appeared, 2);
}

TEST_P(Visibility, DisablingAVisibleDrawableMakesItInvisibleOnce) {
    Object& o = Place({0, 0});
    auto& probe = o.Add<Probe>("p");
    auto& counter = o.Add<VisibilityCounter>();
    Frame();
    ASSERT_EQ(counter.appeared, 1);
    probe.SetEnabled(false);
    Frame(2);
    EXPECT_FALSE(probe.IsVisible());
    EXPECT_EQ(counter.vanished, 1);
    probe.SetEnabled(true);
    Frame();
    EXPECT_EQ(counter.appeared, 2);
    o.SetActive(false);  // a whole object going away counts the same
    Frame();
    EXPECT_EQ(counter.vanished, 2);
    o.SetActive(true);
    Frame();
    EXPECT_EQ(counter.appeared, 3);
    // Destroying it is quiet and leaves nothing dangling.
    engine.Destroy(o);
    Frame(2);
    EXPECT_EQ(DrawableIndex::Get().LastStats().registered, 0u);
}

TEST_P(Visibility, StillDrawablesOffScreenCostNothing) {
    std::vector<Handle<Object>> far;
    for (int i = 0; i < 1000; ++i) far.emplace_back(Place({200.0f + (i % 40), 200.0f + (i / 40)}));
    for (auto& h : far) h->Add<Probe>("far");
    Object& near = Place({0, 0});
    near.Add<Probe>("near");
    Frame(DrawableIndex::kRestFrames + 2);  // everything still goes to rest in the grid
    auto stats = DrawableIndex::Get().LastStats();
    EXPECT_EQ(stats.resting, 1001u);
    EXPECT_EQ(stats.moving, 0u);
    EXPECT_EQ(stats.boundsTested, 1u);  // only the one near the camera is looked at

    // Something else moving does not make the still ones cost anything either.
    Object& runner = Place({1, 1});
    runner.Add<Probe>("runner");
    for (int i = 0; i < 5; ++i) {
        runner.GetTransform().Translate({0.1f, 0});
        Frame();
    }
    EXPECT_EQ(DrawableIndex::Get().LastStats().boundsTested, 2u);

    // The grid finds them when the camera arrives, and a resting one that moves is followed.
    camera->GetTransform().SetPosition({220, 212});
    Frame();
    size_t expected = 0;
    for (auto& h : far) expected += h->Get<Probe>()->WorldBounds().Overlaps(camera->ViewRect()) ? 1 : 0;
    size_t seen = 0;
    for (auto& h : far) seen += h->Get<Probe>()->IsVisible() ? 1 : 0;
    EXPECT_GT(expected, 400u);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(DrawableIndex::Get().LastStats().visible, expected);
    far[0]->GetTransform().SetPosition({0, 0});
    camera->GetTransform().SetPosition({0, 0});
    Frame();
    EXPECT_TRUE(far[0]->Get<Probe>()->IsVisible());
}

TEST_P(Visibility, ARestingDrawableWhoseBoundsGrowIsSeenInAStillScene) {
    Object& o = Place({0, 30});
    auto& line = o.Add<LineRenderer>();
    line.SetPoints({{0, 30}, {0, 31}});
    Frame(DrawableIndex::kRestFrames + 2);
    ASSERT_FALSE(line.IsVisible());
    ASSERT_EQ(DrawableIndex::Get().LastStats().moving, 0u);
    line.SetPoints({{0, 30}, {0, 0}});  // no transform moves in this frame
    Frame();
    EXPECT_TRUE(line.IsVisible());
}

INSTANTIATE_TEST_SUITE_P(DrawnOrNot, Visibility, ::testing::Bool());

TEST_F(GraphicsTest, DrawsByLayerThenOrderThenDepthThenSceneOrder) {
    std::vector<std::string> drawn;
    struct Spec {
        const char* label;
        const char* layer;
        int order;
        float z;
    } specs[] = {
        {"fg", "Foreground", -5, 0}, {"player", "Player", 0, 0}, {"bg", "Background", 9, 0},
        {"late", "Blocks", 1, 0},    {"early", "Blocks", 0, 0},  {"far", "Blocks", 0, 5},
        {"second", "Blocks", 0, -1}, {"third", "Blocks", 0, -1},
    };
    for (const Spec& s : specs) {
        Object& o = Place({0, 0}, s.label);
        o.GetTransform().SetZ(s.z);
        auto& p = o.Add<Probe>(s.label, &drawn);
        p.SetSortingLayer(s.layer);
        p.orderInLayer = s.order;
    }
    Frame();
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"bg", "far", "early", "second", "third", "late", "player", "fg"}));
}

}  // namespace
}  // namespace engine::testing
