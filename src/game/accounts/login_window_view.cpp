/*
 * Connects the login form to BackendAuthService and takes a successful login on to the menu. Start
 * subscribes to the service's static success and error events and hands it the callbacks of the
 * registration offer. The login handlers ask the service for a login, and the outcome comes back
 * through those events. Both success handlers mark the account and set the user id before they
 * start the player-data load. The games service takes two stages, since its own success merely
 * starts the backend login.
 */
#include "game/accounts/login_window_view.hpp"

#include <utility>

#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/auth_cloud.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/ingame_event.hpp"

namespace game {

using Kind = BackendAuthService::AuthTypes;

namespace {

// A missing field reads as empty text, so callers treat it like one left blank.
std::string Field(const engine::Handle<engine::ui::InputField>& field) {
    engine::ui::InputField* f = field.Get();
    return f != nullptr ? f->Value() : "";
}

void Clear(const engine::Handle<engine::ui::InputField>& field) {
    if (engine::ui::InputField* f = field.Get()) f->SetValue("");
}

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void Design(const std::string& event) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics) a->Event(event);
}

// The last line is logged when the call returns, whether or not the callback has run.
void StartCloud() {
    engine::log::Info("Start Cloud with google");
    AuthCloud::WithGoogle([](const services::CloudUser&) { engine::log::Info("Cloud with google"); });
    engine::log::Info("Finish Cloud with google");
}

}  // namespace

void LoginWindowView::OnCreate() {
    AuthService = &BackendAuthService::Instance();
    if (!waitLoginWindow.Alive()) return;
    Kind kind = BackendAuthService::AuthType();
    bool waits = kind == Kind::Facebook || kind == Kind::GooglePlayServices || kind == Kind::Google ||
                 kind == Kind::EmailAndPassword;
    SetActive(waitLoginWindow, waits);
    if (waits) StartRoutine(Wait(engine::Handle<LoginWindowView>(this)));
}

// Limits how long the waiting window stays. currentTime adds 0.01 per step rather than measuring,
// so the default 6.0 needs about 600 steps. The loop also ends when something else hides the
// window, as OnBackendError does. The handle is tested again after the wait, since the view can go
// meanwhile.
engine::Routine LoginWindowView::Wait(engine::Handle<LoginWindowView> self) {
    while (self.Alive() && self->waitLoginWindow.Alive() && self->waitLoginWindow->ActiveSelf()) {
        co_await engine::Wait::Seconds(0.01f);
        if (!self.Alive()) co_return;
        self->currentTime += 0.01f;
        if (self->currentTime >= self->maxTime) SetActive(self->waitLoginWindow, false);
    }
}

void LoginWindowView::Start() {
    engine::Handle<LoginWindowView> self(this);
    // These callbacks sit in a static, so they hold a handle instead of this: once the window is
    // gone the first returns empty text and the other two do nothing.
    BackendAuthService::registrationOffer = {
        [self]() -> std::string { return self.Alive() ? Field(self->login) : ""; },
        [self](const std::string& text) {
            if (LoginWindowView* me = self.Get()) me->SetErrorPanel(text);
        },
        [self](const std::string& question, std::function<void()> confirm) {
            LoginWindowView* me = self.Get();
            if (me == nullptr) return;
            if (engine::ui::Text* label = me->registerName.Get()) label->text = question;
            SetActive(me->registerWindow, true);
            if (engine::ui::Button* b = me->registerButton.Get())
                b->onClick.Subscribe(*me, std::move(confirm));
        }};
    BackendAuthService::OnLoginSuccess.Subscribe(
        *this, [this](const auto& r, const auto& n, Kind k) { OnLoginSuccess(r, n, k); });
    BackendAuthService::OnBackendError.Subscribe(*this, [this](const auto& e) { OnBackendError(e); });
    if (LoginButton.Alive()) LoginButton->onClick.Subscribe(*this, [this] { OnLoginClicked(); });
    if (NoRegisterButton.Alive())
        NoRegisterButton->onClick.Subscribe(*this, [this] { OnPlayAsGuestClicked(); });
    if (PlayAsGuestButton.Alive())
        PlayAsGuestButton->onClick.Subscribe(*this, [this] { OnPlayAsGuestClicked(); });
    if (CancelRegisterButton.Alive()) {
        CancelRegisterButton->onClick.Subscribe(*this, [this] { OnCancelRegisterButtonClicked(); });
    }
    // No social-network login here: its button would do nothing.
    if (LoginWithFacebook.Alive()) LoginWithFacebook->GetObject().SetActive(false);
    if (LoginWithGoogle.Alive()) {
        if (AccountServices::Get().gamesSignIn == nullptr) {
            LoginWithGoogle->GetObject().SetActive(false);
        } else {
            LoginWithGoogle->onClick.Subscribe(*this, [this] { OnLoginWithGoogleClicked(); });
        }
    }
}

void LoginWindowView::OnDestroyed() {
    // The static would otherwise keep callbacks made for a window that no longer exists.
    BackendAuthService::registrationOffer = {};
}

void LoginWindowView::OnLoginClicked() {
    std::string email = Field(Username), password = Field(Password);
    // Two blank fields open the guest choice, by showing the parent object of NoRegisterButton,
    // and send no login. One filled field is enough to try a login.
    if (email.empty() && password.empty()) {
        if (NoRegisterButton.Alive()) {
            if (engine::Object* choice = NoRegisterButton->GetObject().Parent()) choice->SetActive(true);
        }
        return;
    }
    AuthService->Email = email;
    AuthService->Password = password;
    AuthService->Authenticate(Kind::EmailAndPassword);
}

