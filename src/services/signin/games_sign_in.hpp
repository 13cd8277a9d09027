#pragma once
// The device's games-service sign-in. On this desktop there is no games service, so the real
// implementation answers "not authenticated"; ScriptedGamesSignIn plays any answer for tests.
#include <functional>
#include <optional>
#include <string>

#include "services/common/main_thread_queue.hpp"

namespace services {

enum class SignInStatus {
    kSuccess,
    kSignInRequired,  // the silent sign-in needs the user interface
    kCanceled,
    kFailed,
    kNotAuthenticated,
    kDeveloperError,
    kNetworkError,
    kInternalError,
    kAlreadyInProgress,
};
const char* StatusName(SignInStatus status);

class GamesSignIn {
  public:
    virtual ~GamesSignIn() = default;
    // `interactive` may show the service's prompt. The status arrives on the main thread.
    virtual void SignIn(bool interactive, Owner owner, std::function<void(SignInStatus)> done) = 0;
    virtual bool SignedIn() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string DisplayName() const = 0;
    // A fresh one-time code that the backend can verify; empty when not signed in. Never logged.
    virtual void RequestServerCode(Owner owner, std::function<void(std::optional<std::string>)> done) = 0;
    virtual void SignOut() = 0;
};

class DesktopGamesSignIn : public GamesSignIn {
  public:
    explicit DesktopGamesSignIn(MainThreadQueue& queue) : queue_(queue) {}
    void SignIn(bool interactive, Owner owner, std::function<void(SignInStatus)> done) override;
    bool SignedIn() const override { return false; }
    std::string UserId() const override { return ""; }
    std::string DisplayName() const override { return ""; }
    void RequestServerCode(Owner owner, std::function<void(std::optional<std::string>)> done) override;
    void SignOut() override {}

  private:
    MainThreadQueue& queue_;
};

class ScriptedGamesSignIn : public GamesSignIn {
  public:
    explicit ScriptedGamesSignIn(MainThreadQueue& queue) : queue_(queue) {}
    // What the next sign-ins answer, and who is signed in after a success.
    SignInStatus next_status = SignInStatus::kNotAuthenticated;
    std::string user_id, display_name, server_code;
    int sign_ins = 0;

    void SignIn(bool interactive, Owner owner, std::function<void(SignInStatus)> done) override;
    bool SignedIn() const override { return signed_in_; }
    std::string UserId() const override { return signed_in_ ? user_id : ""; }
    std::string DisplayName() const override { return signed_in_ ? display_name : ""; }
    void RequestServerCode(Owner owner, std::function<void(std::optional<std::string>)> done) override;
    void SignOut() override { signed_in_ = false; }

  private:
    MainThreadQueue& queue_;
    bool signed_in_ = false;
    bool in_progress_ = false;
};

}  // namespace services
