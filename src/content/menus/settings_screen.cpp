// The settings screen: two volume sliders, each with a gear that turns with it, the fixed camera
// and reminder switches, and account deletion behind a confirmation.
#include "game/menus/settings_screen.hpp"
#include "content/menus/settings_screens.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/orientation.hpp"
#include "game/foundation/settings/small_buttons.hpp"
#include "game/menus/shop_coin_pill.hpp"

namespace content::menus {

using engine::Object;
namespace eui = engine::ui;

namespace {

// The gear is added to the slider's row, not to the slider, so the slider must already have a
// parent. It is placed from the row's right edge, 370 to the left.
Object& Gear(eui::Slider& slider) {
    Object& row = *slider.GetObject().Parent();
    Object& gear = kit::Node(row, "gear");
    gear.Get<eui::RectTransform>()->At({1, 0.5f}, {84, 84}, {-370, 0});
    kit::Paint(gear, theme::Icon("gear"), theme::kCyan);
    return gear;
}

// Only Keep is wired here, and it just hides the dialog. The Delete button is handed to the
// settings manager through deleteAccount. The buttons come back in the order of their labels, so
// index 0 is Delete and 1 is Keep; swapping the labels means swapping the indices too.
Object& DeleteConfirmation(engine::Engine& engine, game::SettingsScreenManager& settings) {
    std::vector<eui::Button*> buttons;
    Object& dialog =
        kit::Dialog(engine, "Delete account?", "This device forgets your login, settings and progress.",
                    {"Delete", "Keep"}, &buttons);
    dialog.name = "DeleteAccount";
    settings.deleteAccount = *buttons[0];
    buttons[0]->GetObject().name = "ConfirmDelete";
    buttons[1]->onClick.Subscribe(dialog, [&dialog] { dialog.SetActive(false); });
    dialog.SetActive(false);
    return dialog;
}

}  // namespace

// Puts two components on the button's own object, one to open the screen and one to report the
// press under the given key. That report is separate from the events BindMenuReports attaches by
// button name, so a button such as SettingsButton has both.
void OpenWith(eui::Button& button, game::Screen& screen, const char* analyticsKey) {
    auto& open = button.GetObject().Add<game::ScreenOpenButton>();
    open.button = button;
    open.screenToShow = screen;
    auto& report = button.GetObject().Add<game::AnalyticsButton>();
    report.b = button;
    report.key = analyticsKey;
}

// Pass false for exitSound when hiding the screen already makes a sound, as the help book does, or
// the player hears two.
void CloseWith(eui::Button& button, game::Screen& screen, bool exitSound) {
    auto& close = button.GetObject().Add<game::ExitButton>();
    close.button = button;
    close.screenToHide = screen;
    close.playAudio = exitSound;
}

game::Screen& BuildSettingsScreen(engine::Engine& engine) {
    Object& screen = kit::Screen(engine, 20);
    screen.name = "Settings";
    // The manager is added before any control, because the sliders, gears, switches and the delete
    // button are all stored in it as they are made.
    auto& settings = screen.Add<game::SettingsScreenManager>();

    Object& head = kit::Place(screen, {70, 150, 940, 160}, "head");
    kit::Overlay(head, "Settings", theme::kTitleSize + 16, theme::kGold, eui::Align::Center, true);

    Object& panel = kit::Panel(screen, {70, 380, 940, 0});
    eui::Slider& sound = kit::Slider(panel, "Sound", 1.0f);
    settings._sound = sound;
    settings._soundGear = Gear(sound);
    eui::Slider& music = kit::Slider(panel, "Music", 1.0f);
    settings._music = music;
    settings._musicGear = Gear(music);
    settings.noClipToggle = kit::Toggle(panel, "Fixed camera", true);
    settings.notifications = kit::Toggle(panel, "Reminders", true);
    settings.notifications->GetObject().name = "RemindersSwitch";

    // Built before the button that opens it, whose handler keeps a reference to it. The dialog is
    // made from the engine and not as a child of this screen, so it has its own active state.
    Object& confirm = DeleteConfirmation(engine, settings);
    Object& danger = kit::Place(screen, {70, 1080, 940, theme::kButtonHeight}, "delete");
    eui::Button& del = kit::DarkButton(danger, "Delete account");
    del.GetObject().name = "DeleteAccountButton";
    del.GetObject().Get<eui::RectTransform>()->Stretch(160, 0, 160, 0);
    if (Object* label = del.GetObject().FindChild("text")) label->Get<eui::Text>()->color = theme::kRed;
    // This press only logs and opens the confirmation; the button that confirms is the dialog's
    // ConfirmDelete.
    del.onClick.Subscribe(settings, [&settings, &confirm] {
        settings.LogDeleteAccountBtnClick();
        confirm.SetActive(true);
    });

    // The game's page in the store, when the build names one.
    Object& page = kit::Place(screen, {70, 1240, 940, theme::kButtonHeight}, "game page");
    eui::Button& open = kit::DarkButton(page, "Game page");
    open.GetObject().name = "GamePageButton";
    open.GetObject().Get<eui::RectTransform>()->Stretch(160, 0, 160, 0);
    auto& link = open.GetObject().Add<game::OpenURLButton>();
    link.button = open;
    // The address is read once, while the screen is being built, so the account settings must hold
    // it before then.
    link.url = game::AccountServices::Get().settings.storePageUrl;

    Object& bottom = kit::Place(screen, {70, 1700, 940, theme::kButtonHeight}, "bottom");
    eui::Button& back = kit::DarkButton(bottom, "Back");
    back.GetObject().name = "SettingsBack";
    back.GetObject().Get<eui::RectTransform>()->Stretch(220, 0, 220, 0);
    CloseWith(back, settings, true);

    screen.SetActive(false);
    return settings;
}

// Must run before BuildShareButton, which looks for the child named "top bar" and adds nothing
// when there is none.
void BuildFrontBar(Object& front, game::Screen& settings, game::Screen& help) {
    Object& bar = kit::Place(front, {40, 40, 1000, theme::kTouch}, "top bar");
    Object& pill = kit::CoinCounter(bar, 0);
    // Anchor and pivot are both at the left middle, so the pill's left edge lies on the bar's left
    // edge whatever its width. The icon buttons do the same on the right with 1.
    pill.Get<eui::RectTransform>()->At({0, 0.5f}, {320, 100}).pivot = {0, 0.5f};
    pill.name = "CoinPill";
    auto& coins = pill.Add<game::CoinPill>();
    // The label is found by its Text component, not by name. If several children had one, the last
    // would be taken.
    for (Object* child : pill.Children()) {
        if (auto* text = child->Get<eui::Text>()) coins.label = *text;
    }
    eui::Button& gear = kit::IconButton(bar, "gear");
    gear.GetObject().Get<eui::RectTransform>()->At({1, 0.5f}, {theme::kTouch, theme::kTouch}).pivot = {1,
                                                                                                       0.5f};
    gear.GetObject().name = "SettingsButton";
    OpenWith(gear, settings, "open:Settings");
    eui::Button& question = kit::IconButton(bar, "question");
    // The offset moves the button's right edge to 150 left of the bar's, at 850 of 1000, to leave
    // room for the gear. A larger kTouch must stay below 150 or the two overlap.
    question.GetObject()
        .Get<eui::RectTransform>()
        ->At({1, 0.5f}, {theme::kTouch, theme::kTouch}, {-150, 0})
        .pivot = {1, 0.5f};
    question.GetObject().name = "HelpButton";
    OpenWith(question, help, "open:Help");
}

}  // namespace content::menus
