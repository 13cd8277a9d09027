// The story's start screen: the robot on its blocks, the share of the world's levels won and of the
// wardrobe opened, the big Play that goes on with the next story level, and the ways on from here:
// the list of story levels, the daily challenge on the front and the skin shop.
#include "content/menus/shop_items.hpp"
#include "content/online/online_screens.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/login_states.hpp"

namespace content::online {

using namespace engine;
namespace eui = engine::ui;

namespace {

constexpr const char* kHero = "sprites/menu/hero.svg";
constexpr const char* kBlock = "sprites/menu/block.svg";
constexpr const char* kHalo = "sprites/menu/halo.svg";

void Picture(Object& parent, const char* asset, Rect area) {
    kit::Paint(kit::Place(parent, area, asset), {asset, {area.w, area.h}, 0}, {1, 1, 1, 1});
}

void Head(Object& screen) {
    Object& head = kit::Place(screen, {70, 70, 940, 220}, "head");
    kit::Overlay(head, "Story", theme::kTitleSize + 16, theme::kGold, eui::Align::Center, true, 0, 0, 0, 90);
    kit::Overlay(head, "One level after another, then the endless run", theme::kBodySize, theme::kMuted,
                 eui::Align::Center, false, 0, 0, 130);
    Picture(screen, kHalo, {405, 300, 270, 270});
    Picture(screen, kHero, {430, 325, 220, 220});
    for (int i = 0; i < 3; ++i) Picture(screen, kBlock, {405 + 92.0f * i, 540, 86, 86});
}

// A cell of the progress panel: what is counted above its share.
eui::Text& Share(Object& row, const char* name, const char* label, Color color) {
    Object& cell = kit::Node(row, name);
    kit::Want(cell, 100, 190, 1);
    kit::Paint(cell, theme::kRowSprite, {1, 1, 1, 1});
    kit::Overlay(cell, label, theme::kSmallSize - 2, theme::kMuted, eui::Align::Center, true, 10, 10, 22,
                 118);
    return kit::Overlay(cell, "", theme::kHeadingSize + 16, color, eui::Align::Center, true, 0, 0, 74, 20);
}

void Progress(Object& body, game::StoryModeStartScreen& start) {
    Object& panel = kit::Panel(body, {0, 0, 940, 0});
    Object& row = kit::ButtonRow(panel, 190);
    row.name = "shares";
    start.levelsCompleted = Share(row, "LevelsCompleted", "World levels won", theme::kCyan);
    start.skinsPercent = Share(row, "SkinsPercent", "Skins and hats", theme::kGold);
    start.skinCount = [] { return static_cast<int>(menus::kSkins.size() + menus::kHats.size()); };
}

void Play(Object& body) {
    Object& area = kit::Place(body, {70, 310, 800, 190}, "play");
    eui::Button& play = kit::MainButton(area, "Play");
    play.GetObject().name = "StoryPlay";
    play.GetObject().Get<eui::RectTransform>()->Stretch();
    if (Object* label = play.GetObject().FindChild("text")) label->Get<eui::Text>()->size = 80;
    play.GetObject().Add<game::StoryPlayMenuButton>();
}

// A way on from the start screen: reports itself, then opens its screen.
eui::Button& Way(Object& row, const char* label, const char* name, game::StoryModeStartScreen& start,
                 void (game::StoryModeStartScreen::*report)()) {
    eui::Button& button = kit::DarkButton(row, label);
    button.GetObject().name = name;
    Handle<game::StoryModeStartScreen> self(&start);
    button.onClick.Subscribe(start, [self, report] {
        if (self) (self.Get()->*report)();
    });
    return button;
}

void Ways(Object& body, game::StoryModeStartScreen& start, Handle<game::StoryScreen> list,
          game::Screen& shop) {
    using S = game::StoryModeStartScreen;
    Object& row = kit::ButtonRow(kit::Place(body, {0, 580, 940, theme::kButtonHeight}, "ways"));
    row.Get<eui::RectTransform>()->Stretch();
    Way(row, "Levels", "StoryLevels", start, &S::LogDailyGameBtnClick).onClick.Subscribe(start, [list] {
        if (list) list->Show();
    });
    // The daily challenge is the front's card, for a full account only: this way closes the screen.
    Handle<game::StoryModeStartScreen> self(&start);
    eui::Button& daily = Way(row, "Daily", "StoryDaily", start, &S::LogDailyGameLevelBtnClick);
    daily.onClick.Subscribe(start, [self] {
        if (self) self->Hide();
    });
    daily.GetObject().SetActive(game::Login::States::IsFullAcc());
    Handle<game::Screen> shopHandle(&shop);
    Way(row, "Skins", "StorySkins", start, &S::LogDailyGameSkinsBtnClick)
        .onClick.Subscribe(start, [shopHandle] {
            if (shopHandle) shopHandle->Show();
        });
}

}  // namespace

Handle<game::StoryModeStartScreen> BuildStoryStartScreen(Engine& engine, Handle<game::StoryScreen> list,
                                                         game::Screen& shop) {
    Object& screen = kit::Screen(engine, 8);
    screen.name = "StoryStart";
    auto& start = screen.Add<game::StoryModeStartScreen>();
    Head(screen);
    // The shares, Play and the ways on stay together in the middle of a tall window.
    Object& body = kit::Place(screen, {70, 680, 940, 716}, "body");
    Progress(body, start);
    Play(body);
    Ways(body, start, list, shop);
    Object& bottom = kit::Place(screen, {70, 1700, 940, theme::kButtonHeight}, "bottom");
    eui::Button& back = kit::DarkButton(bottom, "Back");
    back.GetObject().name = "StoryStartBack";
    back.GetObject().Get<eui::RectTransform>()->Stretch(220, 0, 220, 0);
    Handle<game::StoryModeStartScreen> self(&start);
    back.onClick.Subscribe(start, [self] {
        if (self) self->Hide();
    });
    screen.SetActive(false);
    return self;
}

}  // namespace content::online
