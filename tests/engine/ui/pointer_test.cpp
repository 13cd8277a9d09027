/*
 * Sends pointer events into small canvas scenes and checks which object takes them: the topmost
 * hit, enter and exit, button clicks, and drags and wheel steps on a list. Tests run a Frame after
 * adding or hiding objects, before they aim at them. The list tests share a fixture that records
 * the numbers of clicked rows, which tells a tap from a drag.
 */
#include <string>

#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_view.hpp"
#include "ui_fixture.hpp"

namespace engine::ui::testing {
namespace {

TEST_F(UiTest, RaycastPicksTheTopmostTarget) {
    Object& low = MakeCanvas(0);
    Object& high = MakeCanvas(5);
    Object& under = MakeBox(low, {0, 0, 500, 500});
    Object& over = MakeBox(low, {100, 100, 200, 200});
    MakeBox(low, {100, 100, 100, 100}, /*target=*/false);  // drawn on top but not a target
    Object& badge = MakeBox(high, {400, 400, 50, 50});
    badge.tag = "badge";
    Frame();
    EXPECT_EQ(canvases->Raycast({50, 50}), &under);
    EXPECT_EQ(canvases->Raycast({150, 150}), &over);
    EXPECT_EQ(canvases->Raycast({420, 420}), &badge);  // the higher canvas wins over a later object
    EXPECT_EQ(canvases->Raycast({420, 420}, "badge"), &badge);
    // With a tag given, an untagged object under the point is no match, so the answer is null and
    // not the box there.
    EXPECT_EQ(canvases->Raycast({150, 150}, "badge"), nullptr);
    EXPECT_EQ(canvases->Raycast({900, 900}), nullptr);
    over.SetActive(false);
    Frame();
    EXPECT_EQ(canvases->Raycast({150, 150}), &under);
}

TEST_F(UiTest, CanvasesOfEqualOrderStackInSceneOrderWhenEverTheyWake) {
    Object& first = engine.CreateObject("first");
    first.SetActive(false);  // its canvas is made after the second's
    first.Add<RectTransform>();
    first.Add<Canvas>();
    Object& second = MakeCanvas(0);
    Object& a = MakeBox(first, {0, 0, 200, 200});
    // Covers the same square as a, so whichever is hit tells which canvas is on top.
    Object& b = MakeBox(second, {0, 0, 200, 200});
    Frame();
    EXPECT_EQ(canvases->Raycast({50, 50}), &b);
    first.SetActive(true);
    Frame();
    // The first canvas woke last, so stacking by waking order would give a here.
    EXPECT_EQ(canvases->Raycast({50, 50}), &b) << "the later object stays on top";
    engine.Destroy(second);
    // Destroy takes effect at the end of a frame: the first Frame still has the object, the second
    // runs without it.
    Frame();
    Frame();
    EXPECT_EQ(canvases->Raycast({50, 50}), &a);
}

// Probes append to one borrowed vector, so the order of events between objects can be checked too.
// The vector must outlive the last event sent.
struct HoverProbe : Component {
    std::vector<std::string>* log;
    std::string name;
    HoverProbe(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnPointerEnter(const PointerEvent&) override { log->push_back(name + ".enter"); }
    void OnPointerExit(const PointerEvent&) override { log->push_back(name + ".exit"); }
};

TEST_F(UiTest, ThePointerEntersAndLeavesTheTopmostTarget) {
    Object& canvas = MakeCanvas();
    std::vector<std::string> log;
    MakeBox(canvas, {0, 0, 400, 400}).Add<HoverProbe>(&log, "a");
    MakeBox(canvas, {200, 0, 400, 400}).Add<HoverProbe>(&log, "b");
    Frame();
    Send(RawPointer::Kind::Move, {100, 100});
    Send(RawPointer::Kind::Move, {300, 100});  // b covers a here
    Send(RawPointer::Kind::Move, {900, 900});
    // At x 300 the pointer is still inside a's rect, yet a is left: hovering belongs to the
    // topmost target alone, and the exit comes before the next enter.
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.exit", "b.enter", "b.exit"}));
}

TEST_F(UiTest, ACoveredButtonDoesNotClick) {
    Object& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas, {0, 0, 400, 200}, &clicks);
    MakeBox(canvas, {200, 0, 400, 400});  // a panel over the right half
    Frame();
    // The panel has no Button of its own and still takes the tap; the press does not fall through
    // to the button beneath.
    Tap({300, 100});
    EXPECT_EQ(clicks, 0);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events->IsPointerOverUI(1));

    // A press that leaves the button, or is canceled, does not click either; nor does a disabled one.
    Send(RawPointer::Kind::Down, {100, 100});
    EXPECT_TRUE(button.Pressed());
    EXPECT_TRUE(events->IsPointerOverUI(0));
    Send(RawPointer::Kind::Up, {900, 1500});
    Send(RawPointer::Kind::Down, {100, 100});
    Send(RawPointer::Kind::Cancel, {100, 100});
    button.SetInteractable(false);
    Tap({100, 100});
    // Still the single click from the tap at (100, 100): the release outside, the cancel and the
    // disabled tap add none.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Pressed());

