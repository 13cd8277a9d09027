/*
 * Builds the account services, owns them, and publishes plain pointers to them through
 * game::AccountServices and the analytics sink. The constructor connects the world client first,
 * since the cloud sign-in is built on it, then fills the shared struct. From then on OnInput pumps
 * the queue that was handed to the client and the games sign-in. The destructor withdraws both
 * global hooks before the services go.
 */
#include "content/accounts/account_setup.hpp"

#include <fstream>
#include <sstream>

#include "content/accounts/share_sheet_view.hpp"
#include "engine/device/paths.hpp"
#include "engine/device/platform.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/scene/log.hpp"
#include "game/foundation/analytics.hpp"
#include "services/client/connect.hpp"

namespace content::accounts {

namespace {

// Text of blanks alone gives an empty string. The "\r" matters for files with Windows line ends,
// where getline leaves it on the value.
std::string Trim(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r");
    size_t end = text.find_last_not_of(" \t\r");
    return start == std::string::npos ? "" : text.substr(start, end - start + 1);
}

}  // namespace

// A file that cannot be opened puts nothing into the stream, so the result is empty rather than an
// error.
std::string ReadSettingsFile() {
    std::ifstream in(engine::paths::DataFolder() / "settings.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first "=" splits the line, so a value may hold more of them: "store_page = a?b=c" gives
// "a?b=c". Unknown keys are passed over, and the last of repeated keys wins.
game::AccountSettings ParseAccountSettings(const std::string& text) {
    game::AccountSettings settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        size_t eq = line.find('=');
        if (eq == std::string::npos || Trim(line).rfind('#', 0) == 0) continue;
        std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        if (key == "store_page") settings.storePageUrl = value;
        if (key == "social_page") settings.socialPageUrl = value;
        if (key == "developer_email") settings.developerEmail = value;
        if (key == "developer_password") settings.developerPassword = value;
        if (key == "developer_username") settings.developerUsername = value;
    }
    return settings;
}

AccountSetup::AccountSetup(engine::Engine& engine, const std::string& settingsText,
                           services::ServiceFaults faults) {
    const std::string folder = engine::paths::DataFolder().string();
    services::ConnectOptions options;
    options.server = services::ServerFromSettings(settingsText);
    options.data_folder = folder;
    options.seed_dir = engine::paths::FindAssetFolder("world").string();
    options.faults = faults;
    options.make_on_first_call = true;  // a first launch fills its world while the loading screen shows
    services::Error error;
    client_ = services::Connect(options, queue_, &error);
    if (error.code != services::ErrorCode::kNone) engine::log::Warning("world: {}", error.Report());
    games_ = std::make_unique<services::DesktopGamesSignIn>(queue_);
    cloud_ = std::make_unique<services::BackendCloudAuth>(*client_);
    credentials_ = services::OpenCredentials(folder);
    gameAnalytics_ = std::make_unique<services::FileAnalytics>("game", folder + "/analytics_game.jsonl");
    cloudAnalytics_ = std::make_unique<services::FileAnalytics>("cloud", folder + "/analytics_cloud.jsonl");
    shareSheet_ = std::make_unique<services::ShareSheet>(
        [](const std::string& text) { return engine::platform::CopyToClipboard(text); });

    // The struct gets borrowed pointers; the unique_ptr members keep ownership, so the pointers
    // hold only while this system lives.
    game::AccountServices s;
    s.backend = client_.get();
    s.gamesSignIn = games_.get();
    s.cloudAuth = cloud_.get();
    s.credentials = credentials_.get();
    s.gameAnalytics = gameAnalytics_.get();
    s.cloudAnalytics = cloudAnalytics_.get();
    s.shareSheet = shareSheet_.get();
    services::WorldClient* client = client_.get();
    s.reachable = [client] { return client->Reachable(); };
    s.captureScreen = [&engine](const std::string& path) {
        engine::Renderer* renderer = engine.GetSystem<engine::Renderer>();
        return renderer != nullptr && renderer->Capture(path);
    };
    s.settings = ParseAccountSettings(settingsText);
    game::AccountServices::Set(std::move(s));
    services::Analytics* cloud = cloudAnalytics_.get();
    game::analytics::SetSink([cloud](std::string_view name) { cloud->Event(std::string(name)); });
}

// The body runs before the members are destroyed, so the sink's raw pointer and the published
// services are withdrawn while their targets still exist.
AccountSetup::~AccountSetup() {
    game::analytics::SetSink({});
    game::AccountServices::Set({});
}

void AccountSetup::OnInput(engine::Engine& engine) {
    // Pumped first, so a share opened by a delivered answer gets its view in this same frame. The
    // handle stops a second view while one is up.
    queue_.Pump();
    if (shareSheet_->Current() && !shareSheetView_)
        shareSheetView_ = engine::Handle<engine::Object>(&BuildShareSheet(engine, *shareSheet_));
}

}  // namespace content::accounts
