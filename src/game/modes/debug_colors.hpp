#pragma once
// Developer tools of the menu. ColorChoose: six number fields that store a colour and three
// parallax numbers, and a switch for the frame-rate overlay. CameraColor: the holder of the colour
// it sets, kept across scenes. BackColor: a row of buttons that sets the camera's background from
// a fixed palette and remembers the choice.
#include <array>
#include <string>
#include <vector>

#include "engine/graphics/camera.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/foundation/singleton.hpp"
#include "game/playmode/parallax_parameters.hpp"

namespace game {

class CameraColor : public Singleton<CameraColor> {
  public:
    static inline engine::Color color{217.0f / 255.0f, 200.0f / 255.0f, 194.0f / 255.0f, 1.0f};
    /// A colour field was left empty or out of range: a picture is wanted instead of a colour.
    static inline bool needPic = false;

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

/// A frame-rate display that can be switched on and off.
class FpsOverlay : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> text;
    void OnFrame() override;

  private:
    float elapsed_ = 0.0f;
    int frames_ = 0;
};

class ColorChoose : public engine::Component {
  public:
    /// The fields in the order red, green, blue, x, y, size; each takes a number from 0 to 1.
    engine::Handle<engine::ui::InputField> red, green, blue, x, y, size;
    ParallaxParameters* parallax = nullptr;
    engine::Handle<engine::ui::Toggle> techInfo;
    engine::Handle<FpsOverlay> _overlayManager;
    float cred = 0, cgreen = 0, cblue = 0, xv = 0, yv = 0, sizev = 0;

    void Start() override;
    /// Reads the six fields, stores them and hides the panel.
    void Apply();
    void SwitchOverlay(bool on);

  private:
    [[nodiscard]] std::array<engine::Handle<engine::ui::InputField>, 6> Fields() const {
        return {red, green, blue, x, y, size};
    }
};

class BackColor : public engine::Component {
  public:
    engine::Handle<engine::Camera> cam;
    std::vector<engine::Color> colors = std::vector<engine::Color>(5);
    std::vector<engine::Handle<engine::ui::Button>> buttons =
        std::vector<engine::Handle<engine::ui::Button>>(5);
    engine::Handle<engine::ui::Button> switch_button;

    void OnEnable() override;
    /// Paints the camera with palette colour `index` (0 past the end) and remembers it.
    void Apply(int index);
};

}  // namespace game