    // The looks tint a button's own colour rather than replace it.
    Object& swatch = MakeBox(canvas, {0, 1000, 200, 200});
    Image& image = *swatch.Get<Image>();
    image.color = Color::Hex(0xff0000);
    Button& red = swatch.Add<Button>();
    red.SetInteractable(false);
    // Tint and colour multiply: red 1 gives the tint's red, and green 0 stays 0 whatever the tint.
    // No Frame has run since, so SetInteractable applies the look at once.
    EXPECT_FLOAT_EQ(image.color.r, red.disabledTint.r);
    EXPECT_FLOAT_EQ(image.color.g, 0);
    EXPECT_FLOAT_EQ(image.color.a, red.disabledTint.a);
}

class ListTest : public UiTest {
  protected:
    // A 600 high viewport over a column of ten 200 high buttons.
    ListTest() {
        Object& canvas = MakeCanvas();
        Object& view = engine.CreateObject("view", &canvas);
        view.Add<RectTransform>().At({0, 0}, {800, 600}, {0, 100});
        view.Add<Image>();
        view.Add<Mask>();
        scroll = &view.Add<ScrollView>();
        Object& content = engine.CreateObject("content", &view);
        auto& rect = content.Add<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        // The height is left to the fitter: ten rows of 200 make 2000, and less the 600 high
        // viewport that leaves 1400 as the furthest offset.
        rect.size = {800, 0};
        content.Add<LayoutGroup>();
        content.Add<ContentSizeFitter>();
        scroll->content = &rect;
        for (int i = 0; i < 10; ++i) {
            Object& row = engine.CreateObject("row", &content);
            row.Add<RectTransform>().size = {800, 200};
            row.Add<Image>();
            auto& b = row.Add<Button>();
            // The index is captured by value, so clicked holds row numbers in the order of the
            // clicks.
            b.onClick.SubscribeForever([this, i] { clicked.push_back(i); });
        }
        Frame();
        Frame();
    }
    ScrollView* scroll;
    std::vector<int> clicked;
};

TEST_F(ListTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    // The viewport starts at y 100, so y 500 is 400 into the content, on row 2. Moving the finger
    // up by 300 raises the offset by as much.
    Drag({400, 500}, {0, -300});
    EXPECT_TRUE(clicked.empty());
    EXPECT_GE(scroll->Offset().y, 299);  // followed the finger, and coasts on
    const float released = scroll->Offset().y;
    for (int i = 0; i < 120; ++i) Frame();  // then stops within the content
    EXPECT_GT(scroll->Offset().y, released);
    EXPECT_LE(scroll->Offset().y, 1400);
    EXPECT_EQ(scroll->Velocity(), Vec2{});

    const float offset = scroll->Offset().y;
    Tap({400, 150});  // the row under the top of the viewport
    ASSERT_EQ(clicked.size(), 1u);
    // A tap at y 150 is 50 below the viewport's top, so it lands at 50 + offset in the content; an
    // offset of 500 would give 550 / 200, row 2.
    EXPECT_EQ(clicked[0], static_cast<int>((50 + offset) / 200));
}

TEST_F(ListTest, ContentStretchedAcrossTheViewKeepsItsWidthWhenScrolled) {
    auto& rect = *scroll->content;
    rect.anchorMin = {0, 0};
    // Anchored at both sides, the content takes its width from the viewport, and a size of 0 means
    // the full 800. Scrolling must move it without changing that.
    rect.anchorMax = {1, 0};
    rect.size = {0, 0};
    Frame();
    ASSERT_FLOAT_EQ(rect.LocalRect().w, 800);
    Drag({400, 500}, {0, -300});
    Frame();
    EXPECT_GE(scroll->Offset().y, 299);
    EXPECT_FLOAT_EQ(rect.LocalRect().w, 800);
}

TEST_F(ListTest, PulledPastTheStartItSpringsBack) {
    Drag({400, 300}, {0, 200});
    // A pull of 200 past the start should give about -100; the two bounds leave 50 either way.
    EXPECT_LT(scroll->Offset().y, -50);  // gives way, by half
    EXPECT_GT(scroll->Offset().y, -150);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(scroll->Offset().y, 0);
}

TEST_F(ListTest, WheelScrollsWithinBoundsAndClippedRowsAreNotHit) {
    Send(RawPointer::Kind::Wheel, {400, 400}, 0, -2);
    EXPECT_FLOAT_EQ(scroll->Offset().y, 2 * scroll->wheelStep);
    // Unlike a drag, the wheel cannot pull past an end: the offset stops at 1400 here and at 0 on
    // the way back.
    Send(RawPointer::Kind::Wheel, {400, 400}, 0, -100);
    EXPECT_FLOAT_EQ(scroll->Offset().y, 1400);
    Send(RawPointer::Kind::Wheel, {400, 400}, 0, 100);
    EXPECT_FLOAT_EQ(scroll->Offset().y, 0);
    Frame();
    // The viewport ends at y 700. At offset 0 this point is 700 into the content, on row 3, which
    // the mask cuts off, so it must not be hit.
    Tap({400, 800});  // a row laid out below the viewport
    EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace engine::ui::testing
