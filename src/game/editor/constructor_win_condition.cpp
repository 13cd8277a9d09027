/*
 * Keeps one block kind's entry in the editor's WinCondition list in step with a toggle: OnCreate
 * listens for changes, and Start sets the toggle from the list.
 */
#include "game/editor/constructor_win_condition.hpp"

#include <algorithm>

#include "engine/scene/object.hpp"
#include "game/editor/constructor.hpp"

namespace game {

void ConstructorWinCondition::OnCreate() {
    if (!_toggle) {
        if (auto* toggle = GetObject().Get<engine::ui::Toggle>()) _toggle = *toggle;
    }
    if (!_toggle) return;
    _toggle->onChanged.Subscribe(*this, [this](bool on) {
        if (!_constructor) return;
        auto& list = _constructor->WinCondition;
        auto it = std::find(list.begin(), list.end(), _blockType);
        // Looking first keeps the toggle from listing a kind twice or erasing one that is absent.
        if (on && it == list.end()) list.push_back(_blockType);
        if (!on && it != list.end()) list.erase(it);
    });
}

void ConstructorWinCondition::Start() {
    if (!_toggle || !_constructor) return;
    const auto& list = _constructor->WinCondition;
    _toggle->SetOn(std::find(list.begin(), list.end(), _blockType) != list.end(), false);
}

}  // namespace game
