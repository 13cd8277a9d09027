#pragma once
// The celebration of an online level won for the first time: a "+1" flies into the counter of
// the level's difficulty, sparks in that difficulty's colours burst, the experience gain flies into
// the experience bar and the bar fills, rolling over into the next player level with a flash when
// the gain passes the level's need. It only shows: the win screen records the experience and the
// counters; the celebration reads them before that record.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class Disco : public Singleton<Disco> {
  public:
    /// One difficulty's counter, its "+1" and its spark colours.
    struct Mode {
        engine::Handle<engine::ui::Text> currentLabel, plusLabel;
        std::vector<engine::Color> colors;
        int count = 4;
        float duration = 0.1f;
        float sparkDelay = 0.2f;
    };

    /// One a difficulty, index = difficulty - 1.
    std::vector<Mode> modes = std::vector<Mode>(1);
    engine::Handle<engine::Object> canvas;
    engine::Handle<engine::ui::RectTransform> origin, completed;
    engine::Handle<engine::ui::Text> plusExp;
    engine::Handle<engine::ui::Image> sliderImage, sliderImageBlink, prevImage, nextImage;
    /// The experience bar, where the gain label flies (beside the label, on the same parent).
    engine::Handle<engine::ui::RectTransform> expSlider;
    float expFlyTime = 2.0f, sliderValueTime = 2.0f;
    engine::Color sparksColorLvlUp{1, 1, 1, 1};
    std::shared_ptr<engine::AudioClip> dash, blueBlock, goldGear;
    float radius = 140.0f;
    /// A spark: a small picture that flies out and fades by itself.
    engine::Template sparkTemplate;

    /// Plays the celebration of this level on the play scene's celebration, when there is one.
    static void Init(const Level& level);

    // What the celebration started from and went to (also for tests).
    int playerLevel = 1, startExp = 0, gain = 0;
    [[nodiscard]] bool LeveledUp() const { return leveledUp_; }

  protected:
    void Initialize() override {}

  private:
    void Play(int difficulty);
    void Stamp();
    void FlyPlusOne(Mode& mode);
    void FlyExperience(Mode& mode);
    void FillBar();
    void Sparks(const std::vector<engine::Color>& colors, int count, float delay, engine::Vec2 at);
    void Spark(engine::Color colour, engine::Vec2 at);
    void SetFill(float fraction);
    static void SetAlpha(const engine::Handle<engine::ui::Image>& image, float alpha);

    bool leveledUp_ = false;
};

/// A spark of the celebration: grows a little, drifts outward and fades, then goes.
class DiscoSpark : public engine::Component {
  public:
    engine::Vec2 drift;
    float life = 0.6f;
    void OnFrame() override;

  private:
    float age_ = 0.0f;
};

}  // namespace game
