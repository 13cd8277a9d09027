#include "game/accounts/backend_auth_service.hpp"

#include <cctype>

#include "engine/device/platform.hpp"
#include "engine/scene/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/text_util.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/ingame_event.hpp"
#include "services/common/random_id.hpp"

namespace game {

using Kind = BackendAuthService::AuthTypes;

namespace {

services::Backend* Backend() {
    return AccountServices::Get().backend;
}

services::Error Unavailable(const char* what) {
    return {services::ErrorCode::kUnavailable, what};
}

}  // namespace

const char* BackendAuthService::Name(AuthTypes kind) {
    static const char* names[] = {
        "None",     "Silent", "UsernameAndPassword", "EmailAndPassword",      "RegisterBackendAccount",
        "Facebook", "Google", "GooglePlayServices",  "OldGooglePlayServices", "LinkGooglePlayServicesAccount",
        "Anonymous"};
    int index = static_cast<int>(kind);
    return index >= 0 && index <= 10 ? names[index] : "Unknown";
}

BackendAuthService& BackendAuthService::Instance() {
    static BackendAuthService instance;
    return instance;
}

Kind BackendAuthService::AuthType() {
    return static_cast<Kind>(engine::Preferences::Shared().GetInt(_BackendAuthTypeKey, 0));
}

void BackendAuthService::AuthType(AuthTypes kind) {
    engine::Preferences::Shared().SetInt(_BackendAuthTypeKey, static_cast<int>(kind));
}

std::string BackendAuthService::RememberMeId() {
    services::Credentials* credentials = AccountServices::Get().credentials;
    engine::Preferences& prefs = engine::Preferences::Shared();
    if (prefs.HasKey(_BackendRememberMeIdKey)) {
        // An older version kept it in the clear: move it into the credential store.
        std::string old = prefs.GetString(_BackendRememberMeIdKey);
        if (credentials != nullptr && credentials->Set(_BackendRememberMeIdKey, old)) {
            prefs.DeleteKey(_BackendRememberMeIdKey);
        }
        return old;
    }
    if (credentials == nullptr) return "";
    return credentials->Get(_BackendRememberMeIdKey).value_or("");
}

void BackendAuthService::RememberMeId(const std::string& value) {
    services::Credentials* credentials = AccountServices::Get().credentials;
    if (credentials == nullptr) return;
    credentials->Set(_BackendRememberMeIdKey, value.empty() ? services::NewRandomId() : value);
}

void BackendAuthService::Authenticate(AuthTypes kind) {
    engine::log::Info("Try login by {}", Name(kind));
    AuthType(kind);
    Authenticate();
}

void BackendAuthService::Report(const services::LoginResult& result, const std::string& name,
                                AuthTypes kind) {
    _backendId = result.player_id;
    OnLoginSuccess.Raise(result, name, kind);
}

void BackendAuthService::Fail(const services::Error& error) {
    OnBackendError.Raise(error);
}

void BackendAuthService::Authenticate() {
    Kind kind = AuthType();
    engine::log::Info("Authenticate {}", Name(kind));
    switch (kind) {
        case Kind::None:
            OnDisplayAuthentication.Raise();
            break;
        case Kind::Silent:
        case Kind::RegisterBackendAccount:
            Report({}, "", Kind::Silent);
            break;
        case Kind::EmailAndPassword:
            LoginEmail();
            break;
        case Kind::Google:
            LoginGoogleAccount();
            break;
        case Kind::GooglePlayServices:
        case Kind::OldGooglePlayServices:
            LoginGamesService(kind);
            break;
        case Kind::LinkGooglePlayServicesAccount:
            LinkGamesService();
            break;
        case Kind::Anonymous:
            LoginAnonymous();
            break;
        default:
            break;  // kinds that send nothing
    }
}

// Games service ------------------------------------------------------------------------------

// The games service's user id is no proof of anything, so the login of an account first made
// with it is the verified games-service login too, with a fresh one-time code.
void BackendAuthService::LoginGamesService(AuthTypes kind) {
    services::GamesSignIn* games = AccountServices::Get().gamesSignIn;
    services::Backend* backend = Backend();
    auto fail = [](const services::Error& error) {
        engine::log::Error("{}", error.Report());
        engine::log::Error("GooglePlayServices.Authenticate.Error: {}", error.Report());
        Fail(error);
    };
    if (games == nullptr || backend == nullptr) {
        fail(Unavailable("no games service"));
        return;
    }
    std::string event_name = kind == Kind::OldGooglePlayServices ? std::string(IngameEvent::AutoOldGoogleReg)
                                                                 : std::string(IngameEvent::AutoGoogleReg);
    games->RequestServerCode(life_, [this, backend, games, fail,
                                     event_name](std::optional<std::string> code) {
        if (!code || code->empty()) {
            fail({services::ErrorCode::kNotAuthorized, "not signed in to the games service"});
            return;
        }
        backend->LoginWithGamesService(*code, false,
                                       {life_,
                                        [this, games, event_name](const services::LoginResult& result) {
                                            analytics::LogEvent(event_name);
                                            Report(result, games->DisplayName(), Kind::GooglePlayServices);
                                        },
                                        fail});
    });
}

void BackendAuthService::LoginGoogleAccount() {
    services::GamesSignIn* games = AccountServices::Get().gamesSignIn;
    services::Backend* backend = Backend();
    if (games == nullptr || backend == nullptr) return;
    games->SignIn(true, life_, [this, games, backend](services::SignInStatus status) {
        if (status != services::SignInStatus::kSuccess) return;
        games->RequestServerCode(life_, [this, games, backend](std::optional<std::string> code) {
            if (!code) return;
            backend->LoginWithGamesService(*code, true,
                                           {life_,
                                            [this, games](const services::LoginResult& r) {
                                                Report(r, games->DisplayName(), Kind::Google);
                                            },
                                            Fail});
        });
    });
}

void BackendAuthService::LinkGamesService() {
    services::GamesSignIn* games = AccountServices::Get().gamesSignIn;
    services::Backend* backend = Backend();
    auto fail = [](const services::Error& error) {
        engine::log::Error("{}", error.Report());
        engine::log::Error("GooglePlayServicesLinkAccount.Error: {}", error.Report());
        Fail(error);
    };
    if (games == nullptr || backend == nullptr) {
        fail(Unavailable("no games service"));
        return;
    }
    games->RequestServerCode(life_, [this, games, backend, fail](std::optional<std::string> code) {
        if (!code || code->empty()) {
            fail({services::ErrorCode::kNotAuthorized, "not signed in to the games service"});
            return;
        }
        backend->LinkGamesService(*code, {life_,
                                          [games](const services::Done&) {
                                              analytics::LogEvent(IngameEvent::AutoGoogleReg);
                                              OnLoginSuccess.Raise({}, games->DisplayName(),
                                                                   Kind::LinkGooglePlayServicesAccount);
                                          },
                                          fail});
    });
}

// Device -------------------------------------------------------------------------------------

void BackendAuthService::LoginAnonymous() {
    services::Backend* backend = Backend();
    auto fail = [](const services::Error& error) {
        engine::log::Error("{}", error.Report());
        engine::log::Error("Authenticate.Error: {}", error.Report());
        Fail(error);
    };
    if (backend == nullptr) {
        fail(Unavailable("no backend"));
        return;
    }
    backend->LoginWithDeviceId(engine::platform::DeviceId(), true,
                               {life_,
                                [this](const services::LoginResult& result) {
                                    analytics::LogEvent(IngameEvent::AutoAnonymousLogin);
                                    std::string name = !result.display_name.empty()
                                                           ? result.display_name
                                                           : DigitsOf(result.player_id);
                                    Report(result, name, Kind::Anonymous);
                                },
                                fail});
}

// E-mail ---------------------------------------------------------------------------------------

void BackendAuthService::LoginEmail() {
    services::Backend* backend = Backend();
    if (backend == nullptr) {
        Fail(Unavailable("no backend"));
        return;
    }
    std::string remembered = RememberMeId();
    if (remembered.empty()) {
        backend->LoginWithEmail(
            Email, Password,
            {life_,
             [this, backend](const services::LoginResult& result) {
                 _backendId = result.player_id;
                 RememberMeId("");
                 AuthType(Kind::EmailAndPassword);
                 backend->LinkCustomId(RememberMeId(), ForceLink,
                                       {life_, [](const services::Done&) {},
                                        [](const services::Error& error) {
                                            engine::log::Error(
                                                "Backend.AuthenticateEmailPassword.LinkCustomID.Error: {}",
                                                error.Report());
                                        }});
                 waitingLogin = false;
                 Report(result, "", Kind::EmailAndPassword);
             },
             [this](const services::Error& error) {
                 engine::log::Error("Backend.AuthenticateEmailPassword.LoginWithEmailAddress.Error: {}",
                                    error.Report());
                 if (error.code == services::ErrorCode::kAccountNotFound) {
                     waitingLogin = false;
                     if (registrationOffer.nameText) {
                         OfferRegistration();
                         return;
                     }
                 }
                 Fail(error);
             }});
        return;
    }
    backend->LoginWithCustomId(remembered, true,
                               {life_,
                                [this](const services::LoginResult& result) {
                                    analytics::LogEvent(IngameEvent::MailReg);
                                    waitingLogin = false;
                                    Report(result, "", Kind::EmailAndPassword);
                                },
                                [this](const services::Error& error) {
                                    engine::log::Error(
                                        "Backend.AuthenticateEmailPassword.LoginWithCustomID.Error: {}",
                                        error.Report());
                                    waitingLogin = false;
                                    Fail(error);
                                }});
}

void BackendAuthService::OfferRegistration() {
    std::string name = registrationOffer.nameText();
    if (name.empty()) {
        if (registrationOffer.showError) registrationOffer.showError("Enter username");
        return;
    }
    if (!registrationOffer.offer) return;
    std::string question =
        "Hello, " + name +
        "!\nWelcome to  <color=#F3F86B>Bopvex</color>!\nYour acount will be created.\n\nDo "
        "you want to proceed ?";
    question = ReplaceAll(question, "\\n", "\n");
    std::string email = Email, password = Password;
    registrationOffer.offer(question, [this, email, password] { TryRegister(email, password); });
}

void BackendAuthService::TryRegister(const std::string& email, const std::string& password) {
    std::string name = registrationOffer.nameText ? registrationOffer.nameText() : "";
    bool blank = name.find_first_not_of(" \t\r\n") == std::string::npos;
    if (blank) {
        if (registrationOffer.showError) registrationOffer.showError("Enter username");
        return;
    }
    if (waitingLogin) return;
    services::Backend* backend = Backend();
    if (backend == nullptr) return;
    waitingLogin = true;
    engine::log::Error("try login new user {}", name);
    backend->Register({email, password, name, name},
                      {life_, [this](const services::LoginResult&) { LoginEmail(); },
                       [this](const services::Error& error) {
                           engine::log::Error("{}", error.Report());
                           waitingLogin = false;
                           engine::log::Error("Backend.RegisterBackendUser.Error: {}", error.Report());
                           Fail(error);
                       }});
}

std::string DigitsOf(const std::string& id) {
    std::string digits;
    for (char c : id) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits;
}

std::string RobotDisplayName(const std::string& reported) {
    return "Robot" + ReplaceAll(reported, "Robot", "");
}

}  // namespace game
