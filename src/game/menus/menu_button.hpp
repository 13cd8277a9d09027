#pragma once
// A big menu button with a press feel: pressing plays its frames, 100 ms each, and its action
// fires only once the frames have run and the finger has been lifted, so a quick tap still
// shows the whole press and a held finger fires on release.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/ui/image.hpp"

namespace game {

class MenuButton : public engine::Component {
  public:
    static constexpr float kFrameSeconds = 0.1f;

    engine::Event<> onClick;
    engine::Event<> onAnimComplete;
    /// The button's own image (taken from its object when it starts) and its label image.
    engine::Handle<engine::ui::Image> button, text, other;
    /// Frames; index 0 is the idle look. otherSprites has at least as many as buttonSprites.
    std::vector<engine::ui::Sprite> buttonSprites, otherSprites, textSprites;
    /// Played when the button is pressed.
    std::shared_ptr<engine::AudioClip> _sound;
    /// The colour of the spark a press throws (a Sparks component on the object gives its own).
    engine::Color c{0, 1, 0, 1};

    void Start() override;
    void SetDefaultSprites();
    [[nodiscard]] bool Animating() const { return animating_; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

  private:
    engine::Routine Press();
    engine::Routine FireAfterPress();
    void OnAnimComplete();

    bool onPointerUp_ = false;
    bool animating_ = false;
};

}  // namespace game
