#include "game/playmode/hud/publish_level.hpp"

#include <algorithm>

#include "game/accounts/backend_controller.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/online/level_cloud.hpp"

namespace game {

bool OwnUnpublishedLevel(bool online) {
    if (online || LevelBuilder::trainingLevel || LevelBuilder::storyLevel) return false;
    // Until the catalogue is read, a published level cannot be told from a new one.
    if (!LevelCloud::catalogueRead) return false;
    Level named;
    named.MetaData = LevelBuilder::_LevelForBuild.MetaData;
    named.MetaData.CreatorName = BackendController::PlayerInfo::DisplayName();
    const std::string id = named.GetOnlineName();
    const std::vector<std::string>& listed = LevelCloud::onlineMapNames();
    return std::find(listed.begin(), listed.end(), id) == listed.end();
}

}  // namespace game
