/*
 * Plays through the login window from an unknown e-mail address to a registered account, and
 * checks the logins that run without a form. Window wires a LoginWindowView to bare engine
 * objects, and EmailLogin fills in the fields and presses login as a player would. The view talks
 * to BackendAuthService, whose answers come while the world runs, so the tests wait for a panel, a
 * scene or an id to appear. The remaining tests cover the error text, the way back to registration
 * and the shared account.
 */
#include <gtest/gtest.h>

#include "account_world.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/login_window_view.hpp"
#include "game/accounts/registration_menu.hpp"

using namespace game;
using accounts_test::AccountWorld;

namespace {

struct Window {
    AccountWorld w;
    LoginWindowView* view = nullptr;
    engine::Object *offer = nullptr, *errorPanel = nullptr;

    Window() {
        w.engine->RegisterScene(2, "Menu", [](engine::Engine&) {});
        engine::Object& root = w.engine->CreateObject("login window");
        auto field = [&](const char* name) {
            return &w.engine->CreateObject(name, &root).Add<engine::ui::InputField>();
        };
        // Panels start inactive, so finding one active later proves that the view opened it.
        auto hidden = [&](const char* name) {
            engine::Object* o = &w.engine->CreateObject(name, &root);
            o->SetActive(false);
            return o;
        };
        offer = hidden("offer");
        errorPanel = hidden("error panel");
        view = &root.Add<LoginWindowView>();
        view->login = field("name");
        view->Username = field("email");
        view->Password = field("password");
        view->registerWindow = offer;
        view->errorTextPanel = errorPanel;
        view->registerName = &w.engine->CreateObject("question", &root).Add<engine::ui::Text>();
        view->errorText = &w.engine->CreateObject("error", &root).Add<engine::ui::Text>();
        view->registerButton = &w.engine->CreateObject("register", &root).Add<engine::ui::Button>();
        // The frames run after the fields are wired, since the view may use them as soon as it
        // starts.
        w.Frames(2);
    }
    void EmailLogin(const std::string& email) {
        view->Username->SetValue(email);
        view->Password->SetValue("secret-22");
        view->OnLoginClicked();
    }
};

}  // namespace

TEST(LoginWindow, UnknownEmailAsksForANameThenRegistersOnceAndRemembersTheDevice) {
    Window win;
    int errors = 0;
    engine::Object& listener = win.w.engine->CreateObject("listener");
    BackendAuthService::OnBackendError.Subscribe(listener, [&](const services::Error&) { ++errors; });

    // The name field is still blank here. An unknown address then leads to a request for a name,
    // not to a backend error, which is why the listener must have counted nothing.
    win.EmailLogin("new@example.org");
    ASSERT_TRUE(win.w.RunUntil([&] { return win.errorPanel->ActiveSelf(); }));
    EXPECT_EQ(win.view->errorText->text, "Enter username");
    EXPECT_EQ(errors, 0);

    win.view->login->SetValue("Zed42");
    // The same address again, now with a name: this time the offer to register opens, with the
    // name in its greeting.
    win.EmailLogin("new@example.org");
    ASSERT_TRUE(win.w.RunUntil([&] { return win.offer->ActiveSelf(); }));
    EXPECT_NE(win.view->registerName->text.find("Hello, Zed42!\nWelcome to"), std::string::npos);
    win.view->registerButton->onClick.Raise();
    win.view->registerButton->onClick.Raise();  // one registration however often it is pressed
    ASSERT_TRUE(win.w.RunUntil([&] { return win.w.engine->SceneName() == "Menu"; }));
    EXPECT_TRUE(Login::States::IsFullAcc());
    std::string id = BackendController::Instance().BackendID;
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(BackendAuthService::AuthType(), BackendAuthService::AuthTypes::EmailAndPassword);
    // RememberMeId returns an id although Prefs has no entry under its key, so the id is not kept
    // in the plain preferences.
    EXPECT_FALSE(win.w.Prefs().HasKey(BackendAuthService::_BackendRememberMeIdKey));
    EXPECT_EQ(BackendAuthService::RememberMeId().size(), 36u);

    // The next e-mail login goes through the remembered device id, to the same account.
    win.w.Settle();
    // Authenticate takes neither address nor password, so reaching the same player id shows that
    // the device was tied to the account during registration. Settle comes first to keep requests
    // left from the registration apart from this login.
    std::string again;
    engine::Object& other = win.w.engine->CreateObject("other");
    BackendAuthService::OnLoginSuccess.Subscribe(
        other, [&](const services::LoginResult& r, const std::string&, BackendAuthService::AuthTypes) {
            again = r.player_id;
        });
    BackendAuthService::Instance().Authenticate();
    ASSERT_TRUE(win.w.RunUntil([&] { return !again.empty(); }));
    EXPECT_EQ(again, id);
}

TEST(LoginWindow, NameTakenShowsTheNicknameText) {
    Window win;
    // The view gets just the service's text and no error code, so the nickname case is recognised
    // by that text.
    win.view->SetErrorPanel(services::kNameNotAvailableText);
    EXPECT_EQ(win.view->errorText->text, "Nickname you enetered is not available.\nTry anotehr one.");
}

TEST(ReLogin, WithoutStoredCredentialsOrLoginGoesToRegistration) {
    AccountWorld w;
    w.engine->RegisterScene(5, "Registration", [](engine::Engine&) {});
    // Nothing is stored and nobody is logged in, so the component has to change the scene by
    // itself once frames run.
    w.engine->CreateObject("menu login").Add<Login::MenuLogin>();
    ASSERT_TRUE(w.RunUntil([&] { return w.engine->SceneName() == "Registration"; }));
}

TEST(SharedAccount, NothingWithoutSettingsAndALoginWithThem) {
    AccountWorld w;
    // Without developer settings the component must stay idle; the frames and Settle give it time
    // to show otherwise.
    Login::MapBase& none = w.engine->CreateObject("dev").Add<Login::MapBase>();
    w.Frames(2);
    w.Settle();
    EXPECT_FALSE(w.client->LoggedIn());

    // Working on a copy of the current services keeps the other entries as they are. Set has to
    // come before the second component is added, which needs the settings for its login.
    AccountServices s = AccountServices::Get();
    s.settings.developerEmail = "dev@example.org";
    s.settings.developerPassword = "dev-pass-1";
    s.settings.developerUsername = "devshared";
    AccountServices::Set(s);
    Login::MapBase& dev = w.engine->CreateObject("dev").Add<Login::MapBase>();
    dev.reg = true;
    ASSERT_TRUE(w.RunUntil([&] { return !dev.BackendID.empty(); }));
    // The first component does not pick up settings that arrive after its start.
    EXPECT_TRUE(none.BackendID.empty());
}
