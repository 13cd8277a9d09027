#pragma once
// The services behind the accounts, put together on an engine: the world (in-process, or the
// server the settings name), the games-service sign-in, the cloud sign-in, the credential store,
// the two analytics files and the share sheet. As an engine system it delivers the services'
// answers at the start of every frame, before any component runs, and shows a share that opens.
//
//   engine.AddSystem<content::accounts::AccountSetup>(engine, content::accounts::ReadSettingsFile());
#include <memory>
#include <string>

#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "game/accounts/account_services.hpp"
#include "services/analytics/analytics.hpp"
#include "services/client/world_client.hpp"
#include "services/common/faults.hpp"

namespace content::accounts {

/// "settings.txt" in the data folder, or empty. Lines "key = value": server, store_page,
/// social_page, developer_email, developer_password, developer_username.
std::string ReadSettingsFile();
game::AccountSettings ParseAccountSettings(const std::string& text);

class AccountSetup : public engine::System {
  public:
    /// `faults` make the world slow, failing or out of order (the test harness passes its own).
    AccountSetup(engine::Engine& engine, const std::string& settingsText,
                 services::ServiceFaults faults = {});
    ~AccountSetup() override;

    void OnInput(engine::Engine& engine) override;
    /// The world: also the document store of the cloud levels.
    [[nodiscard]] services::WorldClient& Client() const { return *client_; }
    [[nodiscard]] services::MainThreadQueue& Queue() { return queue_; }

  private:
    services::MainThreadQueue queue_;
    std::unique_ptr<services::WorldClient> client_;
    std::unique_ptr<services::GamesSignIn> games_;
    std::unique_ptr<services::CloudAuth> cloud_;
    std::unique_ptr<services::Credentials> credentials_;
    std::unique_ptr<services::FileAnalytics> gameAnalytics_, cloudAnalytics_;
    std::unique_ptr<services::ShareSheet> shareSheet_;
    engine::Handle<engine::Object> shareSheetView_;
};

}  // namespace content::accounts
