#pragma once
// The editor's finish marker: lit while the win condition is empty (the finish is open from the
// start), dim otherwise.
#include <string>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace game {

class Constructor;

class WinPlatformConstructor : public engine::Component {
  public:
    std::string _activeSprite;
    std::string _unactiveSprite;
    engine::Handle<engine::SpriteRenderer> _sr;
    engine::Handle<Constructor> _constructor;

    void OnCreate() override;
    void OnFrame() override;
    void Init(Constructor& constructor);
};

}  // namespace game
