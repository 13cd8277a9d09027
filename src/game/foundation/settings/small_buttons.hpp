#pragma once
// Buttons that do one thing: quit the app, hide a panel, open a web address, show a panel.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "game/foundation/screen.hpp"

namespace game {

class AppExitButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    void Start() override;
};

/// Hides its panel, with the exit sound when playAudio is set.
class ExitButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<Screen> screenToHide;
    bool playAudio = true;
    void PlaySoundEffect();
    void Start() override;
};

/// Opens its address in the browser; hidden when the address cannot be opened (not configured).
class OpenURLButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    std::string url;
    void Start() override;
};

class ScreenOpenButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<Screen> screenToShow;
    void PlaySoundEffect() {}
    void Start() override;
};

}  // namespace game
