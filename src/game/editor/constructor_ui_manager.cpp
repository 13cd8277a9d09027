/*
 * Connects the editor's widgets to the Constructor and to LevelBuilder::_LevelForBuild, the level
 * that the limit inputs write into. Start fills the widgets from that level and waits for the
 * build to complete, when OnBuildComplete removes the loading panel and sets canDo. That flag is
 * the state the panels share with the tools: opening a block window clears it, and closing a
 * window or the confirmation asks for it back through DelayCanDo. A palette press runs through
 * SelectTile to the constructor and ends by closing the windows.
 */
#include "game/editor/constructor_ui_manager.hpp"

#include <charconv>

#include "engine/graphics/camera.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/canvas_system.hpp"
#include "game/editor/constructor.hpp"
#include "game/foundation/level_builder.hpp"

namespace game {
namespace {

// The raycast takes a screen position, so the world position goes through the camera first.
// Without a camera or canvas system the list is empty, so IsNotIngoreZone answers true.
std::vector<engine::Object*> HitsUnder(engine::Vec2 world) {
    engine::Camera* camera = engine::Camera::Main();
    auto* canvases = engine::World().GetSystem<engine::ui::CanvasSystem>();
    if (!camera || !canvases) return {};
    return canvases->RaycastAll(camera->WorldToScreen(world));
}

// Climbs from the hit object to its root, so a tag on a control also covers its children, such as
// a label or icon.
bool TaggedUp(engine::Object* object, std::string_view tag) {
    for (; object; object = object->Parent()) {
        if (object->tag == tag) return true;
    }
    return false;
}

}  // namespace

void ConstructorUIManager::Start() {
    LevelBuilder::_OnLevelBuildComplete.Subscribe(*this, [this] { OnBuildComplete(); });
    if (entereScreenText) {
        entereScreenText->text =
            ("Constructor\nLevel: " + LevelBuilder::_LevelForBuild.MetaData.LevelName + "\nLoading...");
    }
    if (entereScreen) entereScreen->SetActive(true);
    HideBlockSelectingWindows();
    if (constructor && !constructor->palette.empty() && !constructor->palette[0].empty()) {
        SelectTile(constructor->palette[0][0], false);
    }
    // The lambdas copy the pointer, not the loop variable, and it points at a member, so it stays
    // valid after the loop ends.
    for (LimitInput* limit : {&inputTime, &inputAllJumps, &inputGroundJumps}) {
        if (!limit->input) continue;
        // The level's stored value is checked like typed text, so one out of range becomes the
        // default: a time limit of 0 is below the minimum of 1 and turns into 120.
        CheckLimit(*limit, std::to_string(LevelBuilder::_LevelForBuild.StructInfo.*(limit->field)));
        limit->input->onChanged.Subscribe(*this, [this, limit](const std::string&) {
            // CheckLimit also sets the field's text; a change without focus is not typing and must
            // not open the prompt.
            if (!limit->input->Focused()) return;
            if (inputLimitsFrame) inputLimitsFrame->SetActive(true);
            if (inputLimitsText) inputLimitsText->text = (limit->prompt);
        });
        limit->input->onSubmit.Subscribe(*this, [this, limit](const std::string&) {
            CheckLimit(*limit);
            if (inputLimitsFrame) inputLimitsFrame->SetActive(false);
        });
    }
}

void ConstructorUIManager::OnFrame() {
    // The end of an edit: the field lost its focus.
    for (LimitInput* limit : {&inputTime, &inputAllJumps, &inputGroundJumps}) {
        if (!limit->input) continue;
        const bool focused = limit->input->Focused();
        // wasFocused holds the previous frame's state, so this runs once per loss of focus.
        if (limit->wasFocused && !focused) {
            CheckLimit(*limit);
            if (inputLimitsFrame) inputLimitsFrame->SetActive(false);
        }
        limit->wasFocused = focused;
    }
}

// The event is reached without an instance and its handler holds this component, so a component
// destroyed before the build completes must be taken off it.
void ConstructorUIManager::OnDestroyed() {
    LevelBuilder::_OnLevelBuildComplete.UnsubscribeAll(*this);
}

void ConstructorUIManager::OnBuildComplete() {
    if (entereScreen) entereScreen->SetActive(false);
    if (constructor) constructor->canDo = true;
    LevelBuilder::_OnLevelBuildComplete.UnsubscribeAll(*this);
}

void ConstructorUIManager::CheckLimit(LimitInput& limit) {
    CheckLimit(limit, limit.input ? limit.input->Value() : std::string());
}

void ConstructorUIManager::CheckLimit(LimitInput& limit, const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number from minValue to 999. "12a" stops before the end, "1000"
    // is too large, and an empty or overflowing text gives an error; each yields the default, not
    // the nearest bound. "007" passes and is rewritten as "7".
    const bool ok = error == std::errc() && end == text.data() + text.size() && !text.empty() &&
                    value >= limit.minValue && value <= 999;
    if (!ok) value = limit.defaultValue;
    if (limit.input && limit.input->Value() != std::to_string(value))
        limit.input->SetValue(std::to_string(value));
    LevelBuilder::_LevelForBuild.StructInfo.*(limit.field) = value;
}

void ConstructorUIManager::ShowConfirmFrame() {
    if (confirmFrame) confirmFrame->SetActive(true);
}
void ConstructorUIManager::CloseConfirmFrame() {
    if (confirmFrame) confirmFrame->SetActive(false);
    // The finger that answered lifts over the grid: it must not paint there.
    if (constructor) constructor->DelayCanDo(0.1f);
}
void ConstructorUIManager::OnConfirmDelete() {
    if (constructor) constructor->DeleteAll();
    CloseConfirmFrame();
}

void ConstructorUIManager::StopConstructor() {
    if (constructor) constructor->canDo = false;
}

// The index must have a window: the tools stop first, and it is closing an open window that gives
// them back.
void ConstructorUIManager::ShowGroup(size_t index) {
    StopConstructor();
    for (size_t i = 0; i < blockSelectingWindows.size(); ++i) {
        if (blockSelectingWindows[i]) blockSelectingWindows[i]->SetActive(i == index);
    }
}

void ConstructorUIManager::HideBlockSelectingWindows() {
    bool wasOpen = false;
    for (auto& window : blockSelectingWindows) {
        if (!window) continue;
        // Read before the window is closed; with none open, canDo is left as it was.
        wasOpen = wasOpen || window->ActiveSelf();
        window->SetActive(false);
    }
    // Closing a window without a pick gives the tools back after a moment.
    if (wasOpen && constructor) constructor->DelayCanDo(0.1f);
}

void ConstructorUIManager::SelectTile(const PaletteEntry& entry, bool needToOn) {
    if (!constructor) return;
    for (size_t g = 0; g < constructor->palette.size() && g < groupSelectingButtons.size(); ++g) {
        bool holds = false;
        // Groups are matched by block type alone, and the first group holding it gets the picture;
        // the other buttons keep theirs.
        for (const PaletteEntry& e : constructor->palette[g]) holds = holds || e.blockType == entry.blockType;
        if (!holds) continue;
        if (auto& image = groupSelectingButtons[g]) {
            image->sprite.asset = entry.sprite;
            image->color = entry.color;
        }
        break;
    }
    if (brushToggle) brushToggle->SetOn(needToOn, needToOn);
    if (brushImage) {
        brushImage->sprite.asset = entry.sprite;
        brushImage->color = entry.color;
    }
    constructor->SelectTile(entry);
}

void ConstructorUIManager::OnPaletteEntry(const PaletteEntry& entry) {
    SelectTile(entry, true);
    if (constructor) {
        constructor->SelectTile(entry);
        constructor->SetTool(static_cast<int>(ToolsIndex::Brush));
    }
    HideBlockSelectingWindows();
    if (constructor) constructor->DelayCanDo(0.1f);
}

bool ConstructorUIManager::IsNotIngoreZone(engine::Vec2 touch) const {
    // Each hit is tested, not just the first, so a tagged control blocks the tools even when an
    // untagged one covers it.
    for (engine::Object* hit : HitsUnder(touch)) {
        if (TaggedUp(hit, "IgnoreTools")) return false;
    }
    return true;
}

engine::Vec2 ConstructorUIManager::NeedMoveCamera(engine::Vec2 touch) {
    const float now = engine::World().GetTime().Now();
    // A negative time means no call has been let through yet. The time is stored before the hits
    // are examined, so finding no arrow also starts the wait: after a call at 3.0 s, one at 3.1 s
    // gets no step and one at 3.25 s looks again.
    if (_lastCameraMove >= 0.0f && now - _lastCameraMove < 0.2f) return {};
    _lastCameraMove = now;
    engine::Vec2 step;
    for (engine::Object* hit : HitsUnder(touch)) {
        // A later match overwrites an earlier one, so overlapping arrows give a single direction,
        // never a diagonal.
        if (TaggedUp(hit, "NeedMoveCameraUp")) step = {0, 1};
        if (TaggedUp(hit, "NeedMoveCameraDown")) step = {0, -1};
        if (TaggedUp(hit, "NeedMoveCameraRight")) step = {1, 0};
        if (TaggedUp(hit, "NeedMoveCameraLeft")) step = {-1, 0};
    }
    return step;
}

}  // namespace game
