// The first scene: the managers that outlive every scene, the start-up login and the loading
// screen, which opens the menu or the registration scene itself.
#include "content/accounts/account_scenes.hpp"
#include "content/ads/ads_setup.hpp"
#include "content/online/online_screens.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/settings/app_settings.hpp"

namespace content {
void BuildBootScene(engine::Engine& engine) {
    engine.CreateObject("AppManager").Add<game::AppManager>();
    engine.CreateObject("SaveManager").Add<game::SaveManager>();
    engine.CreateObject("LevelBuilder").Add<game::LevelBuilder>();
    engine.CreateObject("FrameRate").Add<game::VSyncMobile>();
    content::accounts::AddStartupManagers(engine);
    content::ads::AddAdsManagers(engine);
    content::online::AddOnlineManagers(engine);
    content::accounts::BuildLoadingScene(engine);
}

}  // namespace content
