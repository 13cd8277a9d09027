#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/input_field.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_fixture.hpp"

namespace engine::ui::testing {
namespace {

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
    Object& canvas = MakeCanvas();
    Object& groupObject = engine.CreateObject("group", &canvas);
    auto& group = groupObject.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        Object& box = MakeBox(canvas, {i * 200.0f, 0, 150, 150});
        Toggle& t = box.Add<Toggle>();
        t.onChanged.SubscribeForever([&changes, i](bool) { ++changes[i]; });
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    toggles[0]->SetOn(true, false);
    Frame();
    auto on = [&] { return std::vector<bool>{toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn()}; };
    Tap({275, 75});
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
    Tap({275, 75});  // clicking the one that is on keeps it on
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 0}));
    group.allowSwitchOff = true;
    Tap({275, 75});
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false}));
}

TEST_F(UiTest, SliderFollowsTheFingerWithinItsRange) {
    Object& canvas = MakeCanvas();
    Object& box = MakeBox(canvas, {100, 100, 800, 100});
    Slider& slider = box.Add<Slider>();
    slider.min = 0;
    slider.max = 10;
    slider.wholeNumbers = true;
    Frame();
    Send(RawPointer::Kind::Down, {500, 150});
    EXPECT_EQ(slider.Value(), 5);
    Send(RawPointer::Kind::Move, {1060, 150});
    EXPECT_EQ(slider.Value(), 10);
    Send(RawPointer::Kind::Up, {1060, 150});
}

TEST_F(UiTest, InputFieldTakesTextUpToItsLimit) {
    Object& canvas = MakeCanvas();
    Object& box = MakeBox(canvas, {0, 0, 600, 120});
    InputField& field = box.Add<InputField>();
    field.charLimit = 5;
    field.placeholder = "Name";
    Text& view = box.Add<Text>();
    field.view = &view;
    std::vector<std::string> submitted;
    field.onSubmit.SubscribeForever([&](const std::string& s) { submitted.push_back(s); });
    Frame();
    EXPECT_EQ(view.text, "Name");
    input->QueueText("ignored");  // not focused yet
    Tap({100, 60});
    EXPECT_TRUE(field.Focused());
    EXPECT_EQ(field.Value(), "");

    input->QueueText("h\xC3\xA9llo world");  // five characters fit, one of them two bytes
    Frame();
    EXPECT_EQ(field.Value(), "h\xC3\xA9llo");
    auto press = [&](Key key) {
        input->QueueKey(key);
        Frame();
    };
    press(Key::Backspace);
    press(Key::Backspace);
    EXPECT_EQ(field.Value(), "h\xC3\xA9l");
    press(Key::Backspace);
    press(Key::Backspace);  // takes the whole two-byte character
    EXPECT_EQ(field.Value(), "h");
    input->QueueText("<b>");
    press(Key::Enter);
    EXPECT_EQ(field.Value(), "h<b>");
    EXPECT_EQ(submitted, (std::vector<std::string>{"h<b>"}));
    EXPECT_TRUE(view.plain);  // what a player typed is shown as typed

    field.content = InputField::Content::Password;
    field.SetValue("abc");
    EXPECT_EQ(field.Shown().substr(0, 9), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    Tap({900, 900});  // a press elsewhere ends the focus
    EXPECT_FALSE(field.Focused());
}

TEST(RichText, ParsesTagsAndLeavesOtherTextAlone) {
    const TextRun base{"", Color::Hex(0xffffff), 40, false};
    auto runs = ParseRichText(
        "Hard <color=#26D9E1>level</color> <size=20><b>x</b></size> <i>y</i> <color=#zz>", base, false);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (TextRun{"Hard ", base.color, 40, false}));
    EXPECT_EQ(runs[1], (TextRun{"level", Color::Hex(0x26D9E1), 40, false}));
    EXPECT_EQ(runs[2].text, " ");
    EXPECT_EQ(runs[3], (TextRun{"x", base.color, 20, true}));
    EXPECT_EQ(runs[4].text, " <i>y</i> <color=#zz>");

    // A player's name is shown exactly as typed.
    const std::string name = "<color=#ff0000>admin</color><size=300>";
    auto plain = ParseRichText(name, base, true);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0], (TextRun{name, base.color, 40, false}));
}

