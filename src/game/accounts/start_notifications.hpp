#pragma once
// Fetches the start-up remote settings once per launch, as soon as the login has reported a full
// account, and hands them on: the greeting and the update prompts here, the ad, coin-rain and shop
// settings to whoever listens to OnSettings. Without a network it shows the no-internet panel.
#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/remote_start_settings.hpp"
#include "game/foundation/screen.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

class StartNotifications : public engine::Component {
  public:
    engine::Handle<Screen> noInternet, welcome, needUpdate, recomendUpdate;
    engine::Handle<engine::ui::Text> welcomeText;

    /// Raised with every fetched set, after the greeting and the version prompt.
    static inline engine::Event<const RemoteStartSettings&> OnSettings;

    void Start() override;
    void CheckVersion(int lastVersion, int minVersion);
    void NeedUpdate();
    void RecomendUpdate();

  private:
    static engine::Routine Fetch(engine::Handle<StartNotifications> self);
    void Handle(const RemoteStartSettings& settings);
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
