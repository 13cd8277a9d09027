/*
 * Moves a rectangle with the first touch. The first frame of a touch records the finger and the
 * rectangle, and later frames place the rectangle relative to that record.
 */
#include "game/foundation/custom_scroll.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"

namespace game {

void CustomScroll::OnCreate() {
    if (scrollT) startPos = scrollT->position;
}

void CustomScroll::OnEnable() {
    scrollStartPos = {};
    if (scrollT) scrollT->position = startPos;
}

void CustomScroll::OnFrame() {
    engine::ui::RectTransform* rect = scrollT.Get();
    auto* input = engine::World().GetSystem<engine::Input>();
    if (!rect || !input || input->TouchCount() == 0) return;
    const engine::Touch& touch = input->GetTouch(0);
    // Converts screen pixels to reference pixels: at scale 2 a finger at 300 counts as 150.
    const float scale = rect->ScreenScale() > 0 ? rect->ScreenScale() : 1.0f;
    const engine::Vec2 finger{0, touch.position.y / scale};
    if (touch.phase == engine::TouchPhase::Began) {
        startMouse = prevMouse = finger;
        scrollStartPos = rect->position;
        return;
    }
    if (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Stationary) return;
    maxY = rect->LocalRect().h - maxYmarginScreen;
    impulse = prevMouse - finger;
    prevMouse = finger;
    // y grows downwards: a finger moving up scrolls the rectangle up, to a more negative position.
    const float scrolledUp = -(scrollStartPos.y - (startMouse.y - finger.y));
    // With the rectangle at -50 and the finger moved from 400 to 300, scrolledUp is 150 and the
    // new y is -150. Measuring from the start of the drag keeps clamped frames from adding up.
    const float kept = scrolledUp < minY ? minY : scrolledUp > maxY ? maxY : scrolledUp;
    rect->position = {scrollStartPos.x, -kept};
}

}  // namespace game
