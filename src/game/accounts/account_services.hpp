#pragma once
// What the accounts code talks to: the backend, the games-service sign-in, the cloud sign-in, the
// credential store, the two analytics clients and the share sheet, plus the build's settings. The
// app's composition sets them once at launch; tests set fakes. A missing service is a null pointer,
// and every caller treats it as "not available".
#include <functional>
#include <string>

#include "services/analytics/analytics.hpp"
#include "services/backend/backend.hpp"
#include "services/device/credentials.hpp"
#include "services/device/share_sheet.hpp"
#include "services/signin/cloud_auth.hpp"
#include "services/signin/games_sign_in.hpp"

namespace game {

/// Settings of the build; an empty address or account means the feature is not configured.
struct AccountSettings {
    std::string storePageUrl;
    std::string socialPageUrl;
    /// The shared developer account. No built-in value.
    std::string developerEmail, developerPassword, developerUsername;
    /// The app's version as the update prompts compare it: a decimal integer.
    std::string appVersion = "1";
};

struct AccountServices {
    services::Backend* backend = nullptr;
    services::GamesSignIn* gamesSignIn = nullptr;
    services::CloudAuth* cloudAuth = nullptr;
    services::Credentials* credentials = nullptr;
    services::Analytics* gameAnalytics = nullptr;   // design and error events
    services::Analytics* cloudAnalytics = nullptr;  // events by name
    services::ShareSheet* shareSheet = nullptr;
    /// Whether the network can be reached; unset counts as reachable.
    std::function<bool()> reachable;
    /// Writes the current frame to a PNG file; unset: no screenshot.
    std::function<bool(const std::string& path)> captureScreen;
    AccountSettings settings;

    static AccountServices& Get();
    static void Set(AccountServices services);
    [[nodiscard]] bool Reachable() const { return !reachable || reachable(); }
};

}  // namespace game
