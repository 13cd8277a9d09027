// The HUD's counters, the countdown, the invincibility seconds, the hint and the tap test.
#include <cmath>
#include <string>

#include "engine/graphics/camera.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/number_format.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"

namespace game {
namespace {

// Null while no HUD is alive, so the callers below test it and a counter written without a HUD is
// simply dropped.
PlaymodeUIManager* Hud() {
    return PlaymodeUIManager::_instance.Get();
}

// An empty handle is skipped, so one absent text does not stop the others from being written.
void Write(const engine::Handle<eui::Text>& text, std::string value) {
    if (eui::Text* t = text.Get()) t->text = std::move(value);
}

/// Seconds as the shortest decimal text ("10", "9.5").
std::string Seconds(float value) {
    return numbers::UpTo(value, 3);
}

/// "limit/count"; a level without the limit (0 or below) shows the count alone, not "-1/3".
std::string JumpCounter(int limit, int count) {
    if (limit <= 0) return std::to_string(count);
    return std::to_string(limit) + "/" + std::to_string(count);
}

}  // namespace

// The limit is read from the held level at each call and only the count is passed in: with a limit
// of 3, a count of 1 gives "3/1"; with a limit of 0 it gives "1".
void PlaymodeUIManager::SetAllJumpsLimitText(int count) {
    if (PlaymodeUIManager* hud = Hud()) {
        Write(hud->allJumpsLimitText,
              JumpCounter(LevelBuilder::_LevelForBuild.StructInfo.AllJumpsLimit, count));
    }
}

void PlaymodeUIManager::SetGroundJumpsLimitText(int count) {
    if (PlaymodeUIManager* hud = Hud()) {
        Write(hud->groundJumpsLimitText,
              JumpCounter(LevelBuilder::_LevelForBuild.StructInfo.GroundJumpsLimit, count));
    }
}

void PlaymodeUIManager::SetTimeLimitText(float timeLeft) {
    PlaymodeUIManager* hud = Hud();
    eui::Text* text = hud ? hud->timeLimitText.Get() : nullptr;
    if (!text) return;
    text->text = Seconds(timeLeft);
    // Only whole even values turn red: 10 is red, 9 and 9.5 take the HUD's own colour, 0 is red
    // again. The blink therefore depends on the caller passing whole seconds. At 11 and above the
    // colour is left as it is.
    if (timeLeft < 11.0f) {
        text->color = std::fmod(timeLeft, 2.0f) == 0.0f ? engine::Color{1, 0, 0, 1} : hud->timeLimitColor;
    }
}

void PlaymodeUIManager::SetExtraLifetext(int count) {
    if (PlaymodeUIManager* hud = Hud()) {
        for (const auto& text : hud->extraLifeTexts) Write(text, std::to_string(count) + " x");
    }
}

void PlaymodeUIManager::SetScore(int score) {
    if (PlaymodeUIManager* hud = Hud()) Write(hud->scoreText, std::to_string(score));
}

void PlaymodeUIManager::ActivateInvicibilityTimeLeftText(float timeLeft) {
    PlaymodeUIManager* hud = Hud();
    eui::Text* text = hud ? hud->invicibilityTimeLeftText.Get() : nullptr;
    if (!text) return;
    // Written before the object is shown, so the number of an earlier power-up does not appear.
    text->text = Seconds(timeLeft);
    text->GetObject().SetActive(true);
}

void PlaymodeUIManager::SetInvicibilityTimeLeftText(float timeLeft) {
    PlaymodeUIManager* hud = Hud();
    eui::Text* text = hud ? hud->invicibilityTimeLeftText.Get() : nullptr;
    if (!text) return;
    text->text = Seconds(timeLeft);
    if (timeLeft >= 4.0f) return;
    eui::RectTransform* rect = text->GetObject().Get<eui::RectTransform>();
    if (!rect) return;
    auto get = [rect] { return rect->scale; };
    auto set = [rect](float s) { rect->scale = s; };
    // Grows to 1.5 and returns to 1, a quarter of a second each way, so calls at least half a
    // second apart do not overlap on the same scale.
    auto pulse = engine::Tween::Sequence(*rect);
    pulse.Append(engine::Tween::To(*rect, get, set, 1.5f, 0.25f));
    pulse.Append(engine::Tween::To(*rect, get, set, 1.0f, 0.25f));
}

void PlaymodeUIManager::DeactivateInvicibilityTimeLeftText() {
    PlaymodeUIManager* hud = Hud();
    if (eui::Text* text = hud ? hud->invicibilityTimeLeftText.Get() : nullptr)
        text->GetObject().SetActive(false);
}

void PlaymodeUIManager::ShowWinConditionText() {
    PlaymodeUIManager* hud = Hud();
    // A non-zero id keeps a second hint from starting. ConditionRoutine clears it in its last
    // step, so an early exit added there would block later hints.
    if (!hud || hud->_conditionCo != 0) return;
    hud->_conditionCo = hud->StartRoutine(hud->ConditionRoutine());
}

engine::Routine PlaymodeUIManager::ConditionRoutine() {
    if (engine::Object* hint = winConditionText.Get()) hint->SetActive(true);
    co_await engine::Wait::Seconds(1.0f);
    // The handle is resolved again because the hint may have been destroyed during the wait.
    if (engine::Object* hint = winConditionText.Get()) hint->SetActive(false);
    _conditionCo = 0;
}

bool PlaymodeUIManager::IsTappedToScreen(float x, float y) {
    engine::Engine* world = engine::Engine::TryCurrent();
    engine::Camera* camera = engine::Camera::Main();
    auto* canvases = world ? world->GetSystem<eui::CanvasSystem>() : nullptr;
    // Without a camera or a canvas system no HUD piece can be found under the point, so the tap
    // counts as one on the level.
    if (!camera || !canvases) return true;
    return canvases->Raycast(camera->WorldToScreen({x, y})) == nullptr;
}

}  // namespace game
