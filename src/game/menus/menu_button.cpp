/*
 * Runs a press as two routines that meet in animating_: pointer down starts Press, which plays the
 * frames and then waits for the lift, and a click starts FireAfterPress, which waits for
 * animating_ to drop before it raises onClick. Pointer up only sets onPointerUp_, so a lift during
 * the frames is remembered until Press asks for it.
 */
#include "game/menus/menu_button.hpp"

#include "engine/scene/object.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/effects/spark_pool.hpp"

namespace game {

namespace {
void Show(const engine::Handle<engine::ui::Image>& image, const std::vector<engine::ui::Sprite>& frames,
          size_t frame) {
    // A frame past the end leaves the sprite as it is.
    if (engine::ui::Image* i = image.Get(); i && frame < frames.size()) i->sprite = frames[frame];
}
}  // namespace

void MenuButton::Start() {
    if (auto* own = GetObject().Get<engine::ui::Image>()) button = *own;
    onAnimComplete.Subscribe(*this, [this] { OnAnimComplete(); });
    onPointerUp_ = false;
    SetDefaultSprites();
    if (auto* sparks = GetObject().Get<Sparks>()) c = sparks->col;
}

void MenuButton::SetDefaultSprites() {
    Show(button, buttonSprites, 0);
    Show(text, textSprites, 0);
    Show(other, otherSprites, 0);
}

void MenuButton::OnAnimComplete() {
    onPointerUp_ = false;
    SetDefaultSprites();
}

void MenuButton::OnPointerDown(const engine::PointerEvent&) {
    SparkPool::GetSpark(c, GetObject());
    if (animating_) return;
    StartRoutine(Press());
}

void MenuButton::OnPointerUp(const engine::PointerEvent&) {
    onPointerUp_ = true;
}

void MenuButton::OnPointerClick(const engine::PointerEvent&) {
    StartRoutine(FireAfterPress());
}

engine::Routine MenuButton::Press() {
    animating_ = true;
    AudioManager::PlaySound(_sound);
    // A lift left over from before would end this press early.
    onPointerUp_ = false;
    SetDefaultSprites();
    for (size_t i = 1; i < buttonSprites.size(); ++i) {
        Show(button, buttonSprites, i);
        co_await engine::Wait::Seconds(kFrameSeconds);
    }
    // This pass follows the button's own: with three button sprites, each pass shows frames 1 and
    // 2 and takes 0.2 seconds.
    if (other.Get()) {
        for (size_t i = 1; i < buttonSprites.size(); ++i) {
            Show(other, otherSprites, i);
            co_await engine::Wait::Seconds(kFrameSeconds);
        }
    }
    if (!textSprites.empty()) Show(text, textSprites, textSprites.size() - 1);
    co_await engine::Wait::Seconds(kFrameSeconds);
    co_await engine::Wait::Until([this] { return onPointerUp_; });
    // Cleared before the event, so listeners already see Animating() as false.
    animating_ = false;
    onAnimComplete.Raise();
}

engine::Routine MenuButton::FireAfterPress() {
    co_await engine::Wait::Until([this] { return !animating_; });
    onClick.Raise();
}

}  // namespace game
