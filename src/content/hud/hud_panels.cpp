// The loading screens of a level, as it is entered and as play mode is left, and the pause panel.
#include "content/hud/hud_parts.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/exit_loading.hpp"
#include "game/ads/pause_skip_offer.hpp"
#include "game/foundation/screen.hpp"
#include "game/modes/many_lives_hud.hpp"
#include "game/playmode/hud/pause_screen.hpp"

namespace content::hud {

// Unlike the pause panel, this screen is not hidden here, and its text is empty until something
// writes to it through the manager.
void BuildLoadingScreen(engine::Engine& world, game::PlaymodeUIManager& manager) {
    Object& screen = kit::Screen(world, kLoadingOrder);
    screen.name = "Loading";
    manager.enterScreen = screen.Add<game::Screen>();
    eui::Text& text = PlacedText(screen, {90, 700, 900, 420}, "", theme::kHeadingSize, theme::kText,
                                 eui::Align::Center, true);
    text.plain = true;  // the level's and creator's names as typed
    text.wrap = true;
    manager.enterScreenText = text;
}

void BuildExitLoading(engine::Engine& world) {
    Object& screen = kit::Screen(world, kLoadingOrder);
    screen.name = "ExitLoading";
    PlacedText(screen, {90, 860, 900, 200}, "Loading...", theme::kHeadingSize, theme::kText,
               eui::Align::Center);
    // The component sits on the very screen it is given as its loading object.
    screen.Add<game::ExitLoading>().loading = screen;
}

// Shares its pieces between two owners: the manager gets the screen and the clicks, while the run
// gets the lives text, the lives row and the restart button.
void BuildPauseScreen(engine::Engine& world, game::PlaymodeUIManager& manager, game::ManyLivesHud& run) {
    Object& screen = Dimmed(world, kPauseOrder, "Pause");
    auto& pause = screen.Add<PauseScreen>();
    Object& panel = kit::Panel(screen, {120, 600, 840, 0});
    kit::Title(panel, "Paused", theme::kText);
    Object& row = kit::InfoRow(panel, "Restarts", "0");
    // Takes the row's last child as the value, so InfoRow must keep adding the value text last.
    pause._retriesText = row.Children().back()->Get<eui::Text>();
    Object& lives = kit::InfoRow(panel, "Lives", "");
    run.pauseLives = lives.Children().back()->Get<eui::Text>();
    run.runObjects.emplace_back(&lives);
    // In an X-lives run, while a skip remains: skip the level for a rewarded ad.
    auto& offer = screen.Add<game::PauseSkipOffer>();
    eui::Button& watch = RewardedOffer(panel, "PauseSkip", "Skip this level: watch an ad", "PauseSkipAd");
    // RewardedOffer returns the button, but what it hides is the row around it. The offer
    // therefore needs the parent too, to show the button at all.
    offer._pauseAdsSkipX = *watch.GetObject().Parent();
    offer._pauseAdsButton = watch;
    Object& buttons = kit::ButtonRow(panel);
    kit::DarkButton(buttons, "Exit").onClick.Subscribe(manager, [&manager] { manager.OnExitButtonClick(); });
    eui::Button& restart = kit::DarkButton(buttons, "Restart");
    restart.onClick.Subscribe(manager, [&manager] { manager.OnRestartButtonClick(); });
    run.pauseRestart = restart;
    eui::Button& resume = kit::MainButton(buttons, "Resume");
    kit::Want(resume.GetObject(), 260, theme::kButtonHeight, 1.4f);
    // Resume calls OnPauseExitButtonClick, which leaves the pause; the Exit button above calls
    // OnExitButtonClick. The two names are easy to mix up.
    resume.onClick.Subscribe(manager, [&manager] { manager.OnPauseExitButtonClick(); });

    // The whole canvas is hidden once it is filled, and the manager keeps the pause component to
    // reach it.
    screen.SetActive(false);
    manager._pauseScreen = pause;
}

}  // namespace content::hud
