/*
 * Initialize binds a toggle to one background number, and switching it on writes that number into
 * the shared level being built. Without a toggle it does nothing.
 */
#include "game/editor/background_selecter.hpp"

#include "engine/scene/object.hpp"
#include "game/foundation/level_builder.hpp"

namespace game {

void BackgroundToggle::Initialize(engine::ui::ToggleGroup& group, int index) {
    if (!_toggle) {
        if (auto* toggle = GetObject().Get<engine::ui::Toggle>()) _toggle = *toggle;
    }
    if (!_toggle) return;
    _index = index;
    _toggle->SetGroup(&group);
    // Set before subscribing, so showing the level's current choice does not write to the level.
    _toggle->SetOn(LevelBuilder::_LevelForBuild.MetaData.BackgroundId == index, false);
    _toggle->onChanged.Subscribe(*this, [this](bool on) {
        if (on) LevelBuilder::_LevelForBuild.MetaData.BackgroundId = _index;
    });
}

}  // namespace game
