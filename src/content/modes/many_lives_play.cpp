// The X-lives run in play mode: the lives and gears under the bar, the intro panel that holds a
// new level until the player starts it, the exit confirmation, the offer of more lives for an ad
// when none are left, and the end screen, which waits inactive on a canvas of its own until the
// run ends.
#include <fmt/format.h>

#include "content/hud/hud_parts.hpp"
#include "content/modes/many_lives_screens.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/watch_ad_exit_screen.hpp"
#include "game/modes/many_lives.hpp"
#include "game/modes/many_lives_hud.hpp"
#include "game/modes/many_lives_win_screen.hpp"

namespace content::modes {

using engine::Object;
namespace eui = engine::ui;

namespace {

// Higher orders draw on top. The exit dialogs must cover the intro, since the intro has an Exit
// button of its own, and the end screen covers them both.
constexpr int kIntroOrder = 25;
constexpr int kExitOrder = 35;
constexpr int kEndOrder = 60;
const eui::Sprite kLife{"sprites/hud/life.svg", {72, 72}, 0};
const eui::Sprite kGear{"sprites/hud/gear.svg", {72, 72}, 0};

/// An icon and its number on a pill, under the right end of the bar.
eui::Text& Counter(Object& hud, engine::Rect area, const eui::Sprite& icon, engine::Color tint,
                   game::ManyLivesHud& run) {
    Object& pill = kit::Place(hud, area, "run counter");
    kit::Paint(pill, theme::kPanelSprite, {1, 1, 1, 1});
    // The icon is centred by height: in a pill 96 high it starts at (96 - 64) / 2 = 16. It spans
    // 18 to 82 across.
    Object& glyph = kit::Place(pill, {18, (area.h - 64) / 2, 64, 64}, "icon");
    kit::Paint(glyph, icon, tint);
    run.runObjects.emplace_back(&pill);
    // The number starts 6 past the icon and stops 16 short of the pill's right edge: 88 + (230 -
    // 104) = 214 in a pill 230 wide. A pill of 104 or less leaves it no room.
    return hud::PlacedText(pill, {88, 0, area.w - 104, area.h}, "", 46, theme::kText);
}

// Places the two pills side by side with 16 between them (620 + 230 = 850, then 866) and the
// gained-lives text 8 below the lives pill. The three holders go into run.runObjects, so the HUD
// component can treat them as one group.
void BuildCounters(Object& hud, game::ManyLivesHud& run) {
    run.lives = Counter(hud, {620, 176, 230, 96}, kLife, {1, 1, 1, 1}, run);
    run.lives->GetObject().name = "RunLives";
    run.gears = Counter(hud, {866, 176, 184, 96}, kGear, theme::kGold, run);
    Object& plus = kit::Place(hud, {620, 280, 230, 70}, "plus lives");
    eui::Text& text = kit::Overlay(plus, "", theme::kBodySize, theme::kGold, eui::Align::Center, true);
    run.plusLives = text;
    run.runObjects.emplace_back(&plus);
}

// The number, stage and tries are built blank and handed to the HUD component, which has to supply
// the text. The screen is built hidden.
void BuildIntro(engine::Engine& world, game::ManyLivesHud& run) {
    Object& screen = hud::Dimmed(world, kIntroOrder, "RunIntro");
    run.intro = screen.Add<game::Screen>();
    Object& panel = kit::Panel(screen, {120, 560, 840, 0});
    kit::Label(panel, "X LIVES", theme::kSmallSize, theme::kMuted, eui::Align::Center, true);
    run.introNumber = kit::Label(panel, "", theme::kTitleSize * 1.3f, theme::kGold, eui::Align::Center, true);
    run.introStage = kit::Label(panel, "", theme::kHeadingSize, theme::kCyan, eui::Align::Center, true);
    run.introTries = kit::Label(panel, "", theme::kBodySize, theme::kText, eui::Align::Center);
    Object& buttons = kit::ButtonRow(panel);
    eui::Button& leave = kit::DarkButton(buttons, "Exit");
    leave.GetObject().name = "RunIntroLeave";
    run.introLeave = leave;
    eui::Button& start = kit::MainButton(buttons, "Start");
    kit::Want(start.GetObject(), 360, theme::kButtonHeight, 1.6f);
    run.introStart = start;
    screen.SetActive(false);
}

// The made list follows the order of the captions, so "Stay" is made[0] and "Leave" is made[1].
// Reordering the captions without the two assignments would make "Stay" end the run.
void BuildExitConfirm(engine::Engine& world, game::ManyLivesHud& run) {
    std::vector<eui::Button*> made;
    Object& dialog = kit::Dialog(world, "Leave the run?", "The run ends here. Its coins fall in the menu.",
                                 {"Stay", "Leave"}, &made);
    dialog.name = "RunExit";
    // The dialog comes with its canvas already made, so its order is set afterwards.
    dialog.Get<eui::Canvas>()->sortOrder = kExitOrder;
    run.exitConfirm = dialog.Add<game::Screen>();
    run.exitNo = *made[0];
    run.exitYes = *made[1];
    dialog.SetActive(false);
}

// The offer's wording is fixed when the scene is built: a reward of 3 reads "Watch an ad for 3
// more lives, or end the run here." A later change of AdLivesReward does not reach this text.
// Without a manager the number is left out.
void BuildAdExit(engine::Engine& world, game::ManyLivesHud& run) {
    // The run's manager is made in the menu, before any run reaches play mode.
    const game::ManyLives* manager = game::ManyLives::_instance.Get();
    const std::string more = manager ? fmt::format("{} more lives", manager->AdLivesReward) : "more lives";
    std::vector<eui::Button*> made;
    Object& dialog = kit::Dialog(world, "Out of lives", "Watch an ad for " + more + ", or end the run here.",
                                 {"Watch an ad", "End the run"}, &made);
    dialog.name = "RunAdExit";
    dialog.Get<eui::Canvas>()->sortOrder = kExitOrder;
    auto& screen = dialog.Add<game::WatchAdExitScreen>();
    // As in the exit confirmation, the buttons are matched to their captions by position.
    screen.AdButton = *made[0];
    screen.yesButton = *made[1];
    run.adExit = screen;
    dialog.SetActive(false);
}

// Returns the text that holds the row's number, for the end screen to fill. It relies on
// kit::InfoRow adding the value as the row's last child, with the text component directly on it.
eui::Text& CountRow(Object& panel, const char* label, engine::Color colour) {
    Object& row = kit::InfoRow(panel, label, "0");
    eui::Text* value = row.Children().back()->Get<eui::Text>();
    value->color = colour;
    return *value;
}

// Unlike the other builders this one takes no HUD component: the end screen belongs to the run's
// manager, which gets it through a static field.
void BuildEndScreen(engine::Engine& world) {
    Object& screen = kit::Screen(world, kEndOrder, theme::kInk.WithAlpha(0.85f));
    screen.name = "RunEnd";
    auto& end = screen.Add<game::ManyLivesWinScreen>();
    end.root = screen;
    Object& panel = kit::Panel(screen, {90, 380, 900, 0});
    kit::Title(panel, "Run over");
    end.total = CountRow(panel, "Levels won", theme::kText);
    end.easy = CountRow(panel, "Easy", engine::Color::Hex(0x5cc8ff));
    end.normal = CountRow(panel, "Medium", engine::Color::Hex(0xc9d1e6));
    end.hard = CountRow(panel, "Hard", engine::Color::Hex(0xf6d231));
    end.expert = CountRow(panel, "Expert", engine::Color::Hex(0xff9a3d));
    end.best = CountRow(panel, "Best run", theme::kGold);
    end.ladder = CountRow(panel, "Ladder place", theme::kCyan);
    end.ladder->text = "-";  // until the ladder answers
    Object& buttons = kit::ButtonRow(panel);
    eui::Button& collect = kit::MainButton(buttons, "Collect");
    kit::Want(collect.GetObject(), 360, theme::kButtonHeight, 1.6f);
    end.closeButton = collect;
    screen.SetActive(false);
    // Set for the class and not for one manager, so building the play scene again replaces the
    // earlier screen here.
    game::ManyLives::endScreen = end;
}

}  // namespace

// The counters go on the HUD's own canvas, while the other four pieces get canvases of their own
// and start hidden. The builders don't use one another's results.
void BuildManyLivesPlay(engine::Engine& world, Object& hud, game::ManyLivesHud& run) {
    BuildCounters(hud, run);
    BuildIntro(world, run);
    BuildExitConfirm(world, run);
    BuildAdExit(world, run);
    BuildEndScreen(world);
}

}  // namespace content::modes
