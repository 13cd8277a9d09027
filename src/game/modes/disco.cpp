/*
 * Plays the celebration as a chain of tweens in which the completion of one step starts the next.
 * Play sets up the starting picture and then starts two strands: Stamp runs alone, while
 * FlyPlusOne leads to FlyExperience and that to FillBar. Play must come first, because FillBar
 * uses playerLevel, startExp and gain long after Play has returned. Callbacks look their widgets
 * up again through handles, since a widget can go away between steps.
 */
#include "game/modes/disco.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include <fmt/format.h>

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/tween/tween.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/exp_tables.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

namespace eui = engine::ui;
using engine::Tween;

namespace {

void Shown(const engine::Handle<eui::Text>& text, bool shown) {
    if (eui::Text* t = text.Get()) t->GetObject().SetActive(shown);
}

eui::RectTransform* RectOf(const engine::Handle<eui::Text>& text) {
    eui::Text* t = text.Get();
    return t ? t->GetObject().Get<eui::RectTransform>() : nullptr;
}

/// Scales a UI rectangle to `end` over the duration; then runs `then`.
void ScaleTo(engine::Tracked& owner, eui::RectTransform* rect, float end, float duration,
             std::function<void()> then = nullptr) {
    // Without a rectangle the follow-up still runs, at once, so a missing widget does not stop the
    // chain.
    if (!rect) {
        if (then) then();
        return;
    }
    // The tween holds a handle instead of the pointer, so a rectangle destroyed midway is skipped.
    engine::Handle<eui::RectTransform> r(rect);
    auto tween = Tween::To(
        owner, [r] { return r ? r->scale : 1.0f; },
        [r](float v) {
            if (r) r->scale = v;
        },
        end, duration);
    if (then) tween.OnComplete(std::move(then));
}

// Reads a counter back from its label. A missing label, or text that stoi cannot read, counts as
// 0.
int CountIn(const eui::Text* text) {
    try {
        return text ? std::stoi(text->text) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void Disco::Init(const Level& level) {
    Disco* disco = _instance.Get();
    if (!disco) return;
    disco->Play(level.results.GetDifficulty());
}

void Disco::Play(int difficulty) {
    // A level outside every band has no counter and earns nothing: there is nothing to celebrate.
    if (difficulty < 1 || difficulty > 4 || static_cast<size_t>(difficulty) > modes.size()) return;
    if (engine::Object* c = canvas.Get()) c->SetActive(true);
    Mode& mode = modes[static_cast<size_t>(difficulty - 1)];

    const PlayerData& data = BackendController::PlayerInfo::Data();
    int within = 0;
    // Besides the level, this yields the experience gained inside it, from which the bar starts.
    playerLevel = ExpToLevel::GetLevel(BackendController::PlayerInfo::PlayerExp(), within);
    startExp = within;
    // DifficultyToExp gets the zero-based difficulty, the same number that indexes modes.
    gain = ExpToLevel::DifficultyToExp(difficulty - 1, playerLevel);
    leveledUp_ = false;

    for (size_t i = 0; i < modes.size(); ++i) {
        Shown(modes[i].plusLabel, false);
        // The stored counters are indexed by the difficulty itself: modes[0] shows entry 1. A list
        // too short for an entry shows 0.
        const size_t counter = i + 1;
        const int count =
            counter < data.CompletedLevelsDifficulties.size() ? data.CompletedLevelsDifficulties[counter] : 0;
        if (eui::Text* t = modes[i].currentLabel.Get()) t->text = std::to_string(count);
    }
    Shown(plusExp, false);
    // At least 1, so that the division below cannot be by zero.
    const int need = std::max(1, ExpToLevel::ExpToNextLevel(playerLevel));
    SetFill(static_cast<float>(startExp) / static_cast<float>(need));
    SetAlpha(sliderImageBlink, 0.0f);
    if (eui::Image* image = prevImage.Get()) image->sprite = ExpToLevel::GetLevelPlayerIcon(playerLevel);
    if (eui::Image* image = nextImage.Get()) image->sprite = ExpToLevel::GetLevelPlayerIcon(playerLevel + 1);
    Stamp();
    FlyPlusOne(mode);
}

void Disco::Stamp() {
    eui::RectTransform* stamp = completed.Get();
    if (!stamp) return;
    // Hidden and reset first, so the stamp of an earlier celebration does not stay on screen.
    stamp->GetObject().SetActive(false);
    stamp->scale = 1.0f;
    // The stamp waits as it grows out of sight, then lands.
    ScaleTo(*this, stamp, 5.0f, 1.0f, [this] {
        eui::RectTransform* s = completed.Get();
        if (!s) return;
        s->GetObject().SetActive(true);
        // Lands by shrinking from 5 to 1 in 0.2 seconds, with the sound at the end.
        ScaleTo(*this, s, 1.0f, 0.2f, [this] { AudioManager::PlaySound(dash); });
    });
}

void Disco::FlyPlusOne(Mode& mode) {
    eui::RectTransform* plus = RectOf(mode.plusLabel);
    eui::RectTransform* target = RectOf(mode.currentLabel);
    // Without a label to fly, or a counter to fly to, the experience part still plays.
    if (!plus || !target) return FlyExperience(mode);
    // The callbacks keep this pointer into modes, so the vector must not be resized while the
    // celebration runs.
    Mode* m = &mode;
    // Remembered so that the label can be put back after its flight and start from the same place
    // next time.
    const engine::Vec2 home = plus->position;
    plus->GetObject().SetActive(true);
    plus->scale = 0.0f;
    ScaleTo(*this, plus, 1.0f, 0.4f, [this, m, home] {
        // The label is already at scale 1, so this tween only holds it still for 0.2 seconds.
        ScaleTo(*this, RectOf(m->plusLabel), 1.0f, 0.2f, [this, m, home] {
            eui::RectTransform* p = RectOf(m->plusLabel);
            eui::RectTransform* t = RectOf(m->currentLabel);
            if (!p || !t) return;
            engine::Handle<eui::RectTransform> ph(p);
            // Shrinking and flying run side by side for the same time; only the flight carries the
            // completion.
            ScaleTo(*this, p, 0.1f, m->duration);
            Tween::To(
                *this, [ph] { return ph ? ph->position : engine::Vec2{}; },
                [ph](engine::Vec2 v) {
                    if (ph) ph->position = v;
                },
                t->position, m->duration)
                .OnComplete([this, m, home] {
                    if (eui::RectTransform* p2 = RectOf(m->plusLabel)) {
                        p2->GetObject().SetActive(false);
                        p2->position = home;
                    }
                    eui::Text* current = m->currentLabel.Get();
                    // Counts up from the text that Play wrote, so 7 becomes 8. Only the label
                    // changes, not the player's data.
                    if (current) current->text = std::to_string(CountIn(current) + 1);
                    eui::RectTransform* c = RectOf(m->currentLabel);
                    // The counter swells to double size and back, 0.1 seconds each way, while the
                    // experience part already begins.
                    ScaleTo(*this, c, 2.0f, 0.1f,
                            [this, m] { ScaleTo(*this, RectOf(m->currentLabel), 1.0f, 0.1f); });
                    FlyExperience(*m);
                });
        });
    });
}

void Disco::FlyExperience(Mode& mode) {
    AudioManager::PlaySound(goldGear);
    const engine::Vec2 at = origin ? origin->position : engine::Vec2{};
    // The burst schedules itself from here on, so it overlaps the flight of the gain label.
    Sparks(mode.colors, mode.count, mode.sparkDelay, at);
    eui::RectTransform* label = RectOf(plusExp);
    // With no label or no bar image the flight is skipped and the chain goes straight to its last
    // step.
    if (!label || !sliderImage) return FillBar();
    if (eui::Text* t = plusExp.Get()) t->text = fmt::format("+{0}xp", gain);
    const engine::Vec2 home = label->position;
    label->GetObject().SetActive(true);
    label->scale = 0.0f;
    ScaleTo(*this, label, 1.0f, 0.3f, [this, home] {
        // A hold of 0.2 seconds, as for the "+1".
        ScaleTo(*this, RectOf(plusExp), 1.0f, 0.2f, [this, home] {
            eui::RectTransform* l = RectOf(plusExp);
            eui::RectTransform* bar = expSlider.Get();
            if (!l || !bar) return FillBar();
            engine::Handle<eui::RectTransform> lh(l);
            const engine::Vec2 target = bar->position;
            // Takes as long as the flight, so the label has shrunk to nothing when it reaches the
            // bar.
            ScaleTo(*this, l, 0.0f, expFlyTime);
            Tween::To(
                *this, [lh] { return lh ? lh->position : engine::Vec2{}; },
                [lh](engine::Vec2 v) {
                    if (lh) lh->position = v;
                },
                target, expFlyTime)
                .OnComplete([this, home] {
                    if (eui::RectTransform* l2 = RectOf(plusExp)) {
                        l2->GetObject().SetActive(false);
                        l2->position = home;
                    }
                    AudioManager::PlaySound(goldGear);
                    FillBar();
                });
        });
    });
}

void Disco::FillBar() {
    const int need = std::max(1, ExpToLevel::ExpToNextLevel(playerLevel));
    int end = startExp + gain;
    // fill and flash capture only `this` and are copied into the callbacks, which run after this
    // method has returned.
    auto fill = [this](float to, float duration, std::function<void()> then) {
        auto tween = Tween::To(
            *this, [this] { return sliderImage ? sliderImage->fillAmount : 0.0f; },
            [this](float v) { SetFill(v); }, to, duration);
        if (then) tween.OnComplete(std::move(then));
    };
    auto flash = [this](float to, float duration, std::function<void()> then) {
        auto tween = Tween::To(
            *this, [this] { return sliderImageBlink ? sliderImageBlink->color.a : 0.0f; },
            [this](float v) { SetAlpha(sliderImageBlink, v); }, to, duration);
        if (then) tween.OnComplete(std::move(then));
    };
    // A gain that exactly meets the need, such as 100 of 100, fills the bar and stays in this
    // level.
    if (static_cast<float>(end) / static_cast<float>(need) <= 1.0f) {
        flash(1.0f, 0.1f, [flash] { flash(0.0f, 0.4f, nullptr); });
        fill(static_cast<float>(end) / static_cast<float>(need), sliderValueTime, nullptr);
        return;
    }
    // Past the need: the bar fills, flashes, and starts again in the next level.
    leveledUp_ = true;
    // With 80 at the start, a gain of 50 and a need of 100, end is 130: the bar fills to 1 and 30
    // carry over. If the next level needs 200, it then stops at 0.15.
    end = std::max(1, end - need);
    const int nextNeed = std::max(1, ExpToLevel::ExpToNextLevel(playerLevel + 1));
    // Each of the two fills takes half the time, so a rollover lasts about as long as a plain
    // fill.
    fill(1.0f, sliderValueTime * 0.5f, [this, flash, fill, end, nextNeed] {
        flash(1.0f, 0.1f, [this, flash, fill, end, nextNeed] {
            // Emptied at the peak of the flash, which covers the jump from full to empty.
            SetFill(0.0f);
            std::vector<engine::Color> white{sparksColorLvlUp};
            if (prevImage)
                Sparks(white, 4, 0.05f, prevImage->GetObject().Get<eui::RectTransform>()->position);
            if (nextImage)
                Sparks(white, 4, 0.05f, nextImage->GetObject().Get<eui::RectTransform>()->position);
            // Both icons move up one: 4 and 5 become 5 and 6. playerLevel itself keeps the level
            // the celebration started from.
            if (eui::Image* image = prevImage.Get())
                image->sprite = ExpToLevel::GetLevelPlayerIcon(playerLevel + 1);
            if (eui::Image* image = nextImage.Get())
                image->sprite = ExpToLevel::GetLevelPlayerIcon(playerLevel + 2);
            flash(0.0f, 0.3f, nullptr);
            fill(static_cast<float>(end) / static_cast<float>(nextNeed), sliderValueTime * 0.5f, nullptr);
        });
    });
}

// Makes one spark per call and schedules the rest: a count of 4 with a delay of 0.2 gives sparks
// at 0, 0.2, 0.4 and 0.6 seconds.
void Disco::Sparks(const std::vector<engine::Color>& colors, int count, float delay, engine::Vec2 at) {
    if (colors.empty() || count <= 0) return;
    // A standard exception ends this burst but goes no further, so the label flights and the bar
    // carry on.
    try {
        engine::Random& random = engine::World().GetRandom();
        const engine::Color colour =
            colors[static_cast<size_t>(random.Range(0, static_cast<int>(colors.size())))];
        const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // The square root spreads the sparks evenly over the disc's area. A draw of 0.25 gives
        // half the radius, 70 of 140, and that inner circle holds a quarter of the area.
        const float distance = std::sqrt(random.Value()) * radius;
        Spark(colour, at + engine::Vec2{std::cos(angle) * distance, std::sin(angle) * distance});
        AudioManager::PlaySound(blueBlock);
    } catch (const std::exception& e) {
        engine::log::Error("Disco error {}", e.what());
        return;
    }
    if (count > 1) {
        // The colours are captured by copy, because the caller's list may be gone when the delay
        // ends.
        Invoke(delay, [this, colors, count, delay, at] { Sparks(colors, count - 1, delay, at); });
    }
}

void Disco::Spark(engine::Color colour, engine::Vec2 at) {
    engine::Object* parent = canvas.Get();
    if (!parent || !sparkTemplate) return;
    engine::Object& spark = engine::World().Instantiate(sparkTemplate, {}, 0, parent, "spark");
    if (auto* rect = spark.Get<eui::RectTransform>()) rect->position = at;
    if (auto* image = spark.Get<eui::Image>()) image->color = colour;
    if (auto* behaviour = spark.Get<DiscoSpark>()) {
        engine::Random& random = engine::World().GetRandom();
        // In units per second. Sideways the sparks go either way, but the vertical part is
        // negative throughout, so they share one direction.
        behaviour->drift = {random.Range(-120.0f, 120.0f), random.Range(-160.0f, -40.0f)};
    }
}

void Disco::SetFill(float fraction) {
    // Clamped here because a tween may ask for more than a full bar.
    if (eui::Image* bar = sliderImage.Get()) bar->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}

void Disco::SetAlpha(const engine::Handle<eui::Image>& image, float alpha) {
    if (eui::Image* i = image.Get()) i->color.a = alpha;
}

void DiscoSpark::OnFrame() {
    const float dt = engine::World().GetTime().deltaTime;
    age_ += dt;
    auto* rect = GetObject().Get<eui::RectTransform>();
    auto* image = GetObject().Get<eui::Image>();
    // Runs from 0 to 1 over the spark's life: at age 0.3 of 0.6 it is 0.5, which gives scale 1.1
    // and half opacity.
    const float t = std::clamp(age_ / life, 0.0f, 1.0f);
    if (rect) {
        rect->position = rect->position + drift * dt;
        rect->scale = 0.6f + t;
    }
    if (image) image->color.a = 1.0f - t;
    // Comes last, since the rectangle and the image used above belong to the object being
    // destroyed.
    if (age_ >= life) engine::World().Destroy(GetObject());
}

}  // namespace game
