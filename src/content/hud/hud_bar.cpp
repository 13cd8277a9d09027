// The top of the play screen: the pill of limits (time, jumps, ground jumps), the pause button,
// and under them the power-up gears and the score.
#include "content/hud/hud_parts.hpp"
#include "content/tuning/player_parameters.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"

namespace content::hud {
namespace {

using engine::Color;

inline const eui::Sprite kGear{"sprites/hud/gear.svg", {72, 72}, 0};
inline const eui::Sprite kGearUsed{"sprites/hud/gear_used.svg", {72, 72}, 0};
// Both the side of a gear and the height of its row, so the two change together.
constexpr float kGearSize = 68;
// What the countdown of seconds can show: its glyphs are ready before they first appear.
constexpr const char* kSecondsCharacters = "0123456789.,";

// The power-up colours.
constexpr Color kJumpGear = Color::Hex(0x5cc8ff);
constexpr Color kDashGear = Color::Hex(0xf6bf31);
constexpr Color kHopGear = Color::Hex(0x5fe07a);
constexpr Color kRageGear = Color::Hex(0xa66bff);
constexpr Color kShieldGear = Color::Hex(0xff4d5e);
constexpr Color kPropellerGear = Color::Hex(0x3d7bff);
constexpr Color kAntigravGear = Color::Hex(0xf4f7ff);

/// An icon and its counter inside the bar.
eui::Text& Counter(Object& bar, float x, float width, const char* icon) {
    // The icon is centred in the bar's height of 120: 30 above, 60 of icon, 30 below. The text
    // begins 76 from the icon's left edge, which leaves a gap of 16.
    Object& glyph = kit::Place(bar, {x, 30, 60, 60}, "icon");
    kit::Paint(glyph, theme::Icon(icon), theme::kCyan);
    return PlacedText(bar, {x + 76, 0, width, 120}, "", 52, theme::kText);
}

// The gear starts inactive, so a new row looks empty until its gears are switched on. The caller
// gets a handle to the image, through which the object can be reached.
engine::Handle<eui::Image> Gear(Object& row, Color color) {
    Object& o = kit::Node(row, "gear");
    kit::Want(o, kGearSize, kGearSize);
    eui::Image& image = kit::Paint(o, kGear, color, true);
    o.SetActive(false);
    return image;
}

// A count of zero gives an empty list. The count must not be negative, as the cast in reserve
// would turn it into a huge size.
std::vector<engine::Handle<eui::Image>> Gears(Object& row, int count, Color color) {
    std::vector<engine::Handle<eui::Image>> made;
    made.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) made.push_back(Gear(row, color));
    return made;
}

}  // namespace

void BuildBar(Object& hud, game::PlaymodeUIManager& manager) {
    Object& bar = kit::Place(hud, {30, 40, 876, 120}, "limits");
    kit::Paint(bar, theme::kPanelSprite, {1, 1, 1, 1}, true);
    // The three counters share the bar's width of 876: the time text ends at 36 + 76 + 150 = 262,
    // the jumps start at 300 and end at 576, and the ground jumps run from 590 to 866.
    eui::Text& time = Counter(bar, 36, 150, "clock");
    time.readyCharacters = kSecondsCharacters;
    manager.timeLimitText = time;
    manager.allJumpsLimitText = Counter(bar, 300, 200, "jump");
    manager.groundJumpsLimitText = Counter(bar, 590, 200, "up");

    eui::Button& pause = kit::IconButton(hud, "pause");
    pause.GetObject().name = "PauseButton";
    // The bar ends at 30 + 876 = 906, so the button at 930 leaves a gap of 24.
    pause.GetObject().Get<eui::RectTransform>()->At({0, 0}, {theme::kTouch, theme::kTouch}, {930, 40});
    manager._pauseButtonUnpr = theme::Icon("pause");
    manager._pauseButtonPr = {"sprites/hud/play.svg", {64, 64}, 0};
    // Depends on the icon button having a child named "icon" with an image: the result is
    // dereferenced at once.
    manager._pauseButton = pause.GetObject().FindChild("icon")->Get<eui::Image>();
    // The lambda holds the manager by reference, so the manager must be alive whenever the button
    // is clicked.
    pause.onClick.Subscribe(manager, [&manager] { manager.OnPauseButtonCLick(); });
}

