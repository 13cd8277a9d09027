#pragma once
// Local reminder notifications: a permission question, a schedule kept in a file, and a desktop
// notification when one falls due while the game runs (the game calls Tick once a frame or so).
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/common/main_thread_queue.hpp"

namespace services {

enum class Permission { kNotAsked, kGranted, kDenied };

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::int64_t fire_at = 0;       // seconds since the epoch
    std::int64_t repeat_every = 0;  // seconds between showings; 0 shows it once
};

class Notifications {
  public:
    virtual ~Notifications() = default;
    virtual Permission permission() const = 0;
    // Asks once; later calls answer with the stored choice. The answer comes on the main thread.
    virtual void RequestPermission(Owner owner, std::function<void(bool granted)> done) = 0;
    // Replaces any notification with the same id. Refused (false) without permission.
    virtual bool Schedule(const ScheduledNotification& n) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
    // Shows every notification due at `now`: a repeating one moves on to its next time after
    // `now` (showing once however many times it fell due), the others are forgotten.
    virtual void Tick(std::int64_t now) = 0;
};

// Shows a notification on the desktop; false when it could not.
using DesktopNotifier = std::function<bool(const ScheduledNotification&)>;
DesktopNotifier SystemDesktopNotifier();

class StoredNotifications : public Notifications {
  public:
    // `ask` puts the question to the player and calls back with the answer (the game's dialog).
    StoredNotifications(std::string file, MainThreadQueue& queue,
                        std::function<void(std::function<void(bool)>)> ask, DesktopNotifier notifier);
    Permission permission() const override { return permission_; }
    void RequestPermission(Owner owner, std::function<void(bool granted)> done) override;
    bool Schedule(const ScheduledNotification& n) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }
    void Tick(std::int64_t now) override;

  private:
    void Load();
    void Save() const;

    std::string file_;
    MainThreadQueue& queue_;
    std::function<void(std::function<void(bool)>)> ask_;
    DesktopNotifier notifier_;
    Permission permission_ = Permission::kNotAsked;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace services
