#pragma once
// The ad networks and the device's notifications, put together on an engine: one tip-card desk with
// the three networks over it, and the stored notifications with the game's permission dialog. As
// an engine system it delivers their answers each frame and shows notifications that fall due.
//
//   engine.AddSystem<content::ads::AdsSetup>(engine);
//   content::ads::AddAdsManagers(engine);   // in the first scene, next to the start-up managers
#include <memory>

#include "engine/scene/engine.hpp"
#include "services/ads/tip_card_network.hpp"
#include "services/device/notifications.hpp"

namespace content::ads {

class AdsSetup : public engine::System {
  public:
    /// `notifier` shows a due notification; by default the desktop's.
    explicit AdsSetup(engine::Engine& engine,
                      services::DesktopNotifier notifier = services::SystemDesktopNotifier());
    ~AdsSetup() override;

    void OnInput(engine::Engine& engine) override;
    [[nodiscard]] services::TipCardDesk& Desk() { return *desk_; }
    [[nodiscard]] services::StoredNotifications& Device() { return *notifications_; }
    [[nodiscard]] services::MainThreadQueue& Queue() { return queue_; }

  private:
    services::MainThreadQueue queue_;
    std::unique_ptr<services::TipCardDesk> desk_;
    std::unique_ptr<services::TipCardNetwork> mediation_, second_, consent_;
    std::unique_ptr<services::StoredNotifications> notifications_;
    double nextTick_ = 0;
};

/// The ad manager, the result counters, the notifications and the card view, kept across scenes.
void AddAdsManagers(engine::Engine& engine);

}  // namespace content::ads
