#pragma once
// A registry of panels: finds the first one of a panel type and shows or hides it.
#include <vector>

#include "engine/scene/handle.hpp"
#include "game/foundation/screen.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

template <class T>
class UIManager : public Singleton<T> {
  public:
    void AddScreen(Screen& screen) { _screens.emplace_back(screen); }

    template <class S>
    [[nodiscard]] S* GetScreen() const {
        for (const auto& handle : _screens) {
            if (auto* typed = dynamic_cast<S*>(handle.Get())) return typed;
        }
        return nullptr;
    }
    template <class S>
    void ShowScreen(const IScreenShowArgs* /*args*/ = nullptr) {
        if (S* screen = GetScreen<S>()) screen->Show();
    }
    template <class S>
    void HideScreen() {
        if (S* screen = GetScreen<S>()) screen->Hide();
    }

  private:
    std::vector<engine::Handle<Screen>> _screens;
};

}  // namespace game
