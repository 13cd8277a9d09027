/*
 * Switches two groups of objects by LevelBuilder's static flags at each enable, so those must be
 * set before; an offline training or story level shows neither group.
 */
#include "game/menus/level_kind_panels.hpp"

#include "game/foundation/level_builder.hpp"

namespace game {

namespace {
void ShowAll(const std::vector<engine::Handle<engine::Object>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (engine::Object* o = object.Get()) o->SetActive(shown);
    }
}
}  // namespace

void LevelKindPanels::OnEnable() {
    const bool online = LevelBuilder::onlineLevel;
    ShowAll(onlineOnly, online);
    ShowAll(ownOnly, !online && !LevelBuilder::trainingLevel && !LevelBuilder::storyLevel);
}

}  // namespace game
