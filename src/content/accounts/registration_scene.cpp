/*
 * Builds the sign-in scene: a form for e-mail, password and nickname, two hidden panels that ask a
 * follow-up question, and the login window's errors and wait. The builder creates the widgets and
 * hands their pointers to a RegistrationMenu on the screen object, while a LoginWindowView on the
 * same object gets the guest part. Clicks that just show or hide a panel are wired here; the
 * Enter, Create and Play buttons are only handed over. The hidden panels exist from the start, so
 * the two components can hold pointers to them before they are first shown.
 */
#include "content/accounts/account_scenes.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/login_window_view.hpp"
#include "game/accounts/registration_menu.hpp"

namespace content::accounts {

using namespace engine;
namespace eui = engine::ui;

namespace {

// A panel hidden until the registration screen shows it.
Object& HiddenPanel(Object& screen, Rect area) {
    Object& panel = kit::Panel(screen, area);
    // Switched off as soon as it is made; callers fill it while it is inactive and keep the
    // reference to show it later.
    panel.SetActive(false);
    return panel;
}

// The login window's part of the scene: guest play through the login service, its errors, and
// the wait while a stored login may still end on its own. The e-mail form is the registration
// screen's; a games-service or social-network button has no provider here and is not made.
void PlaceLoginWindow(Engine& engine, Object& screen, eui::Button& guestPlay) {
    auto& view = screen.Add<game::LoginWindowView>();
    view.NoRegisterButton = guestPlay;

    Object& errors = HiddenPanel(screen, {70, 1640, 940, 0});
    errors.name = "LoginError";
    eui::Text& error = kit::Label(errors, "", theme::kBodySize, theme::kRed, eui::Align::Center);
    // Wrapped because the message is set at run time and may be longer than one line, and plain so
    // that its characters are shown as they are, not read as markup.
    error.wrap = true;
    error.plain = true;
    view.errorTextPanel = &errors;
    view.errorText = &error;

    // Made from the engine and not under the registration screen, so the wait is a canvas of its
    // own and does not follow that screen when it is switched off.
    Object& wait = kit::Screen(engine, 10, theme::kInk.WithAlpha(0.85f));
    wait.name = "LoginWait";
    Object& panel = kit::Panel(wait, {190, 800, 700, 0});
    kit::Label(panel, "Signing in...", theme::kHeadingSize, theme::kText, eui::Align::Center, true);
    view.waitLoginWindow = &wait;
}

}  // namespace

// Order matters at the end: the Play button must exist inside the offline panel before
// PlaceLoginWindow can receive it.
void BuildRegistrationScene(Engine& engine) {
    Object& screen = kit::Screen(engine);
    eui::Text& title =
        kit::Label(screen, "BOPVEX", theme::kTitleSize * 1.4f, theme::kText, eui::Align::Center, true);
    title.GetObject().Get<eui::RectTransform>()->At({0.5f, 0}, {1000, 220}, {0, 160});

    auto& menu = screen.Add<game::Login::RegistrationMenu>();
    Object& form = kit::Panel(screen, {70, 420, 940, 0});
    kit::Title(form, "Sign in");
    menu.emailInput = &kit::TextInput(form, "E-mail", eui::InputField::Content::Email, 64);
    menu.passwordInput = &kit::TextInput(form, "Password", eui::InputField::Content::Password, 64);
    menu.nameInput =
        &kit::TextInput(form, "Nickname (for a new account)", eui::InputField::Content::Name, 20);
    menu.emailInput->GetObject().name = "EmailField";
    menu.passwordInput->GetObject().name = "PasswordField";
    menu.nameInput->GetObject().name = "NicknameField";
    eui::Text& error = kit::Label(form, "", theme::kSmallSize, theme::kRed, eui::Align::Center);
    error.wrap = true;
    menu.errorText = &error;
    Object& wrong = kit::Node(form, "wrong password");
    kit::Want(wrong, -1, 60);
    kit::Overlay(wrong, "Check the e-mail and the password.", theme::kSmallSize, theme::kMuted,
                 eui::Align::Center, false);
    // Hidden after its text is laid in; the menu gets the whole node, so switching that one object
    // shows or hides the hint.
    wrong.SetActive(false);
    menu.wrongPassword = &wrong;
    Object& buttons = kit::ButtonRow(form);
    // Unlike Enter, this button is not given to the menu: its click is wired below, once the panel
    // it opens has been made.
    eui::Button& guest = kit::DarkButton(buttons, "Guest");
    menu.confirmButton = &kit::MainButton(buttons, "Enter");

    // No account for this e-mail yet.
    Object& offer = HiddenPanel(screen, {70, 1260, 940, 0});
    kit::Label(offer, "No account has this e-mail. Create one with the nickname above?", theme::kBodySize,
               theme::kText, eui::Align::Center)
        .wrap = true;
    Object& offerButtons = kit::ButtonRow(offer);
    eui::Button& notNow = kit::DarkButton(offerButtons, "Not now");
    menu.registerButton = &kit::MainButton(offerButtons, "Create");
    menu.registerWindow = &offer;
    // Declining only hides the offer. The form keeps what was typed, so the player can correct the
    // e-mail and try again.
    notNow.onClick.Subscribe(offer, [&offer] { offer.SetActive(false); });

    // Nothing entered: play without an account.
    Object& offline = HiddenPanel(screen, {70, 1260, 940, 0});
    kit::Label(offline, "Play as a guest? Your progress stays on this device.", theme::kBodySize,
               theme::kText, eui::Align::Center)
        .wrap = true;
    Object& offlineButtons = kit::ButtonRow(offline);
    eui::Button& back = kit::DarkButton(offlineButtons, "Back");
    eui::Button& play = kit::MainButton(offlineButtons, "Play");
    play.GetObject().name = "GuestPlay";
    menu.loginOffline = &offline;
    back.onClick.Subscribe(offline, [&offline] { offline.SetActive(false); });
    // Guest stands in the form, outside the panel it opens, and its callback holds a reference to
    // that panel. Keep this in mind if the panel is ever to be destroyed apart from the form.
    guest.onClick.Subscribe(offline, [&offline] { offline.SetActive(true); });

    PlaceLoginWindow(engine, screen, play);
}

}  // namespace content::accounts
