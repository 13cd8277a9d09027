/*
 * Tests the registration form, the storage of credentials and the rules for names and error texts.
 * Form wires a RegistrationMenu to bare objects; its TryEnter attempts a login and, for an unknown
 * address, opens the register window, whose button creates the account and leads to the menu
 * scene. Credentials belong in the sealed store of AccountWorld and not in its preferences, and
 * GetEmailAndPassword is the way to read them. The rules for nicknames and shown errors are
 * checked without a form.
 */
#include <gtest/gtest.h>

#include "account_world.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/auth.hpp"
#include "game/accounts/registration_menu.hpp"

using namespace game;
using accounts_test::AccountWorld;

namespace {

struct Form {
    AccountWorld w;
    Login::RegistrationMenu* menu = nullptr;
    engine::Object *registerWindow = nullptr, *offline = nullptr;
    engine::ui::Button* registerButton = nullptr;

    Form() {
        w.engine->RegisterScene(2, "Menu", [](engine::Engine&) {});
        engine::Object& root = w.engine->CreateObject("registration");
        auto field = [&](const char* name) {
            return &w.engine->CreateObject(name, &root).Add<engine::ui::InputField>();
        };
        // The windows start inactive, so one that is active later was opened by the menu.
        auto hidden = [&](const char* name) {
            engine::Object* o = &w.engine->CreateObject(name, &root);
            o->SetActive(false);
            return o;
        };
        registerWindow = hidden("register");
        offline = hidden("offline");
        registerButton = &w.engine->CreateObject("register button", &root).Add<engine::ui::Button>();
        menu = &root.Add<Login::RegistrationMenu>();
        menu->emailInput = field("email");
        menu->passwordInput = field("password");
        menu->nameInput = field("name");
        menu->registerWindow = registerWindow;
        menu->loginOffline = offline;
        menu->registerButton = registerButton;
        menu->wrongPassword = hidden("wrong");
        menu->errorText = &w.engine->CreateObject("error", &root).Add<engine::ui::Text>();
    }
};

}  // namespace

TEST(Registration, UnknownEmailOffersRegistrationThatLogsInAndKeepsTheCredentialsSealed) {
    Form f;
    f.menu->nameInput->SetValue("Ana77");
    f.menu->TryEnter("ana@example.org", "secret-1");
    f.w.RunUntil([&] { return f.registerWindow->ActiveSelf(); });
    ASSERT_TRUE(f.registerWindow->ActiveSelf());
    f.menu->TryEnter("ana@example.org",
                     "secret-1");  // a second failed try does not add a second registration
    f.w.Settle();
    // One press after two tries: handlers that piled up with each try would register the account
    // twice.
    f.registerButton->onClick.Raise();
    ASSERT_TRUE(f.w.RunUntil([&] { return f.w.engine->SceneName() == "Menu"; }));
    EXPECT_TRUE(Login::States::IsFullAcc());
    // The password is missing from the preferences and yet can be read back through
    // GetEmailAndPassword, so it lives in the sealed store.
    EXPECT_FALSE(f.w.Prefs().HasKey("PasswordKey"));
    auto stored = Login::RegistrationMenu::GetEmailAndPassword();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->second, "secret-1");
    // The name typed into the form is checked after the player data has loaded, so the load must
    // not lose it.
    ASSERT_TRUE(f.w.RunUntil([&] { return f.w.Loaded(); }));
    f.w.Settle();
    EXPECT_EQ(BackendController::PlayerInfo::DisplayName(), "Ana77");
}

TEST(Registration, BlankFormOffersGuestPlayAndSendsNothing) {
    Form f;
    f.menu->TryEnter("", "");
    // Checked right after the call with no frame in between: a blank form is decided on the spot,
    // without waiting for a server answer.
    EXPECT_TRUE(f.offline->ActiveSelf());
    EXPECT_FALSE(f.registerWindow->ActiveSelf());
}

TEST(Registration, OlderClearTextCredentialsMoveIntoTheSealedStore) {
    AccountWorld w;
    w.Prefs().SetString("EmailKey", "old@example.org");
    w.Prefs().SetString("PasswordKey", "pw-old-1");
    // Reading has a side effect: credentials found in the preferences are moved, so the password
    // is gone from there afterwards and the sealed store holds it under the same key.
    auto stored = Login::RegistrationMenu::GetEmailAndPassword();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->first, "old@example.org");
    EXPECT_FALSE(w.Prefs().HasKey("PasswordKey"));
    EXPECT_EQ(w.credentials->Get("PasswordKey"), "pw-old-1");
}

TEST(Registration, ErrorsShownToThePlayer) {
    EXPECT_EQ(Login::RegistrationMenu::ShownError(
                  {services::ErrorCode::kNameNotAvailable, services::kNameNotAvailableText}),
              "Nickname you enetered is not available.\nTry anotehr one.");
    // Other errors show their code number and the service's text, cut off before ",
    // EncryptedRequest", so that request details stay off the screen.
    EXPECT_EQ(
        Login::RegistrationMenu::ShownError({services::ErrorCode::kInvalidInput, "bad, EncryptedRequest"}),
        "code 1000: bad");
}

TEST(Registration, NickNames) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {{"ab", false},    {"abc", true},          {"Robot1234", true}, {"a_bc", false},
                 {"ab cd", false}, {"abcdefghijk", false}, {"Ünï", false}};
    // Names of 3 and 9 letters or digits pass, while 2 and 11 characters fail. The underscore, the
    // space and the non-ASCII letters fail by their kind, since those names have an accepted
    // length; the last has 3 letters, or 5 bytes in UTF-8.
    for (const Case& c : cases) EXPECT_EQ(IsValidNickName(c.name), c.ok) << c.name;
}
