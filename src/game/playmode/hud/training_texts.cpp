/*
 * Shows the hint that belongs to the current training level and fades it away once the player
 * lifts a finger. Start picks the text by LevelBuilder::trainingLevelID, or hides the object when
 * there is none. OnFrame watches for the release and starts fadeIn, which blends the text and two
 * images towards a clear colour and then switches the object off.
 */
#include "game/playmode/hud/training_texts.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/level_builder.hpp"

namespace {

// `t` is the share of `start` that remains: 1 gives `start`, 0 gives `end`.
engine::Color Toward(engine::Color end, engine::Color start, float t) {
    return {end.r + (start.r - end.r) * t, end.g + (start.g - end.g) * t, end.b + (start.b - end.b) * t,
            end.a + (start.a - end.a) * t};
}

}  // namespace

void TrainingTexts::Start() {
    using game::LevelBuilder;
    const int index = LevelBuilder::trainingLevelID;
    if (LevelBuilder::trainingLevel && index >= 0 && index < static_cast<int>(texts.size())) {
        if (engine::ui::Text* hint = text.Get()) hint->text = texts[static_cast<size_t>(index)];
        return;
    }
    GetObject().SetActive(false);
}

void TrainingTexts::OnFrame() {
    auto* input = engine::World().GetSystem<engine::Input>();
    if (!input) return;
    for (const engine::RawPointer& event : input->EventsThisFrame()) {
        if (event.kind == engine::RawPointer::Kind::Up && event.fingerId == 0) {
            StartRoutine(fadeIn(fadeTime, {0, 0, 0, 0}));
            return;
        }
    }
}

engine::Routine TrainingTexts::fadeIn(float time, engine::Color colorEnd) {
    const float total = time;
    engine::ui::Graphic* parts[] = {text.Get(), fader.Get(), rect.Get()};
    engine::Color start[3];
    for (int i = 0; i < 3; ++i) start[i] = parts[i] ? parts[i]->color : colorEnd;
    while (time > 0.0f) {
        // The time counts down: with 0.75 s left of 1.5, t is 0.5, half way to the end colour.
        const float t = total > 0.0f ? std::clamp(time / total, 0.0f, 1.0f) : 0.0f;
        // Resolved again each frame, since a part may be destroyed between two frames.
        engine::ui::Graphic* now[] = {text.Get(), fader.Get(), rect.Get()};
        for (int i = 0; i < 3; ++i) {
            if (now[i]) now[i]->color = Toward(colorEnd, start[i], t);
        }
        co_await engine::Wait::NextFrame();
        time -= engine::World().GetTime().unscaledDeltaTime;
    }
    // The loop stops before writing the exact end colour; hiding the object removes what is left.
    // A fade time of 0 comes straight here.
    GetObject().SetActive(false);
}
