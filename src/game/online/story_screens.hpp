#pragma once
// The story's screens: the list of open story levels (the won ones and the next), its rows, the
// menu's start screen with the share of completed levels and opened skins, the big play button and
// the endless run's result panel.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/screen.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

class StoryButton : public engine::Component {
  public:
    using Label = engine::Handle<engine::ui::Text>;
    Label text, difficultyText, likeRateText, completedText;
    engine::Handle<engine::ui::Button> levelButton;
    std::string levelRealNameID;

    void Initialize(const std::string& id);
    void OnLevelButtonClick();
    void SetTexts(bool online);
    /// The shown name: the id without "online_map" and its creator part, or the whole id.
    static std::string ShownName(const std::string& id);

  private:
    services::Lifetime life_ = services::MakeLifetime();
};

class StoryScreen : public Screen {
  public:
    static inline engine::Handle<StoryScreen> instance;
    std::vector<std::string> levels;
    std::vector<engine::Handle<engine::Object>> buttons;
    /// Makes one row (an object with a StoryButton) under `rowsParent`.
    engine::Template rowTemplate;
    engine::Handle<engine::Object> rowsParent;
    engine::Handle<engine::ui::Button> playRandomButton;
    /// Shows the list's state by the number of rows made (none until the story has arrived).
    std::function<void(size_t rows)> onFilled = [](size_t) {};

    void OnCreate() override;
    void Start() override;
    void Fill();

  protected:
    void OnShow() override { Fill(); }
};

class StoryModeStartScreen : public Screen {
  public:
    engine::Handle<engine::ui::Text> levelsCompleted, skinsPercent;
    /// The number of skins and hats in the shop.
    std::function<int()> skinCount = [] { return 0; };

    static std::string CompletedText(size_t completed, size_t listed);
    static std::string SkinsText(size_t opened, int count);
    void LogDailyGameBtnClick();
    void LogDailyGameLevelBtnClick();
    void LogDailyGameSkinsBtnClick();

  protected:
    void OnShow() override;

  private:
    void ShowCompleted();
    bool waiting_ = false;
};

class StoryPlayMenuButton : public engine::Component {
  public:
    bool pressed = false;
    void OnPointerDown(const engine::PointerEvent& event) override;
};

class RandomLevelsPanel : public Screen {
  public:
    engine::Handle<engine::ui::Text> levelRow, levelRowNoSkip, coinsGet;
    /// The difficulty of the level just won.
    int difficulty = 0;

  protected:
    void OnShow() override;
};

}  // namespace game