void LoginWindowView::OnRegisterButtonClicked() {
    if (Field(Password) != Field(ConfirmPassword)) return;
    AuthService->Email = Field(Username);
    AuthService->Password = Field(Password);
    AuthService->Authenticate(Kind::RegisterBackendAccount);
}

void LoginWindowView::OnCancelRegisterButtonClicked() {
    Clear(Username);
    Clear(Password);
    Clear(ConfirmPassword);
}

void LoginWindowView::OnPlayAsGuestClicked() {
    AuthService->Authenticate(Kind::Silent);
}

void LoginWindowView::OnLoginWithGoogleClicked() {
    services::GamesSignIn* games = AccountServices::Get().gamesSignIn;
    if (games == nullptr) return;
    engine::Handle<LoginWindowView> self(this);
    games->SignIn(true, life_, [self](services::SignInStatus status) {
        if (LoginWindowView* me = self.Get()) me->ProcessAuthentication(status);
    });
    // A second click must not subscribe again, or OnLoginSuccess2 would run twice for one login.
    if (googleSubscribed_) return;
    googleSubscribed_ = true;
    BackendAuthService::OnLoginSuccess.Subscribe(
        *this, [this](const auto& r, const auto& n, Kind k) { OnLoginSuccess2(r, n, k); });
    BackendAuthService::OnBackendError.Subscribe(
        *this, [](const services::Error& e) { engine::log::Error("{}", e.Report()); });
}

void LoginWindowView::ProcessAuthentication(services::SignInStatus status) {
    if (status == services::SignInStatus::kSuccess) {
        analytics::LogEvent(IngameEvent::GoogleReg);
        AuthService->Authenticate(Kind::GooglePlayServices);
        return;
    }
    // A failed sign-in only writes this warning; the window stays as it is, with its other ways to
    // log in.
    engine::log::Warning("Authentication with google account is failed: {}", services::StatusName(status));
}

// On success then runs, if it is not empty; after an error, or with no backend, it does not.
// failure is held as a bare pointer until the answer, so it must outlive the request, as string
// literals do.
void LoginWindowView::UpdateName(const std::string& name, const std::function<void()>& then,
                                 const char* failure) {
    services::Backend* backend = AccountServices::Get().backend;
    if (backend == nullptr) return;
    backend->SetDisplayName(name, {life_,
                                   [then](const services::Done&) {
                                       if (then) then();
                                   },
                                   [failure](const services::Error& error) {
                                       engine::log::Error("{}{}", failure, error.message);
                                   }});
}

void LoginWindowView::OnLoginSuccess(const services::LoginResult& result, const std::string& name,
                                     Kind kind) {
    engine::log::Info("try login - OnLogin_Success {} userName:{}", BackendAuthService::Name(kind), name);
    Design(std::string("OnLoginSuccess from ") + BackendAuthService::Name(kind));
    // Relies on the order of the AuthTypes values: each kind after Silent counts as a full
    // account.
    bool full = kind > Kind::Silent;
    if (full) {
        Login::States::SetAccount(true);
    } else {
        Design("User plays as a Guest.");
    }
    // The rest of the login does not wait for the answer to this update.
    if (!name.empty())
        UpdateName(name, nullptr, "Backend.OnLoginSuccess.Error: Unable to update player display Name: ");
    BackendController::SetUserID(result);
    if (full) BackendController::Instance().LoadPlayerInfo();
    switch (kind) {
        case Kind::Silent:
        case Kind::EmailAndPassword:
        case Kind::Facebook:
            engine::World().LoadScene("Menu");
            break;
        case Kind::Google:
        case Kind::GooglePlayServices:
            engine::World().LoadScene("Menu");
            StartCloud();
            break;
        // Kinds not listed, such as RegisterBackendAccount, load no scene here.
        default:
            break;
    }
}

// Unlike OnLoginSuccess, this one waits for the display name: user id, player data, cloud login
// and menu follow in the callback. A failed update only logs, and an empty name ends the work once
// the account is marked.
void LoginWindowView::OnLoginSuccess2(const services::LoginResult& result, const std::string& name,
                                      Kind kind) {
    if (kind == Kind::None || kind == Kind::Silent) return;
    engine::log::Info("try login - OnLogin_Success {} userName:{}", BackendAuthService::Name(kind), name);
    Login::States::SetAccount(true);
    if (name.empty()) return;
    // result and name are copied into the callback, because the references may end before the
    // answer comes.
    UpdateName(
        name,
        [result, name, kind] {
            engine::log::Info("Player Display Name Updated To: {}", name);
            BackendController::SetUserID(result);
            BackendController::Instance().LoadPlayerInfo();
            if (kind == Kind::Google || kind == Kind::GooglePlayServices) StartCloud();
            engine::World().LoadScene("Menu");
        },
        "Error Update Player Display Name: ");
}

void LoginWindowView::OnBackendError(const services::Error& error) {
    engine::log::Error("Backend.OnBackendError: {}", error.Report());
    // An unknown account shows no error text, as the offer to register deals with that case.
    if (error.code == services::ErrorCode::kAccountNotFound) return;
    SetErrorPanel(error.message);
    SetActive(waitLoginWindow, false);
}

void LoginWindowView::SetErrorPanel(const std::string& text) {
    SetActive(errorTextPanel, true);
    if (services::Analytics* a = AccountServices::Get().gameAnalytics) a->ErrorEvent("info", text);
    // Analytics gets the text as it came. The panel shows its entry in replace, which must match
    // the whole text, or the text itself if there is none.
    auto it = replace.find(text);
    if (engine::ui::Text* label = errorText.Get()) label->text = it != replace.end() ? it->second : text;
}

}  // namespace game
