#pragma once
// Small pieces the win and fail screens share: showing or hiding a handled element, a click on a
// handled button, and the row of vote buttons, which goes with its buttons.
#include <utility>

#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"

namespace game::result_panel {

template <class Handle>
void SetShown(const Handle& handle, bool shown) {
    if (auto* target = handle.Get()) target->GetObject().SetActive(shown);
}
inline void SetShown(const engine::Handle<engine::Object>& handle, bool shown) {
    if (engine::Object* target = handle.Get()) target->SetActive(shown);
}

/// Runs `action` when the button on the handled object is clicked, for as long as `owner` lives.
template <class Action>
void OnClick(const engine::Handle<engine::Object>& handle, engine::Component& owner, Action action) {
    engine::Object* target = handle.Get();
    engine::ui::Button* button = target ? target->Get<engine::ui::Button>() : nullptr;
    if (button) button->onClick.Subscribe(owner, std::move(action));
}

inline void ShowVotes(const engine::Handle<engine::ui::Button>& like,
                      const engine::Handle<engine::ui::Button>& dislike, bool shown) {
    SetShown(like, shown);
    SetShown(dislike, shown);
    if (engine::ui::Button* button = like.Get()) {
        if (engine::Object* row = button->GetObject().Parent()) row->SetActive(shown);
    }
}

}  // namespace game::result_panel
