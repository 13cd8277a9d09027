#pragma once
// Difficulty bands of the win rate. The first band in list order with start <= rate <= end holds
// the rate (so a border rate belongs to the earlier band); no band gives the default band's colour
// and name but class 0. Without a manager in the scene the standard bands apply: easy from 50 %,
// medium from 20 % (where a level with too few tries sits), hard from 5 %, expert below.
#include <string>
#include <vector>

#include "engine/scene/math.hpp"
#include "game/foundation/level_difficulty_filter.hpp"
#include "game/foundation/singleton.hpp"
#include "game/foundation/text_label.hpp"

namespace game {

struct Difficulty {
    float start = 0.0f;
    float end = 0.0f;
    engine::Color color{0.0f, 1.0f, 0.0f, 1.0f};
    std::string name;
    LevelDifficultyFilter type = LevelDifficultyFilter::no;

    [[nodiscard]] bool isIn(float value) const { return start <= value && value <= end; }
};

class DifficultyColors : public Singleton<DifficultyColors> {
  public:
    std::vector<Difficulty> difficulties = StandardBands();
    Difficulty difficultyDefault = StandardDefault();

    static engine::Color Evaulate(float rate);
    static engine::Color Evaulate(float rate, std::string& name);
    static void EvaulateText(float rate, TextLabel& label);
    static int EvaulateDifficulty(float rate);

    static std::vector<Difficulty> StandardBands();
    static Difficulty StandardDefault();

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

}  // namespace game
