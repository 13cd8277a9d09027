// The fail screen: the level's name in its difficulty colour, the band, the number of this try,
// votes and sharing for an online level, publishing for one's own, and Exit, Edit and the gold
// Retry; in the endless run also Skip, in the seven-day challenge the rewarded skip.
#include "content/hud/hud_parts.hpp"
#include "content/online/online_screens.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/modes/many_lives_hud.hpp"
#include "game/playmode/hud/fail_screen.hpp"

namespace content::hud {

game::FailScreen& BuildFailScreen(engine::Engine& world, game::PlaymodeUIManager& manager,
                                  game::ManyLivesHud& run) {
    Object& screen = Dimmed(world, kResultOrder, "Fail");
    auto& fail = screen.Add<game::FailScreen>();

    Object& panel = kit::Panel(screen, {90, 520, 900, 0});
    kit::Label(panel, "Level failed", theme::kHeadingSize, theme::kRed, eui::Align::Center, true);
    eui::Text& name = kit::PlayerText(panel, "", theme::kTitleSize);
    name.horizontal = eui::Align::Center;
    name.bold = true;
    fail._levelName = name;
    fail._difficultyText =
        kit::Label(panel, "", theme::kBodySize + 4, theme::kText, eui::Align::Center, true);
    Object& tries = kit::InfoRow(panel, "Try", "1");
    fail._retriesText = tries.Children().back()->Get<eui::Text>();
    run.failSkip = kit::Button(panel, "Skip this level", kit::Style::Cyan);
    run.failSkip->GetObject().name = "FailSkip";
    run.failSkip->GetObject().SetActive(false);
    // A seven-day challenge level: counted as done for a rewarded ad.
    eui::Button& watch =
        RewardedOffer(panel, "daily skip offer", "Count it done: watch an ad", "DailySkipAd");
    fail.adsPanel = *watch.GetObject().Parent();
    fail.adsButton = watch;

    // An online level's votes and sharing; the row is hidden with its buttons for other levels.
    online::VoteRow votes = online::VoteButtons(panel);
    fail.likeButton = *votes.like;
    fail.dislikeButton = *votes.dislike;
    fail.shareButton = ShareResultButton(*votes.row);
    votes.row->SetActive(false);
    // The player's own level, not yet in the shared world.
    Object& publish = online::PublishButton(world, panel, true);
    fail.postLevel = *publish.Get<eui::Button>();
    publish.SetActive(false);
    Object& buttons = kit::ButtonRow(panel);
    kit::DarkButton(buttons, "Exit").onClick.Subscribe(manager, [&manager] { manager.OnExitButtonClick(); });
    fail.editLevel = kit::DarkButton(buttons, "Edit");
    eui::Button& retry = kit::MainButton(buttons, "Retry");
    kit::Want(retry.GetObject(), 300, theme::kButtonHeight, 1.6f);
    retry.onClick.Subscribe(manager, [&manager] { manager.OnRestartButtonClick(); });
    eui::Button& skip = kit::DarkButton(buttons, "Skip");
    skip.GetObject().SetActive(false);
    fail.skip = skip;
    run.failRetry = retry;

    screen.SetActive(false);
    return fail;
}

}  // namespace content::hud
