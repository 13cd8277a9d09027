#pragma once
// The editor's panels: the loading panel until the level is built, the palette (a button per
// group opening a window of its kinds), the brush button showing the pick, the three limit inputs
// that write the level's limits, the delete-all confirmation, and the two touch tests the editor
// asks before a tool acts: whether the finger is on a control that blocks tools, and whether it
// is on an edge arrow that nudges the camera.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/editor/block_tile.hpp"

namespace game {

class Constructor;

class ConstructorUIManager : public engine::Component {
  public:
    struct LimitInput {
        engine::Handle<engine::ui::InputField> input;
        std::string prompt;
        int defaultValue = 0;
        int minValue = 0;
        int32_t StructInfo::*field = nullptr;
        bool wasFocused = false;
    };

    engine::Handle<Constructor> constructor;
    engine::Handle<engine::Object> entereScreen;
    engine::Handle<engine::ui::Text> entereScreenText;
    engine::Handle<engine::ui::Toggle> brushToggle;
    /// The settings panel's button that publishes the level.
    engine::Handle<engine::ui::Button> publishButton;
    engine::Handle<engine::ui::Image> brushImage;
    engine::Handle<engine::Object> inputLimitsFrame;
    engine::Handle<engine::ui::Text> inputLimitsText;
    LimitInput inputTime{{}, "Input time limit", 120, 1, &StructInfo::TimeLimit};
    LimitInput inputAllJumps{{}, "Input all jumps limit", 0, 0, &StructInfo::AllJumpsLimit};
    LimitInput inputGroundJumps{{}, "Input ground jumps limit", 0, 0, &StructInfo::GroundJumpsLimit};
    engine::Handle<engine::Object> confirmFrame;
    /// One picture per group button, and one window per group.
    std::vector<engine::Handle<engine::ui::Image>> groupSelectingButtons;
    std::vector<engine::Handle<engine::Object>> blockSelectingWindows;

    void Start() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void ShowConfirmFrame();
    void CloseConfirmFrame();
    void OnConfirmDelete();
    void OnCloseButtonClick() { HideBlockSelectingWindows(); }
    void StopConstructor();
    void ShowGroup(size_t index);
    void HideBlockSelectingWindows();
    void SelectTile(const PaletteEntry& entry, bool needToOn);
    /// A palette entry pressed.
    void OnPaletteEntry(const PaletteEntry& entry);

    /// False when a control tagged "IgnoreTools" lies under the touch (world position).
    [[nodiscard]] bool IsNotIngoreZone(engine::Vec2 touch) const;
    /// The step an edge arrow under the touch asks for, at most once per 0.2 s.
    engine::Vec2 NeedMoveCamera(engine::Vec2 touch);
    /// Checks a limit's text, writing it or the default into the level.
    static void CheckLimit(LimitInput& limit);
    static void CheckLimit(LimitInput& limit, const std::string& text);

  private:
    void OnBuildComplete();
    float _lastCameraMove = -1.0f;
};

}  // namespace game
