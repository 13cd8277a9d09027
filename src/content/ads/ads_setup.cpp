/*
 * Connects the game's ad and notification code to local services: three card networks sharing one
 * desk of tips, and a notification store kept in the data folder. AdsSetup owns these services and
 * publishes plain pointers to them through static members, which its destructor clears again. The
 * services share one queue, which OnInput pumps. AddAdsManagers makes the scene objects that use
 * them, and is separate because it may run again in later scenes.
 */
#include "content/ads/ads_setup.hpp"

#include <chrono>

#include "content/ads/tip_card_view.hpp"
#include "content/ui/kit.hpp"
#include "engine/device/paths.hpp"
#include "engine/scene/object.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/ads_services.hpp"
#include "game/ads/results_ads.hpp"
#include "game/menus/settings_screen.hpp"
#include "game/notifications/notifications.hpp"

namespace content::ads {

namespace {

// What the cards say: the game's own advice.
std::vector<std::string> Tips() {
    return {"Hold below the robot to aim, let go to jump.",
            "Tap above the robot in the air to flip.",
            "Swipe in the air to dash the way you swipe.",
            "A slanting tap slides you along the ground.",
            "Build your own level in the editor and share it.",
            "The level of the day changes every day: come back tomorrow."};
}

// The permission question, asked with the kit's dialog.
void AskPermission(engine::Engine& engine, const std::function<void(bool)>& reply) {
    std::vector<engine::ui::Button*> buttons;
    engine::Object& dialog = kit::Dialog(engine, "Reminders", "May the game remind you of new levels?",
                                         {"Allow", "Not now"}, &buttons);
    dialog.name = "NotificationPermission";
    engine.Keep(dialog);
    // The reply is copied into the callback, because the parameter is only a reference and the
    // click comes after this function has returned. The dialog goes before the reply runs, so
    // whatever the answer starts does not find the question still open.
    auto answer = [&engine, &dialog, reply](bool granted) {
        engine.Destroy(dialog);
        reply(granted);
    };
    buttons[0]->onClick.Subscribe(dialog, [answer] { answer(true); });
    buttons[1]->onClick.Subscribe(dialog, [answer] { answer(false); });
}

// The settings' reminder switch. Turned on in a launch where no request has been granted yet, it
// asks for the permission, whose grant schedules the reminders: a switch that only took effect at
// the next launch would look broken.
void OnReminderSwitch(bool on) {
    // Turning the switch off cancels the reminders whether or not permission was granted.
    if (!on) return game::Notifications::CancelAllNotifications();
    if (game::Notifications::IsNotificationsEnabled()) {
        game::Notifications::ScheduleDefaultNotifications();
    } else {
        game::Notifications::RequestPermissionForNotification();
    }
}

}  // namespace

AdsSetup::AdsSetup(engine::Engine& engine, services::DesktopNotifier notifier) {
    // The desk is made first because the three networks take a reference to it.
    desk_ = std::make_unique<services::TipCardDesk>(Tips());
    mediation_ = std::make_unique<services::TipCardNetwork>(services::kMediationNetwork, *desk_, queue_);
    second_ = std::make_unique<services::TipCardNetwork>(services::kSecondNetwork, *desk_, queue_);
    consent_ = std::make_unique<services::TipCardNetwork>(services::kConsentNetwork, *desk_, queue_);
    // Only raw pointers are handed over here and below; ownership stays with this object.
    game::AdsServices::Set({mediation_.get(), second_.get(), consent_.get()});
    notifications_ = std::make_unique<services::StoredNotifications>(
        (engine::paths::DataFolder() / "notifications.json").string(), queue_,
        [&engine](std::function<void(bool)> reply) { AskPermission(engine, std::move(reply)); },
        std::move(notifier));
    game::Notifications::device = notifications_.get();
    TipCardView::desk = desk_.get();
    game::SettingsScreenManager::onNotificationsChanged = OnReminderSwitch;
}

// The shared pointers and the settings callback are cleared while the services still exist, since
// members are destroyed only after this body has run. Without this the statics would point at
// freed objects.
AdsSetup::~AdsSetup() {
    game::SettingsScreenManager::onNotificationsChanged = nullptr;
    TipCardView::desk = nullptr;
    game::Notifications::device = nullptr;
    game::AdsServices::Set({});
}

void AdsSetup::OnInput(engine::Engine& engine) {
    // Pumped on every call, ahead of the once-a-second check, so queued work does not wait for the
    // next tick.
    queue_.Pump();
    double now = engine.GetTime().unscaledTime;
    if (now < nextTick_) return;
    // Counted from now and not from the planned time: a tick due at 11.0 that runs at 11.4 puts
    // the next at 12.4. After a long pause there is one tick, not a burst to catch up. Unscaled
    // time keeps this going when the game's time is slowed or stopped.
    nextTick_ = now + 1.0;
    // The store gets calendar time in whole seconds since the epoch, not engine time, which says
    // nothing about the date.
    auto wall = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    notifications_->Tick(wall.time_since_epoch().count());
}

void AddAdsManagers(engine::Engine& engine) {
    // This one check guards all the objects below, so a living AdsManager also means no second set
    // of result ads or notifications is made.
    if (game::AdsManager::_instance.Alive()) return;  // kept from an earlier scene
    engine::Object& o = engine.CreateObject("ads");
    o.Add<game::AdsManager>();
    o.Add<TipCardView>();
    engine::Object& results = engine.CreateObject("result ads");
    // Kept across scene loads, so the result ads match the guard above, which skips making them
    // again.
    engine.Keep(results);
    results.Add<game::DefeatAds>();
    results.Add<game::WinAds>();
    engine.CreateObject("notifications").Add<game::Notifications>();
}

}  // namespace content::ads