TEST_F(UiTest, TextWrapsAlignsAndShrinksToFit) {
    Text t;
    t.text = "aaaa bbbb cccc";
    t.size = 20;  // ten pixels a character
    t.wrap = true;
    t.horizontal = Align::Center;
    TextLayout layout = t.Layout(text, {95, 100});
    ASSERT_EQ(layout.runs.size(), 4u);  // "aaaa", " ", "bbbb" / "cccc": the space at the break goes
    EXPECT_FLOAT_EQ(layout.size.y, 50);
    EXPECT_FLOAT_EQ(layout.runs.back().at.x, (95 - 40) / 2.0f);

    t.wrap = false;
    t.bestFit = true;
    t.minSize = 8;
    layout = t.Layout(text, {70, 100});
    EXPECT_LE(layout.size.x, 70);
    EXPECT_LT(layout.fontSize, 20);
}

// A text laid out again keeps no piece of its earlier layout, longer or shorter, marked up or not.
TEST_F(UiTest, TextLaidOutAgainShowsOnlyItsNewText) {
    Text t;
    t.size = 20;
    t.wrap = true;
    struct Case {
        const char* text;
        std::vector<std::string> runs;
        float height;
    };
    for (const Case& c : {Case{"aaaa bbbb cccc dddd", {"aaaa", " ", "bbbb", "cccc", " ", "dddd"}, 50},
                          Case{"9", {"9"}, 25}, Case{"a <color=#ff0000>bb</color>", {"a", " ", "bb"}, 25},
                          Case{"x\n\ny", {"x", "y"}, 75}, Case{"10", {"10"}, 25}}) {
        TextLayout layout = t.Layout(text, {95, 100});
        t.text = c.text;
        layout = t.Layout(text, {95, 100});
        std::vector<std::string> runs;
        for (const PlacedRun& r : layout.runs) runs.push_back(r.run.text);
        EXPECT_EQ(runs, c.runs) << c.text;
        EXPECT_FLOAT_EQ(layout.size.y, c.height) << c.text;
    }
    t.text = "a <color=#ff0000>bb</color>";
    TextLayout layout = t.Layout(text, {95, 100});
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].run.color, t.color);
    EXPECT_EQ(layout.runs[2].run.color, Color::Hex(0xff0000));
    t.text = "bb a";
    layout = t.Layout(text, {95, 100});
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].run.color, t.color);  // the marked-up run's colour is not kept
}

// Type hinted at a small pixel size is wider than its measure at the reference size scaled
// down: a glyph never gets narrower than two pixels here. Laid out for drawing at that size,
// each word still ends before the space that follows it.
// A text's ready characters are prepared at the size it is drawn at, again when that size
// changes, and not at every change of its text.
TEST(TextLayout, ReadyCharactersArePreparedAtEachSizeTheTextIsDrawnAt) {
    struct Preparing : MonoTextEngine {
        std::vector<std::pair<std::string, float>> prepared;
        void Prepare(std::string_view utf8, float pixelSize, bool) override {
            prepared.emplace_back(utf8, pixelSize);
        }
    } engine;
    Text t;
    t.size = 40;
    t.readyCharacters = "0123456789";
    for (const char* shown : {"60", "59", "58"}) {
        t.text = shown;
        (void)t.Layout(engine, {200, 60}, 0.5f);
    }
    (void)t.Layout(engine, {200, 60}, 0.25f);
    t.text = "57";
    (void)t.Layout(engine, {200, 60}, 0.25f);
    using Prepared = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(engine.prepared, (Prepared{{"0123456789", 20.0f}, {"0123456789", 10.0f}}));
}

TEST(TextLayout, WordsAreMeasuredAtTheSizeTheyAreDrawnAt) {
    struct Hinted : MonoTextEngine {
        float Measure(std::string_view utf8, float pixelSize, bool bold) override {
            return static_cast<float>(Utf8Length(utf8)) *
                   std::max(2.0f, MonoTextEngine::Measure("a", pixelSize, bold));
        }
    } hinted;
    Text t;
    t.text = "ab cd";
    t.size = 20;
    const float scale = 0.1f;  // drawn at 2 pixels: glyphs of 2 pixels, not 1
    TextLayout layout = t.Layout(hinted, {1000, 100}, scale);
    ASSERT_EQ(layout.runs.size(), 3u);
    const float firstEnd = layout.runs[0].at.x * scale + hinted.Measure("ab", 20 * scale, false);
    EXPECT_LE(firstEnd, layout.runs[1].at.x * scale + 1e-4f);
    EXPECT_LT(layout.runs[1].at.x, layout.runs[2].at.x);
}

}  // namespace
}  // namespace engine::ui::testing
