// The win screen: the level's name in its difficulty colour, the band, the time, jumps and ground
// jumps against the records, votes and sharing for an online level, publishing for one's own,
// and Exit, Edit, Retry and Next. Gold goes to the one main action:
// Next when there is a next level, else Retry.
#include "content/hud/hud_parts.hpp"
#include "content/online/online_screens.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/modes/many_lives_hud.hpp"
#include "game/notifications/notifications.hpp"
#include "game/playmode/hud/win_screen.hpp"

namespace content::hud {
namespace {

/// Paints the retry button gold while no next level is offered.
class MainRetry : public engine::Component {
  public:
    engine::Handle<eui::Button> retry, next;
    void OnEnable() override {
        eui::Button* button = retry.Get();
        if (!button) return;
        const bool main = !(next && next->GetObject().ActiveSelf());
        kit::Restyle(*button, main ? kit::Style::Main : kit::Style::Dark);
    }
};

/// A record row: the label, an optional badge, and the value.
eui::Text& RecordRow(Object& panel, const char* label, engine::Handle<Object>* badge) {
    Object& row = kit::InfoRow(panel, label, "");
    eui::Text& value = *row.Children()[1]->Get<eui::Text>();
    if (badge) {
        Object& made = kit::Badge(row, "new record");
        made.Get<eui::RectTransform>()->At({0, 0.5f}, made.Get<eui::RectTransform>()->size,
                                           {std::string(label).size() * 25.0f + 60.0f, 0});
        made.SetActive(false);
        *badge = made;
    }
    return value;
}

/// The offer to allow reminders, under the results so that it covers none of their buttons.
Object& ReminderOffer(Object& screen) {
    Object& offer = kit::Panel(screen, {90, 1460, 900, 0});
    offer.name = "ReminderOffer";
    kit::Label(offer, "Remind me", theme::kHeadingSize, theme::kText, eui::Align::Center, true);
    eui::Text& text = kit::Label(offer, "Get a reminder when new levels are waiting for you?",
                                 theme::kBodySize, theme::kMuted, eui::Align::Center);
    text.wrap = true;
    Object& buttons = kit::ButtonRow(offer);
    eui::Button& no = kit::DarkButton(buttons, "Not now");
    no.GetObject().name = "ReminderNo";
    eui::Button& yes = kit::MainButton(buttons, "Yes");
    yes.GetObject().name = "ReminderYes";
    no.onClick.Subscribe(offer, [&offer] { offer.SetActive(false); });
    yes.onClick.Subscribe(offer, [&offer] {
        game::Notifications::RequestPermissionForNotification();
        offer.SetActive(false);
    });
    offer.SetActive(false);
    return offer;
}

}  // namespace

game::WinScreen& BuildWinScreen(engine::Engine& world, game::PlaymodeUIManager& manager,
                                game::ManyLivesHud& run) {
    Object& screen = Dimmed(world, kResultOrder, "Win");
    auto& win = screen.Add<game::WinScreen>();
    win.uIManager = manager;

    Object& panel = kit::Panel(screen, {90, 420, 900, 0});
    eui::Text& name = kit::PlayerText(panel, "", theme::kTitleSize);
    name.horizontal = eui::Align::Center;
    name.bold = true;
    win._levelName = name;
    win._difficultyText = kit::Label(panel, "", theme::kBodySize + 4, theme::kText, eui::Align::Center, true);

    win._timeText = RecordRow(panel, "Time", &win._newTimeRecord);
    Object& best = kit::Node(panel, "best");
    kit::Want(best, -1, 52);
    kit::Overlay(best, "Best", theme::kSmallSize, theme::kMuted, eui::Align::Start, false, 36, 36);
    eui::Text& owner =
        kit::Overlay(best, "", theme::kSmallSize, theme::kMuted, eui::Align::Center, false, 160, 300);
    owner.plain = true;  // a player's name
    win._bestScoreOwner = owner;
    win._bestTimeText =
        kit::Overlay(best, "", theme::kSmallSize, theme::kText, eui::Align::End, true, 36, 36);
    win._jumpsText = RecordRow(panel, "Jumps", &win._newJumpRecord);
    win._groundJumpText = RecordRow(panel, "Ground jumps", nullptr);

    // An online level's votes and sharing; the row is hidden with its buttons for other levels.
    online::VoteRow votes = online::VoteButtons(panel);
    win.likeButton = *votes.like;
    win.dislikeButton = *votes.dislike;
    win.shareButton = ShareResultButton(*votes.row);
    votes.row->SetActive(false);
    // The player's own level, not yet in the shared world.
    Object& publish = online::PublishButton(world, panel, true);
    win.postLevel = *publish.Get<eui::Button>();
    publish.SetActive(false);
    Object& buttons = kit::ButtonRow(panel);
    win.exit = kit::DarkButton(buttons, "Exit");
    run.winExit = win.exit;
    eui::Button& edit = kit::DarkButton(buttons, "Edit");
    win.editLevel = edit;
    eui::Button& retry = kit::DarkButton(buttons, "Retry");
    retry.onClick.Subscribe(manager, [&manager] { manager.OnRestartButtonClick(); });
    run.winRetry = retry;
    eui::Button& next = kit::MainButton(buttons, "Next");
    kit::Want(next.GetObject(), 300, theme::kButtonHeight, 1.6f);
    next.GetObject().SetActive(false);
    win._nextTrainingButton = next;
    // The X-lives run's way on: the next level of the run.
    eui::Button& runNext = kit::MainButton(buttons, "Next level");
    kit::Want(runNext.GetObject(), 360, theme::kButtonHeight, 1.6f);
    runNext.GetObject().name = "RunNext";
    runNext.GetObject().SetActive(false);
    run.winNext = runNext;
    auto& look = screen.Add<MainRetry>();
    look.retry = retry;
    look.next = next;

    win.RequestNotificationsPermissionWindow = ReminderOffer(screen);
    screen.SetActive(false);
    return win;
}

}  // namespace content::hud
