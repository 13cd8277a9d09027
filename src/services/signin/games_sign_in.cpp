/*
 * Both sign-ins post their answers to the main-thread queue instead of calling back directly, so a
 * caller's callback does not run inside its own request. The scripted one changes its signed-in
 * state when the queued answer runs, not when SignIn is called.
 */
#include "services/signin/games_sign_in.hpp"

namespace services {

const char* StatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::kSuccess:
            return "Success";
        case SignInStatus::kSignInRequired:
            return "SignInRequired";
        case SignInStatus::kCanceled:
            return "Canceled";
        case SignInStatus::kFailed:
            return "Failed";
        case SignInStatus::kNotAuthenticated:
            return "NotAuthenticated";
        case SignInStatus::kDeveloperError:
            return "DeveloperError";
        case SignInStatus::kNetworkError:
            return "NetworkError";
        case SignInStatus::kInternalError:
            return "InternalError";
        case SignInStatus::kAlreadyInProgress:
            return "AlreadyInProgress";
    }
    return "Unknown";
}

void DesktopGamesSignIn::SignIn(bool, Owner owner, std::function<void(SignInStatus)> done) {
    queue_.Post(std::move(owner), [done] { done(SignInStatus::kNotAuthenticated); });
}

void DesktopGamesSignIn::RequestServerCode(Owner owner,
                                           std::function<void(std::optional<std::string>)> done) {
    queue_.Post(std::move(owner), [done] { done(std::nullopt); });
}

void ScriptedGamesSignIn::SignIn(bool, Owner owner, std::function<void(SignInStatus)> done) {
    ++sign_ins;
    // A second request before the first has answered gets kAlreadyInProgress and leaves the
    // running one alone; it is still counted in sign_ins.
    if (in_progress_) {
        queue_.Post(std::move(owner), [done] { done(SignInStatus::kAlreadyInProgress); });
        return;
    }
    in_progress_ = true;
    // The status is copied now, so changing next_status later affects later sign-ins only. The
    // flag is cleared before done runs, which lets the callback start another sign-in.
    queue_.Post(owner, [this, done, status = next_status] {
        in_progress_ = false;
        signed_in_ = status == SignInStatus::kSuccess;
        done(status);
    });
}

void ScriptedGamesSignIn::RequestServerCode(Owner owner,
                                            std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> code;
    // The code is fixed at the time of the request: a SignOut before the queue runs does not take
    // it back.
    if (signed_in_) code = server_code;
    queue_.Post(std::move(owner), [done, code] { done(code); });
}

}  // namespace services
