/*
 * Runs the games-service login and the nickname window. Login is a chain of callbacks: sign-in,
 * server code, backend login, then the cloud sign-in. A nickname change is checked locally, sent
 * to the backend, and on success copied into the cached player info, the label and the profile
 * screen. Login belongs to no component and uses a lifetime shared by the whole program, while the
 * nickname request uses the component's own.
 */
#include "game/accounts/auth.hpp"

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/auth_cloud.hpp"
#include "game/accounts/auth_login_v2.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/profile_screen.hpp"

namespace game {

namespace {

constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

services::Lifetime& Life() {
    static services::Lifetime life = services::MakeLifetime();
    return life;
}

// An empty handle, or one whose object has gone, is skipped, so callers need not check.
void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Either callback may be empty. A missing service, a failed sign-in and a missing code are all
// reported as kAccountNotFound, with the message telling them apart; a backend error is passed on
// unchanged. With a service missing, failure runs before Login returns.
void Auth::Login(const std::function<void(const services::LoginResult&)>& success,
                 const std::function<void(const services::Error&)>& failure) {
    AccountServices& s = AccountServices::Get();
    services::GamesSignIn* games = s.gamesSignIn;
    services::Backend* backend = s.backend;
    if (games == nullptr || backend == nullptr) {
        if (failure) failure({services::ErrorCode::kAccountNotFound, "no games service"});
        return;
    }
    // An existing session is ended first, so that the sign-in below starts from a signed-out
    // state.
    if (games->SignedIn()) games->SignOut();
    // The service pointers are captured, not looked up again: a login under way keeps using the
    // services it began with even if AccountServices::Set replaces them, so those must stay alive
    // until it ends.
    games->SignIn(true, Life(), [games, backend, success, failure](services::SignInStatus status) {
        if (status != services::SignInStatus::kSuccess) {
            if (failure) failure({services::ErrorCode::kAccountNotFound, services::StatusName(status)});
            return;
        }
        games->RequestServerCode(Life(), [backend, success, failure](std::optional<std::string> code) {
            if (!code || code->empty()) {
                if (failure) failure({services::ErrorCode::kAccountNotFound, "no games-service code"});
                return;
            }
            backend->LoginWithGamesService(*code, true,
                                           {Life(),
                                            [success](const services::LoginResult& result) {
                                                if (success) success(result);
                                                // Runs after the caller's success callback, and only
                                                // once the backend has accepted the login. No result
                                                // is handed back to the caller, whose login already
                                                // counts as done.
                                                AuthCloud::WithGoogle(nullptr);  // its own fresh code
                                            },
                                            [failure](const services::Error& error) {
                                                if (failure) failure(error);
                                            }});
        });
    });
}

// Accepts 3 to 10 ASCII letters and digits: "Ann7" passes, "ab" is too short and "a_b" has a wrong
// character. The length is in bytes, which equals characters here because bytes outside ASCII are
// refused.
bool IsValidNickName(const std::string& name) {
    if (name.size() < 3 || name.size() > 10) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

void LoginAndNotificationsCallbacks::Start() {
    // The manual login button stays only for an anonymous player who did not come in with an old
    // account.
    if (AuthLoginV2::IsOldAccountUsedToLogin() || !AuthLoginV2::IsAnonymous()) {
        SetActive(GoogleManualLoginBtnObject, false);
    }
}

void LoginAndNotificationsCallbacks::OnGoogleLoginBtnClick() {
    SetActive(GoogleManualLoginObject, true);
}

void LoginAndNotificationsCallbacks::OnChangeNickNameBtnClick() {
    SetActive(NewNickWindow, true);
}

void LoginAndNotificationsCallbacks::SetStatus(const std::string& text, engine::Color color) {
    if (engine::ui::Text* label = NewNickStatusLabel.Get()) {
        label->text = text;
        label->color = color;
    }
}

// Clears the form for its next use. The in-progress flag is left alone, so while a request is
// still running the re-enabled button cannot send a second one.
void LoginAndNotificationsCallbacks::OnChangeNickNameWindowNoBtnClick() {
    if (engine::ui::Button* yes = NewNickYesBtn.Get()) yes->SetInteractable(true);
    SetStatus("", kYellow);
    if (engine::ui::InputField* input = NewNickNameInput.Get()) input->SetValue("");
}

void LoginAndNotificationsCallbacks::OnChangeNickNameWindowYesBtnClick() {
    engine::ui::InputField* input = NewNickNameInput.Get();
    std::string name = input != nullptr ? input->Value() : "";
    services::Backend* backend = AccountServices::Get().backend;
    // An invalid name, a request already running or a missing backend ends the click with no
    // message and the form unchanged.
    if (!IsValidNickName(name) || IsNickNameChangeProcessInProgress || backend == nullptr) return;
    if (engine::ui::Button* yes = NewNickYesBtn.Get()) yes->SetInteractable(false);
    // The button and the flag are set before the request goes out, so that finish undoes them even
    // if the answer comes at once.
    IsNickNameChangeProcessInProgress = true;
    SetStatus("Processing...", kYellow);
    // The answer may arrive after this component is destroyed, so the callbacks hold a handle and
    // look the component up again instead of capturing this.
    engine::Handle<LoginAndNotificationsCallbacks> self(this);
    // The shared end of both outcomes: closes the window, frees the button and clears the flag so
    // that another change can be made. It returns null when the component has gone, and the caller
    // must then touch nothing of it. On failure the typed name stays in the input.
    auto finish = [self](bool ok) -> LoginAndNotificationsCallbacks* {
        LoginAndNotificationsCallbacks* me = self.Get();
        if (me == nullptr) return nullptr;
        SetActive(me->NewNickWindow, false);
        if (engine::ui::Button* yes = me->NewNickYesBtn.Get()) yes->SetInteractable(true);
        me->IsNickNameChangeProcessInProgress = false;
        if (!ok) me->SetStatus("Not changed!", kRed);
        return me;
    };
    backend->SetDisplayName(name, {life_,
                                   [finish, name](const services::Done&) {
                                       engine::log::Info("Player Display Name Updated To: {}", name);
                                       // Stored before the component is looked up, so the cached
                                       // name is right even if the window has gone, and before the
                                       // profile screen is refreshed below.
                                       BackendController::PlayerInfo::Data().DisplayName = name;
                                       LoginAndNotificationsCallbacks* me = finish(true);
                                       if (me == nullptr) return;
                                       if (engine::ui::Text* label = me->PlayerNameTextFieldInProfile.Get()) {
                                           label->text = name;
                                       }
                                       // The profile beside it shows the new name everywhere.
                                       if (auto* profile = me->GetObject().Get<PlayerInfoScreen>())
                                           profile->Set();
                                       // Asks for the player info again after the local copy and
                                       // the screens already have the new name.
                                       BackendController::Instance().LoadPlayerInfo();
                                       // Removes "Processing...", which finish leaves in place on
                                       // success.
                                       me->SetStatus("", kYellow);
                                       if (engine::ui::InputField* field = me->NewNickNameInput.Get())
                                           field->SetValue("");
                                   },
                                   [finish](const services::Error& error) {
                                       engine::log::Error("Error Update Player Display Name: {}",
                                                          error.message);
                                       finish(false);
                                   }});
}

}  // namespace game
