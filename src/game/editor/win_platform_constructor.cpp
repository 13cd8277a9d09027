/*
 * Picks one of two sprites each frame by whether the constructor's win condition is empty, and
 * does nothing until Init has supplied the constructor.
 */
#include "game/editor/win_platform_constructor.hpp"

#include "engine/scene/object.hpp"
#include "game/editor/constructor.hpp"

namespace game {

void WinPlatformConstructor::OnCreate() {
    if (!_sr) {
        if (auto* sr = GetObject().GetInChildren<engine::SpriteRenderer>()) _sr = *sr;
    }
    // With no lit sprite given, the renderer's starting one serves.
    if (_sr && _activeSprite.empty()) _activeSprite = _sr->sprite;
}

void WinPlatformConstructor::Init(Constructor& constructor) {
    _constructor = constructor;
}

void WinPlatformConstructor::OnFrame() {
    if (!_constructor || !_sr) return;
    const std::string& want = _constructor->WinCondition.empty() ? _activeSprite : _unactiveSprite;
    if (_sr->sprite != want) _sr->SetSprite(want);
}

}  // namespace game
