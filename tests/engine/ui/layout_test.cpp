#include "engine/ui/layout.hpp"

#include "ui_fixture.hpp"

namespace engine::ui::testing {
namespace {

struct WindowCase {
    Vec2 window;
    float scale;
    Vec2 offset;
    float height;  // of the laid-out area, in reference pixels
};

// A wide window shows the portrait view whole and centred; a taller one scales it by width
// and lets it grow, so the top and bottom anchors meet the window's edges.
TEST_F(UiTest, AnchorsFollowTheCanvasOnEveryWindow) {
    Object& canvas = MakeCanvas();
    Object& corner = engine.CreateObject("corner", &canvas);
    auto& cornerRect = corner.Add<RectTransform>();
    cornerRect.anchorMin = cornerRect.anchorMax = {1, 0};
    cornerRect.pivot = {1, 0};
    cornerRect.size = {200, 100};
    cornerRect.position = {-20, 20};
    Object& foot = engine.CreateObject("foot", &canvas);
    auto& footRect = foot.Add<RectTransform>().At({0, 1}, {300, 120}, {30, -40});
    Object& fill = engine.CreateObject("fill", &canvas);
    auto& fillRect = fill.Add<RectTransform>().Stretch(40, 100, 40, 300);

    for (const WindowCase& c :
         {WindowCase{{540, 960}, 0.5f, {0, 0}, 1920}, WindowCase{{1080, 2340}, 1.0f, {0, 0}, 2340},
          WindowCase{{540, 1170}, 0.5f, {0, 0}, 2340},
          WindowCase{{1920, 1080}, 0.5625f, {656.25f, 0}, 1920}}) {
        SCOPED_TRACE(c.window.y);
        canvases->SetWindowSize(c.window);
        Frame();
        EXPECT_EQ(cornerRect.LocalRect(), (Rect{860, 20, 200, 100}));
        const Rect& s = cornerRect.ScreenRect();
        EXPECT_FLOAT_EQ(s.x, c.offset.x + 860 * c.scale);
        EXPECT_FLOAT_EQ(s.y, c.offset.y + 20 * c.scale);
        EXPECT_FLOAT_EQ(s.w, 200 * c.scale);
        EXPECT_EQ(footRect.LocalRect(), (Rect{30, c.height - 160, 300, 120}));
        EXPECT_FLOAT_EQ(footRect.ScreenRect().y + footRect.ScreenRect().h,
                        c.offset.y + (c.height - 40) * c.scale);
        EXPECT_EQ(fillRect.LocalRect(), (Rect{40, 100, 1000, c.height - 400}));
        EXPECT_FLOAT_EQ(fillRect.ScreenRect().h, (c.height - 400) * c.scale);
    }
    // In a tall window nothing is cut: the area reaches the window's bottom, and is hit there.
    canvases->SetWindowSize({1080, 2340});
    Frame();
    EXPECT_EQ(canvases->Raycast({100, 2250}), nullptr);
    Object& low = MakeBox(canvas, {0, 2200, 200, 100});
    Frame();
    EXPECT_EQ(canvases->Raycast({100, 2250}), &low);
}

// A picture that reaches past the portrait view is cut at its edge in a wide window, as it
// would be by a phone's screen, and cannot be touched beside it; the canvas's own backdrop
// fills the bars.
TEST_F(UiTest, TheCanvasEndsAtItsReferenceAreaAndItsBackdropFillsTheWindow) {
    Object& canvas = MakeCanvas();
    canvas.Add<Image>().raycastTarget = true;
    Object& wide = MakeBox(canvas, {-300, 100, 1680, 400});
    canvases->SetWindowSize({1920, 1080});  // the view spans x 656.25 to 1263.75
    Frame();
    EXPECT_EQ(canvas.Get<RectTransform>()->ScreenRect(), (Rect{0, 0, 1920, 1080}));
    const auto& batches = canvases->List().Batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_FALSE(batches[0].clipped);
    ASSERT_TRUE(batches[1].clipped);
    EXPECT_FLOAT_EQ(batches[1].clip.x, 656.25f);
    EXPECT_FLOAT_EQ(batches[1].clip.w, 1080 * 0.5625f);
    EXPECT_EQ(canvases->Raycast({700, 200}), &wide);
    EXPECT_EQ(canvases->Raycast({400, 200}), &canvas);
    EXPECT_EQ(canvases->Raycast({1500, 200}), &canvas);
}

TEST_F(UiTest, ColumnStacksChildrenAndFitterGrowsWithThem) {
    Object& canvas = MakeCanvas();
    Object& column = engine.CreateObject("column", &canvas);
    auto& columnRect = column.Add<RectTransform>();
    columnRect.anchorMin = {0, 0};
    columnRect.anchorMax = {1, 0};
    columnRect.pivot = {0.5f, 0};
    columnRect.size = {0, 0};
    auto& group = column.Add<LayoutGroup>();
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    column.Add<ContentSizeFitter>();
    std::vector<RectTransform*> rows;
    for (float h : {100.0f, 50.0f, 70.0f}) {
        Object& row = MakeBox(column, {0, 0, 10, h});
        rows.push_back(row.Get<RectTransform>());
    }
    Frame();
    Frame();  // children placed by the group are resolved in the same pass; a second pass is stable
    EXPECT_FLOAT_EQ(columnRect.LocalRect().h, 20 + 100 + 5 + 50 + 5 + 70 + 40);
    EXPECT_EQ(rows[0]->LocalRect(), (Rect{10, 20, 1040, 100}));
    EXPECT_EQ(rows[2]->LocalRect(), (Rect{10, 180, 1040, 70}));
}

TEST_F(UiTest, RowSharesSpareSpaceByFlexAndGridWraps) {
    Object& canvas = MakeCanvas();
    Object& row = engine.CreateObject("row", &canvas);
    row.Add<RectTransform>().At({0, 0}, {1000, 100});
    auto& group = row.Add<LayoutGroup>();
    group.kind = LayoutGroup::Kind::Row;
    group.spacing = 20;
    Object& fixed = MakeBox(row, {0, 0, 200, 100});
    Object& flex = MakeBox(row, {0, 0, 0, 100});
    flex.Add<LayoutElement>().flexible = 1;

    Object& grid = engine.CreateObject("grid", &canvas);
    grid.Add<RectTransform>().At({0, 0}, {330, 400}, {0, 500});
    auto& cells = grid.Add<LayoutGroup>();
    cells.kind = LayoutGroup::Kind::Grid;
    cells.cellSize = {100, 100};
    cells.gridSpacing = {10, 10};
    cells.crossAlign = 0;
    std::vector<Object*> items;
    for (int i = 0; i < 4; ++i) items.push_back(&MakeBox(grid, {0, 0, 1, 1}));
    Frame();
    Frame();
    EXPECT_EQ(fixed.Get<RectTransform>()->LocalRect(), (Rect{0, 0, 200, 100}));
    EXPECT_EQ(flex.Get<RectTransform>()->LocalRect(), (Rect{220, 0, 780, 100}));
    EXPECT_EQ(items[2]->Get<RectTransform>()->LocalRect(), (Rect{220, 500, 100, 100}));
    EXPECT_EQ(items[3]->Get<RectTransform>()->LocalRect(), (Rect{0, 610, 100, 100}));
}

}  // namespace
}  // namespace engine::ui::testing
