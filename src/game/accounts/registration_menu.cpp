/*
 * Signs the player in and registers accounts with the backend, then starts the load of the
 * player's data and opens the Menu scene. The form tries a login first, offers registration when
 * that fails, and logs in again after registering. MenuLogin signs in without a form, trying Auth
 * first and stored credentials second, with the Registration scene as the way out when no account
 * is found. MapBase logs in a shared developer account and keeps only its id.
 */
#include "game/accounts/registration_menu.hpp"

#include "engine/device/platform.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/auth.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/accounts/text_util.hpp"

namespace game::Login {

namespace {

services::Backend* Backend() {
    return AccountServices::Get().backend;
}

void Show(const engine::Handle<engine::Object>& object) {
    if (engine::Object* o = object.Get()) o->SetActive(true);
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A missing field reads as empty text, the same as one left unfilled.
std::string Field(const engine::Handle<engine::ui::InputField>& field) {
    engine::ui::InputField* f = field.Get();
    return f != nullptr ? f->Value() : "";
}

}  // namespace

// An unavailable name is recognised by its message text, not by an error code. Other errors show
// their report with one fragment cut out.
std::string RegistrationMenu::ShownError(const services::Error& error) {
    if (error.message == services::kNameNotAvailableText) {
        return "Nickname you enetered is not available.\nTry anotehr one.";
    }
    return ReplaceAll(error.Report(), ", EncryptedRequest", "");
}

void RegistrationMenu::ShowError(const std::string& text) {
    if (engine::ui::Text* t = errorText.Get()) t->text = text;
}

void RegistrationMenu::Start() {
    if (engine::ui::Button* b = confirmButton.Get()) {
        b->onClick.Subscribe(*this, [this] { TryEnter(Field(emailInput), Field(passwordInput)); });
    }
}

void RegistrationMenu::TryEnter(const std::string& email, const std::string& password) {
    services::Backend* backend = Backend();
    if (backend == nullptr) return;
    // Only when both are empty; with one filled in, the login is still sent and the backend
    // decides.
    if (email.empty() && password.empty()) {
        Show(loginOffline);  // nothing to log in with: offer guest play
        return;
    }
    engine::Handle<RegistrationMenu> self(this);
    backend->LoginWithEmail(email, password,
                            {life_,
                             [email, password](const services::LoginResult& result) {
                                 SucessfulLoginSave(email, password, result);
                             },
                             [self, email, password](const services::Error& error) {
                                 // The error is only logged: whatever its cause, the register
                                 // window opens with the credentials just tried bound to its
                                 // button.
                                 engine::log::Warning("{}", error.Report());
                                 RegistrationMenu* me = self.Get();
                                 if (me == nullptr) return;
                                 Show(me->registerWindow);
                                 if (engine::ui::Button* b = me->registerButton.Get()) {
                                     b->onClick.Clear();  // one registration per confirm, however many tries
                                     b->onClick.Subscribe(
                                         *me, [me, email, password] { me->TryRegister(email, password); });
                                 }
                             }});
}

void RegistrationMenu::TryRegister(const std::string& email, const std::string& password) {
    services::Backend* backend = Backend();
    if (backend == nullptr) return;
    std::string name = Field(nameInput);
    if (Blank(name)) name = "user" + std::to_string(engine::World().GetRandom().Range(0, 1073741823));
    engine::Handle<RegistrationMenu> self(this);
    backend->Register({email, password, name, name}, {life_,
                                                      [self, email, password](const services::LoginResult&) {
                                                          // The login result of Register is dropped; TryLogin
                                                          // logs in again, and its success handler does the
                                                          // saving and the scene change.
                                                          if (RegistrationMenu* me = self.Get())
                                                              me->TryLogin(email, password);
                                                      },
                                                      [self, email, password](const services::Error& error) {
                                                          if (RegistrationMenu* me = self.Get())
                                                              me->RegisterError(error, email, password);
                                                      }});
}

// Unlike TryEnter, a failure here shows the error and does not reopen registration, so a fresh
// account that cannot log in does not go round in a loop.
void RegistrationMenu::TryLogin(const std::string& email, const std::string& password) {
    services::Backend* backend = Backend();
    if (backend == nullptr) return;
    engine::Handle<RegistrationMenu> self(this);
    backend->LoginWithEmail(email, password,
                            {life_,
                             [email, password](const services::LoginResult& result) {
                                 SucessfulLoginSave(email, password, result);
                             },
                             [self](const services::Error& error) {
                                 if (RegistrationMenu* me = self.Get()) me->ShowError(ShownError(error));
                             }});
}

void RegistrationMenu::RegisterError(const services::Error& error, const std::string& email,
                                     const std::string& password) {
    if (Blank(Field(nameInput)) && email.empty() && password.empty()) {
        Show(loginOffline);
        return;
    }
    // Any error that gets here opens this window; ShownError's text tells the player what failed,
    // while the log keeps the code and the unedited message.
    Show(wrongPassword);
    ShowError(ShownError(error));
    engine::log::Warning("error({}) = {}", error.Code(), error.message);
}

void RegistrationMenu::SucessfulLoginSave(const std::string& email, const std::string& password,
                                          const services::LoginResult& result) {
    States::SetAccount(true);
    SetEmailAndPassword(email, password);
    // Another account than the start-up's: its own progress is loaded, the old cache dropped.
    BackendController::SetUserID(result);
    BackendController::Instance().LoadPlayerInfo();
    engine::World().LoadScene("Menu");
}

std::optional<std::pair<std::string, std::string>> RegistrationMenu::GetEmailAndPassword() {
    services::Credentials* store = AccountServices::Get().credentials;
    engine::Preferences& prefs = engine::Preferences::Shared();
    // Values an older version kept in the clear move into the protected store.
    if (prefs.HasKey(EmailKey) && prefs.HasKey(PasswordKey)) {
        std::string email = prefs.GetString(EmailKey), password = prefs.GetString(PasswordKey);
        // The clear copies are deleted only after both writes succeed. If the store is absent or
        // refuses one, they stay and the move is tried again on the next call; the pair is
        // returned either way.
        if (store != nullptr && store->Set(EmailKey, email) && store->Set(PasswordKey, password)) {
            prefs.DeleteKey(EmailKey);
            prefs.DeleteKey(PasswordKey);
        }
        return std::make_pair(email, password);
    }
    if (store == nullptr) return std::nullopt;
    auto email = store->Get(EmailKey);
    auto password = store->Get(PasswordKey);
    // Half a pair counts as nothing stored.
    if (!email || !password) return std::nullopt;
    return std::make_pair(*email, *password);
}

void RegistrationMenu::SetEmailAndPassword(const std::string& email, const std::string& password) {
    if (services::Credentials* store = AccountServices::Get().credentials) {
        store->Set(EmailKey, email);
        store->Set(PasswordKey, password);
    }
}

// The login with stored credentials, usable without a form. The callbacks are passed on only if a
// login is sent: without a backend nothing happens, and with nothing stored the Registration scene
// opens unless a session exists.
void RegistrationMenu::TryLogin(Success success, Failure failure) {
    services::Backend* backend = Backend();
    if (backend == nullptr) return;
    auto stored = GetEmailAndPassword();
    if (stored) {
        engine::log::Info("try login {}", stored->first);
        // A static function has no life_ to pass, so this one lasts until the program ends.
        static services::Lifetime life = services::MakeLifetime();
        backend->LoginWithEmail(stored->first, stored->second,
                                {life, std::move(success), std::move(failure)});
        return;
    }
    engine::log::Info("fail login");
    if (!backend->LoggedIn()) engine::World().LoadScene("Registration");
}

// Signs in by device id. Success sets no account flag, stores no credentials and leaves the scene
// alone, unlike SucessfulLoginSave.
void RegistrationMenu::LoginOffline() {
    services::Backend* backend = Backend();
    if (backend == nullptr) return;
    backend->LoginWithDeviceId(engine::platform::DeviceId(), true,
                               {life_, [](const services::LoginResult&) {},
                                [](const services::Error& e) { engine::log::Error("{}", e.Report()); }});
}

// Re-login -------------------------------------------------------------------------------------

void MenuLogin::OnCreate() {
    services::Backend* backend = Backend();
    // Called for its effect alone, before the null check, so it runs with or without a backend.
    BackendController::Instance();
    if (backend == nullptr) return;
    // An open session is left as it is, so a MenuLogin created in the Menu scene that
    // OnLogin_Success loads does not log in again.
    if (!backend->LoggedIn()) {
        // Two attempts in a row: an error from Auth::Login is dropped and the stored credentials
        // are tried, which opens Registration if there are none. Both successes end in
        // OnLogin_Success.
        Auth::Login(OnLogin_Success, [](const services::Error&) {
            RegistrationMenu::TryLogin(OnLogin_Success, OnLogin_Failure);
        });
        return;
    }
    engine::log::Info("try login ({}) - already logined {}", States::IsFullAcc(),
                      BackendController::PlayerInfo::DisplayName());
}

void MenuLogin::OnLogin_Success(const services::LoginResult& result) {
    States::SetAccount(true);
    engine::log::Info("try login - OnLogin_Success");
    services::GamesSignIn* games = AccountServices::Get().gamesSignIn;
    // The name from the games sign-in, when there is one, is sent to the backend. Both answers are
    // ignored, so a refusal does not hold up the load.
    if (games != nullptr && !games->DisplayName().empty()) {
        static services::Lifetime life = services::MakeLifetime();
        Backend()->SetDisplayName(games->DisplayName(),
                                  {life, [](const services::Done&) {}, [](const services::Error&) {}});
    }
    BackendController::SetUserID(result);
    BackendController::Instance().LoadPlayerInfo();
    engine::World().LoadScene("Menu");
}

void MenuLogin::OnLogin_Failure(const services::Error& error) {
    engine::log::Error("Backend login failure: {}", error.Report());
    services::Backend* backend = Backend();
    // Only an unknown account leads to Registration; other failures are logged and the player
    // stays in the current scene.
    if (error.code == services::ErrorCode::kAccountNotFound && backend != nullptr && !backend->LoggedIn()) {
        engine::World().LoadScene("Registration");
    }
}

// Shared developer account ---------------------------------------------------------------------

void MapBase::Start() {
    services::Backend* backend = Backend();
    const AccountSettings& s = AccountServices::Get().settings;
    if (backend == nullptr || s.developerEmail.empty() || s.developerPassword.empty()) {
        engine::log::Info("no shared developer account configured");
        return;
    }
    if (!reg) {
        LoginShared();
        return;
    }
    engine::Handle<MapBase> self(this);
    // Serves success and failure alike, hence the generic parameter: if the account is already
    // registered, a failed Register still goes on to the login.
    auto then = [self](const auto&) {
        if (MapBase* me = self.Get()) me->LoginShared();
    };
    backend->Register({s.developerEmail, s.developerPassword, s.developerUsername, s.developerUsername},
                      {life_, then, then});
}

// Relies on Start having checked the backend and the settings. Only the id is kept; the account
// flag, stored credentials and player data are not touched.
void MapBase::LoginShared() {
    const AccountSettings& s = AccountServices::Get().settings;
    engine::Handle<MapBase> self(this);
    Backend()->LoginWithEmail(
        s.developerEmail, s.developerPassword,
        {life_,
         [self](const services::LoginResult& result) {
             if (MapBase* me = self.Get()) me->BackendID = result.player_id;
         },
         [](const services::Error& error) { engine::log::Error("e = {}", error.Code()); }});
}

}  // namespace game::Login
