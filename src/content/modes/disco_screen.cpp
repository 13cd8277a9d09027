// The win celebration's canvas: it stands over the win panel, outside it, and shows only while
// a celebration plays. Along the top the four difficulty counters with their "+1", under them
// the experience bar between the current and the next level's icons, and the "COMPLETED" stamp.
#include "content/hud/hud_parts.hpp"
#include "content/modes/many_lives_screens.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/modes/disco.hpp"

namespace content::modes {

using engine::Color;
using engine::Object;
namespace eui = engine::ui;

namespace {

// The number falls between the orders of the run intro (25) and the run's exit dialogs (35) in
// many_lives_play.cpp.
constexpr int kDiscoOrder = 32;

// One difficulty's column: its heading, the colour shared by the heading and the "+1", and the
// palette its sparks get.
struct Band {
    const char* name;
    Color colour;
    std::vector<Color> sparks;
};

// The position in this table is both the column on screen and the index in disco.modes. BuildDisco
// reads exactly four rows by index, so the table and that loop must change together.
const Band kBands[] = {
    {"EASY", Color::Hex(0x5cc8ff), {Color::Hex(0x5cc8ff), Color::Hex(0xa8e4ff), Color::Hex(0x26D9E1)}},
    {"MEDIUM", Color::Hex(0xc9d1e6), {Color::Hex(0xc9d1e6), Color::Hex(0xf4f7ff), Color::Hex(0x9aa7cf)}},
    {"HARD", Color::Hex(0xf6d231), {Color::Hex(0xf6d231), Color::Hex(0xF6BF31), Color::Hex(0xfff1a8)}},
    {"EXPERT", Color::Hex(0xff9a3d), {Color::Hex(0xff9a3d), Color::Hex(0xff4d5e), Color::Hex(0xffc48a)}},
};

eui::Text& Centred(Object& parent, engine::Rect area, std::string text, float size, Color colour,
                   const char* name) {
    eui::Text& label = hud::PlacedText(parent, area, std::move(text), size, colour, eui::Align::Center);
    label.GetObject().name = name;
    return label;
}

// Returns a function that dresses an empty object as one star, so nothing is built here. It
// captures nothing and can be kept after this call. The image is no raycast target, which keeps
// flying sparks from taking touches meant for what lies beneath.
engine::Template SparkTemplate() {
    return [](Object& o) {
        auto& rect = o.Add<eui::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.size = {56, 56};
        auto& image = o.Add<eui::Image>();
        image.sprite = theme::Icon("star");
        image.raycastTarget = false;
        o.Add<game::DiscoSpark>();
    };
}

}  // namespace

// The Disco component sits on a holder of its own, outside the canvas it controls, so the canvas
// can be switched off without switching off the component.
void BuildDisco(engine::Engine& world) {
    Object& holder = world.CreateObject("Disco");
    auto& disco = holder.Add<game::Disco>();
    Object& canvas = hud::Overlay(world, kDiscoOrder, "Celebration");
    canvas.Get<eui::RectTransform>()->Stretch();
    disco.canvas = canvas;
    disco.sparkTemplate = SparkTemplate();
    disco.dash = engine::AudioClip::Load("sounds/dash.wav");
    disco.blueBlock = engine::AudioClip::Load("sounds/bounce.wav");
    disco.goldGear = engine::AudioClip::Load("sounds/coin.wav");

    // Under the tip banner's strip, and over the win panel's top edge, which starts at 420.
    Object& counters = kit::Place(canvas, {60, 100, 960, 200}, "counters");
    kit::Paint(counters, theme::kPanelSprite, {1, 1, 1, 1});
    disco.modes.clear();
    for (int i = 0; i < 4; ++i) {
        const Band& band = kBands[i];
        // Columns start at 20, 252.5, 485 and 717.5. The last ends at 937.5, inside the panel's
        // 960, and 12.5 stays free between neighbours.
        const float x = 20 + 232.5f * static_cast<float>(i);
        Centred(counters, {x, 16, 220, 46}, band.name, theme::kSmallSize, band.colour, "band");
        game::Disco::Mode mode;
        mode.currentLabel =
            Centred(counters, {x, 60, 220, 124}, "0", theme::kTitleSize, theme::kText, "count");
        // The "+1" is a child of the counters panel but lies below its 200 of height: 100 + 330
        // puts it at 430 on the canvas, under the experience bar, which ends at 410.
        eui::Text& plus = Centred(counters, {x, 330, 220, 120}, "+1", theme::kTitleSize, band.colour, "plus");
        plus.GetObject().SetActive(false);
        mode.plusLabel = plus;
        mode.colors = band.sparks;
        mode.count = 6;
        mode.duration = 0.35f;
        mode.sparkDelay = 0.12f;
        // The mode is moved into the list, so its fields must be filled before this line.
        disco.modes.push_back(std::move(mode));
    }

    Object& bar = kit::Place(canvas, {60, 310, 960, 100}, "experience");
    kit::Paint(bar, theme::kPanelSprite, {1, 1, 1, 1});
    Object& prev = kit::Place(bar, {20, 10, 80, 80}, "level");
    disco.prevImage = kit::Paint(prev, theme::Icon("star"), theme::kGold);
    Object& next = kit::Place(bar, {860, 10, 80, 80}, "next level");
    disco.nextImage = kit::Paint(next, theme::Icon("star"), theme::kMuted);
    // The track runs from 130 to 830, which leaves 30 to the icon on either side.
    Object& track = kit::Place(bar, {130, 30, 700, 40}, "track");
    kit::Paint(track, theme::kPillSprite, theme::kInk);
    Object& fill = kit::Node(track, "fill");
    fill.Get<eui::RectTransform>()->Stretch();
    eui::Image& fillImage = kit::Paint(fill, {"sprites/ui/cyan.svg", {96, 40}, 0}, {1, 1, 1, 1});
    // The bar grows by fillAmount, not by resizing, and starts empty. Without preserveAspect off,
    // the 96 by 40 sprite would keep its shape instead of covering the 700 wide track.
    fillImage.kind = eui::Image::Kind::Filled;
    fillImage.preserveAspect = false;
    fillImage.fillAmount = 0;
    disco.sliderImage = fillImage;
    Object& blink = kit::Node(track, "flash");
    blink.Get<eui::RectTransform>()->Stretch();
    // White with zero alpha: the flash is present but invisible until its alpha is raised.
    disco.sliderImageBlink = kit::Paint(blink, theme::kPillSprite, Color{1, 1, 1, 0});
    disco.expSlider = bar.Get<eui::RectTransform>();
    disco.plusExp = Centred(canvas, {290, 760, 500, 120}, "", theme::kTitleSize, theme::kCyan, "plus exp");
    disco.plusExp->GetObject().SetActive(false);

    // Over the win panel's difficulty line, clear of its buttons.
    Object& stamp = kit::Place(canvas, {300, 566, 480, 84}, "completed");
    kit::Paint(stamp, theme::kGoldSprite, {1, 1, 1, 1});
    kit::Overlay(stamp, "COMPLETED", theme::kHeadingSize, theme::kInk, eui::Align::Center, true);
    stamp.SetActive(false);
    disco.completed = stamp.Get<eui::RectTransform>();
    // A one-unit marker at the middle of the counters panel: 60 + 960 / 2 = 540 and 100 + 200 / 2
    // = 200. Moving that panel means moving this too.
    Object& origin = kit::Place(canvas, {540, 200, 1, 1}, "origin");
    disco.origin = origin.Get<eui::RectTransform>();
    // Hidden last, once the parts are built and handed to the component.
    canvas.SetActive(false);
}

}  // namespace content::modes
