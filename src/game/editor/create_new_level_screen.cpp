/*
 * Takes a new level from its name to the editor scene. CreateNewLevelScreen::Confirm checks the
 * name, has LevelBuilder create the level and shows ChooseSizeScreen, which writes the size into
 * LevelBuilder::_LevelForBuild before loading the scene. In the second dialog each slider lowers
 * the other when their product passes maxScreens, and the setting_ flag keeps that correction from
 * being handled as a player's move. Both Wire methods skip empty handles, so the handles must be
 * set before they run.
 */
#include "game/editor/create_new_level_screen.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/foundation/utils.hpp"
#include "game/menus/main_menu_manager.hpp"

namespace game {

void CreateNewLevelScreen::Wire() {
    if (confirmButton) confirmButton->onClick.Subscribe(*this, [this] { Confirm(); });
    if (cancelButton) cancelButton->onClick.Subscribe(*this, [this] { Hide(); });
}

void CreateNewLevelScreen::OnShow() {
    if (createNewLevelButton) createNewLevelButton->SetActive(false);
    if (backButton) backButton->SetActive(false);
}

void CreateNewLevelScreen::OnHide() {
    if (createNewLevelButton) createNewLevelButton->SetActive(true);
    if (backButton) backButton->SetActive(true);
}

// The first rule broken gives the reason, and the level folder is listed only once the name has
// passed the other checks.
std::string CreateNewLevelScreen::Refusal(const std::string& name) {
    if (!Utils::IsCorrectFileName(name))
        return "Give the level a name that does not start or end with a sign such as . , ? - or _.";
    // The cast matters for names beyond ASCII: where char is signed, a UTF-8 byte such as 0xC3 is
    // -61 and would count as a control character.
    if (name.find_first_of("/\\:*?\"<>|") != std::string::npos ||
        std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        return "A level name cannot hold / \\ : * ? \" < > or |.";
    }
    if (name.find("online_map") != std::string::npos) return "A level name cannot hold \"online_map\".";
    const std::vector<std::string> own = SaveManager::GetLevelsInFolder();
    if (std::find(own.begin(), own.end(), name) != own.end()) {
        return fmt::format("You already have a level called \"{}\". Choose another name.", name);
    }
    return {};
}

void CreateNewLevelScreen::Confirm() {
    const std::string name = inputField ? inputField->Value() : std::string();
    std::string reason = Refusal(name);
    if (reason.empty()) {
        try {
            // Creation comes first, so one that throws is not counted in the statistics.
            LevelBuilder::CreateNewLevel(name, BackendController::PlayerInfo::DisplayName());
            // Counted in the player's statistics of created levels.
            BackendController::OnLevelCreate();
        } catch (const std::exception& error) {
            engine::log::Warning("new level {} not created: {}", name, error.what());
            reason = "The level could not be saved under this name. Choose another.";
        }
    }
    if (reasonText) {
        reasonText->text = reason;
        // An empty reason hides the text, which also clears the refusal of an earlier try.
        reasonText->GetObject().SetActive(!reason.empty());
    }
    if (reason.empty() && sizeScreen) sizeScreen->Show();
}

void ChooseSizeScreen::Wire() {
    // With the base of 25 the cap is 50. Each slider may reach the whole cap, because the other
    // can then go down to 1.
    maxScreens = 2 * baseMaxScreens;
    for (auto* slider : {&_heightSlider, &_widthSlider}) {
        if (!*slider) continue;
        (*slider)->wholeNumbers = true;
        (*slider)->max = static_cast<float>(maxScreens);
    }
    if (_heightSlider) {
        _heightSlider->onChanged.Subscribe(*this, [this](float v) { OnHeightChange(static_cast<int>(v)); });
    }
    if (_widthSlider) {
        _widthSlider->onChanged.Subscribe(*this, [this](float v) { OnWidthChange(static_cast<int>(v)); });
    }
    if (_confirmButton) {
        _confirmButton->onClick.Subscribe(*this, [this] {
            analytics::LogEvent(IngameEvent::MainMenu_Constructor_InConstructor);
            Confirm();
        });
    }
}

void ChooseSizeScreen::OnShow() {
    // While the flag is set the change handlers return at once, so opening the dialog plays no
    // sound and turns no gear.
    setting_ = true;
    if (_heightSlider) _heightSlider->SetValue(static_cast<float>(_defaultValues.y), false);
    if (_widthSlider) _widthSlider->SetValue(static_cast<float>(_defaultValues.x), false);
    setting_ = false;
    // The gears turn by the difference from these values, so they must match what the sliders were
    // just given.
    _oldValues = _defaultValues;
    if (_levelName) _levelName->text = LevelBuilder::_LevelForBuild.MetaData.LevelName;
    ShowTexts();
}

void ChooseSizeScreen::ShowTexts() {
    // Read from the sliders rather than from a handler's argument, so a correction to the other
    // slider shows too.
    const int w = _widthSlider ? static_cast<int>(_widthSlider->Value()) : _oldValues.x;
    const int h = _heightSlider ? static_cast<int>(_heightSlider->Value()) : _oldValues.y;
    if (_widthText) _widthText->text = std::to_string(w);
    if (_heightText) _heightText->text = std::to_string(h);
    if (_size) _size->text = fmt::format("({0}x{1})", w, h);
}

// Turns both gears of a pair from the angle they have now, even if the last turn was cut short.
// Three steps up at 30 per step add 90, and steps down turn them back.
void ChooseSizeScreen::Turn(engine::Handle<engine::Object>* gears, engine::TweenHandle& tween, int steps) {
    tween.Kill();
    tween = engine::Tween::Sequence(*this);
    for (int i = 0; i < 2; ++i) {
        if (!gears[i]) continue;
        engine::Transform& t = gears[i]->GetTransform();
        tween.Join(engine::Tween::Rotate(t, t.Angle() + static_cast<float>(steps) * _stepsInCircle,
                                         _rotateDuration));
    }
}

void ChooseSizeScreen::OnHeightChange(int h) {
    if (setting_) return;
    if (_sound) AudioManager::PlaySound(_sound);
    Turn(_toRotateHeight, _heightTween, h - _oldValues.y);
    _oldValues.y = h;
    // A height of 0 would divide by zero below.
    if (_widthSlider && h > 0) {
        const int w = static_cast<int>(_widthSlider->Value());
        if (h * w > maxScreens) {
            setting_ = true;
            // Rounding down keeps the product within the cap: at width 10, height 7 makes 70, so
            // the width becomes 50 / 7 = 7, which makes 49.
            const int widest = maxScreens / h;  // whole screens
            _widthSlider->SetValue(static_cast<float>(widest));
            setting_ = false;
            // OnWidthChange returned early during the correction, so the new width is recorded
            // here; otherwise the next width turn would be measured from the old one.
            _oldValues.x = static_cast<int>(_widthSlider->Value());
        }
    }
    ShowTexts();
}

// Mirrors OnHeightChange with the height giving way: at height 5, width 20 makes 100, so the
// height becomes 50 / 20 = 2.
void ChooseSizeScreen::OnWidthChange(int w) {
    if (setting_) return;
    if (_sound) AudioManager::PlaySound(_sound);
    Turn(_toRotateWidth, _widthTween, w - _oldValues.x);
    _oldValues.x = w;
    if (_heightSlider && w > 0) {
        const int h = static_cast<int>(_heightSlider->Value());
        if (h * w > maxScreens) {
            setting_ = true;
            const int tallest = maxScreens / w;  // whole screens
            _heightSlider->SetValue(static_cast<float>(tallest));
            setting_ = false;
            _oldValues.y = static_cast<int>(_heightSlider->Value());
        }
    }
    ShowTexts();
}

void ChooseSizeScreen::Confirm() {
    const int w = _widthSlider ? static_cast<int>(_widthSlider->Value()) : _defaultValues.x;
    const int h = _heightSlider ? static_cast<int>(_heightSlider->Value()) : _defaultValues.y;
    // Width is x and height is y. The size must be in the shared level before the scene load is
    // requested.
    LevelBuilder::_LevelForBuild.StructInfo.levelScreens = {w, h};
    MainMenuManager::ShowLoadScreen(false);
    AppManager::LoadScene(scene_index::kEditor);
}

}  // namespace game