void BuildBonuses(Object& hud, game::PlaymodeUIManager& manager) {
    Object& row = kit::Place(hud, {36, 180, 760, kGearSize}, "power-ups");
    auto& layout = row.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Row;
    layout.spacing = 12;
    layout.stretchCross = false;

    // One icon per charge the robot can store beyond its free one.
    const game::PlayerParameters& tuning = PlayerParametersAsset();
    // The list must hold at least one force, since one is taken off below: three forces give two
    // gears. The cast makes that subtraction signed.
    const auto hops = static_cast<int>(tuning.bunnyhopJumpForces.size());
    // Jumps and hops leave out the free first one, while dashes count in full: a limit of 3 gives
    // two jump gears but three dash gears.
    manager.jumpBonuses = Gears(row, tuning.maxJumpsInRow - 1, kJumpGear);
    manager.dashBonuses = Gears(row, tuning.maxDashInRow, kDashGear);
    manager.bhopBonuses = Gears(row, hops - 1, kHopGear);
    manager.rageBonus = Gear(row, kRageGear);
    manager.invicibilityBonus = Gear(row, kShieldGear);
    manager.propellerBonus = Gear(row, kPropellerGear);
    manager.whiteGearBonus = Gear(row, kAntigravGear);
    // All the power-ups share the same two pictures and differ by the tint given to Gear. The list
    // holds pointers because a braced list cannot hold references.
    for (game::BonusSprites* sprites :
         {&manager.jumpBonusSprite, &manager.dashBonusSprite, &manager.bhopBonusSprite,
          &manager.rageBonusSprites, &manager.invicibilityBonusSprites, &manager.propellerBonusSprites,
          &manager.whiteGearBonusSprites}) {
        *sprites = {kGear, kGearUsed};
    }

    // The score of surplus pickups.
    Object& score = kit::Place(hud, {880, 180, 170, 72}, "score");
    kit::Paint(score, theme::kPillOutlineSprite, {1, 1, 1, 1}, true);
    Object& gear = kit::Place(score, {14, 10, 52, 52}, "icon");
    kit::Paint(gear, theme::Icon("gear"), theme::kMuted);
    manager.scoreText = PlacedText(score, {70, 0, 84, 72}, "0", 40, theme::kText, eui::Align::Center);

    // The extra lives: the count, then the heart of the pickup that adds one.
    Object& lives = kit::Place(hud, {880, 264, 170, 72}, "extra lives");
    // This pill sits 12 below the score's, which ends at 180 + 72 = 252. The count is aligned to
    // its end at 106, right beside the heart at 108.
    kit::Paint(lives, theme::kPillOutlineSprite, {1, 1, 1, 1}, true);
    manager.extraLifeTexts = {PlacedText(lives, {10, 0, 96, 72}, "3 x", 40, theme::kText, eui::Align::End)};
    Object& heart = kit::Place(lives, {108, 10, 52, 52}, "icon");
    kit::Paint(heart, {"sprites/blocks/extraLife.svg", {52, 52}, 0}, {1, 1, 1, 1});

    // Invincibility seconds, over the play field.
    eui::Text& shield = PlacedText(hud, {390, 290, 300, 140}, "", 110, theme::kRed, eui::Align::Center);
    // Hidden at first; the manager gets the text by the handle below. The box is centred at 390 +
    // 150 = 540, half of the 1080 that the training hint spans.
    shield.GetObject().SetActive(false);
    manager.invicibilityTimeLeftText = shield;
}

}  // namespace content::hud
