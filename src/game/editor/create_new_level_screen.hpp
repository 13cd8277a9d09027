#pragma once
#include <string>
// The two dialogs that start a new level: a name (a valid file name; the level is created and
// saved at once), then its size in screens, whose product is capped; the gears turn with the
// sliders. Confirming the size opens the editor on the level held in memory.
#include <memory>

#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/blocks/constructor_parameters.hpp"
#include "game/foundation/screen.hpp"

namespace engine {
class AudioClip;
}

namespace game {

class ChooseSizeScreen : public Screen {
  public:
    int baseMaxScreens = 25;
    engine::Handle<engine::ui::Button> _confirmButton;
    engine::Handle<engine::ui::Slider> _heightSlider, _widthSlider;
    engine::Handle<engine::ui::Text> _heightText, _widthText, _levelName, _size;
    engine::Handle<engine::Object> _toRotateHeight[2], _toRotateWidth[2];
    float _stepsInCircle = 30.0f;
    float _rotateDuration = 0.3f;
    Vector2Int _defaultValues{10, 5};
    std::shared_ptr<engine::AudioClip> _sound;
    int maxScreens = 50;

    /// Listens to its buttons; the scene calls it once the fields are set.
    void Wire();
    void OnHeightChange(int h);
    void OnWidthChange(int w);
    void Confirm();

  protected:
    void OnShow() override;

  private:
    void Turn(engine::Handle<engine::Object>* gears, engine::TweenHandle& tween, int steps);
    void ShowTexts();
    Vector2Int _oldValues;
    engine::TweenHandle _heightTween, _widthTween;
    bool setting_ = false;
};

class CreateNewLevelScreen : public Screen {
  public:
    engine::Handle<engine::Object> createNewLevelButton, backButton;
    engine::Handle<engine::ui::InputField> inputField;
    engine::Handle<engine::ui::Button> confirmButton, cancelButton;
    engine::Handle<ChooseSizeScreen> sizeScreen;
    /// Where the reason a name is refused is shown.
    engine::Handle<engine::ui::Text> reasonText;

    /// Listens to its buttons; the scene calls it once the fields are set.
    void Wire();
    /// Creates the level and goes on to its size, or shows why the name is refused.
    void Confirm();
    /// Why a new level cannot have this name (empty when it can): it must make a file name, must
    /// not pass for an online level's id, and must not replace one of the player's levels.
    static std::string Refusal(const std::string& name);

  protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace game
