// The menu's front: the title, the robot standing on three blocks, the one main action, Play,
// which opens training, and the daily card (the level of the day and the seven-day challenge).
#include "content/menus/menu_screens.hpp"
#include "content/modes/daily_card.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/ui/layout.hpp"
#include "game/foundation/effects/click_effect.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/menu_button.hpp"

namespace content::menus {

using engine::Object;
using engine::Rect;
namespace eui = engine::ui;

namespace {

// The card runs from y 906 to 1680: 36 below Play, which ends at 870, and 40 above the tab row at
// 1720. Changing its height means moving one of them.
constexpr Rect kDailyCard{60, 906, 960, 774};
constexpr const char* kHero = "sprites/menu/hero.svg";
constexpr const char* kBlock = "sprites/menu/block.svg";
constexpr const char* kHalo = "sprites/menu/halo.svg";
constexpr const char* kGear = "sprites/menu/gear.svg";
const eui::Sprite kGoldPressed{"sprites/menu/gold_pressed.svg", {96, 96}, 30};

// The asset path is also the node's name, so pictures of the same asset, such as the three gears,
// share one name and cannot be told apart by a name lookup.
Object& Picture(Object& parent, const char* asset, Rect area, engine::Color tint = {1, 1, 1, 1}) {
    Object& o = kit::Place(parent, area, asset);
    kit::Paint(o, {asset, {area.w, area.h}, 0}, tint);
    return o;
}

void Backdrop(Object& screen) {
    Picture(screen, kGear, {-260, 620, 620, 620});
    Picture(screen, kGear, {700, 1180, 560, 560});
    Picture(screen, kGear, {760, -120, 380, 380}, {1, 1, 1, 0.6f});
}

void Title(Object& screen) {
    Object& title = kit::Place(screen, {40, 130, 1000, 170}, "title");
    // The dark copy comes first so that the bright one is drawn over it. Its 12 is a top inset and
    // the bright copy's is a bottom inset: in the 170 high box their centres fall at 91 and 79,
    // which makes a shadow 12 lower.
    kit::Overlay(title, "BOPVEX", 150, engine::Color::Hex(0x0e1326, 0.7f), eui::Align::Center, true, 0, 0,
                 12);
    kit::Overlay(title, "BOPVEX", 150, theme::kText, eui::Align::Center, true, 0, 0, 0, 12);
}

void Hero(Object& screen) {
    Picture(screen, kHalo, {385, 300, 310, 310});
    Picture(screen, kHero, {415, 330, 250, 250});
    // The blocks start at x 390, 492 and 594, so with a width of 96 they leave gaps of 6 and span
    // 390 to 690, centred on 540 like the robot. Their top at 574 overlaps the robot's bottom at
    // 580 by 6, so that it stands on them without a gap.
    for (int i = 0; i < 3; ++i) Picture(screen, kBlock, {390 + 102.0f * i, 574, 96, 96});
}

game::MenuButton& Play(Object& screen) {
    Object& area = kit::Place(screen, {60, 720, 630, 150}, "play");
    eui::Button& button = kit::MainButton(area, "Play");
    button.GetObject().Get<eui::RectTransform>()->Stretch();
    if (Object* label = button.GetObject().FindChild("text")) label->Get<eui::Text>()->size = 72;
    // The press sounds the button's own sound; the kit's click would sound a second time.
    button.GetObject().Get<game::ClickEffect>()->b = {};
    auto& menuButton = button.GetObject().Add<game::MenuButton>();
    menuButton.buttonSprites = {theme::kGoldSprite, kGoldPressed};
    menuButton._sound = engine::AudioClip::Load("sounds/button.wav");
    menuButton.c = theme::kGold;
    return menuButton;
}

// Makes only empty places, which other builders look up through FrontTab and fill. Four places of
// 236 with three gaps of 12 take 980 of the row's 1000.
void TabRow(Object& screen) {
    Object& row = kit::Place(screen, {40, 1720, 1000, theme::kButtonHeight}, "tabs");
    auto& group = row.Add<eui::LayoutGroup>();
    group.kind = eui::LayoutGroup::Kind::Row;
    group.spacing = 12;
    group.mainAlign = 0.5f;
    for (const char* tab : {"menu", "world", "x lives", "skins"}) kit::Want(kit::Node(row, tab), 236, -1);
}

}  // namespace

// Both lookups are dereferenced directly, so the front must already have its tab row, and the tab
// must be one of the names TabRow gives, spelled the same.
Object& FrontTab(Object& front, std::string_view tab) {
    return *front.FindChild("tabs")->FindChild(tab);
}

Object& BuildFrontScreen(engine::Engine& engine, game::MainMenuManager& menu) {
    Object& screen = kit::Screen(engine);
    screen.name = "Front";
    Backdrop(screen);
    Title(screen);
    Hero(screen);
    menu._trainingButton = Play(screen);
    content::modes::BuildDailyCard(screen, kDailyCard);
    TabRow(screen);
    return screen;
}

}  // namespace content::menus
