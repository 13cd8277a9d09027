/*
 * Listens for scene changes and polls the screen size, passing them on to analytics, ads and the
 * play camera. OnCreate hooks the engine's scene callback, while Start runs a polling loop that
 * ends through the static isAlive flag. A separate button component reports its own clicks.
 */
#include "game/accounts/orientation.hpp"

#include "engine/device/platform.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/playmode/playmode_camera_behaviour.hpp"

namespace game {

namespace {
engine::Vec2 ScreenSize() {
    const engine::platform::Screen& screen = engine::platform::GetScreen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}
}  // namespace

void Orientation::OnCreate() {
    engine::Engine& world = engine::World();
    world.Keep(GetObject());
    // The earlier handler is kept and called first, since assigning onSceneChanged alone would
    // drop it.
    auto before = world.onSceneChanged;
    world.onSceneChanged = [before](const std::string& from, const std::string& to) {
        if (before) before(from, to);
        OnSceneChanged(from, to);
    };
}

void Orientation::OnSceneChanged(const std::string& from, const std::string& to) {
    std::string text = from + " to " + to;
    if (services::Analytics* a = AccountServices::Get().gameAnalytics) {
        a->Event(text);
        a->ErrorEvent("info", text);
    }
    if (to == "Registration") analytics::LogEvent(IngameEvent::RegScreen);
    if (AdsManager::_instance.Alive()) AdsManager::_instance->OnActiveSceneChanged(to);
}

void Orientation::Start() {
    isAlive = true;
    StartRoutine(Check());
}

void Orientation::OnDestroyed() {
    isAlive = false;
}

engine::Routine Orientation::Check() {
    // The first size is only recorded, so starting up raises no event.
    resolution = ScreenSize();
    while (isAlive) {
        co_await engine::Wait::RealSeconds(CheckDelay);
        engine::Vec2 now = ScreenSize();
        if (now.x != resolution.x || now.y != resolution.y) {
            // Stored before the event, so a listener that reads resolution finds the new size.
            resolution = now;
            OnResolutionChange.Raise(now);
            PlaymodeCameraBehaviour::ResizeCamera();
        }
    }
}

void AnalyticsButton::Start() {
    if (!b.Alive()) b = GetObject().Get<engine::ui::Button>();
    if (wired_ || !b.Alive()) return;
    // Keeps a repeated Start from subscribing again, which would report each click twice.
    wired_ = true;
    b->onClick.Subscribe(*this, [this] {
        // key is read at the click, so a value set after Start still counts.
        if (services::Analytics* a = AccountServices::Get().gameAnalytics) a->Event(key);
    });
}

}  // namespace game
