#pragma once
// One row of a level list: an online level (its like rate, difficulty and completed mark arrive
// with its scores) or one of the player's own levels. Choosing an online row fetches the level with
// fresh scores and opens the level information screen; a fetch that fails tells the player. A row
// on a difficulty list hides itself once its scores show it belongs to another difficulty.
//
// Level names and creators are other players' text: they are shown as typed, never as markup.
#include <string>
#include <utility>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

class ConstructorLevelButton : public engine::Component {
  public:
    using Label = engine::Handle<engine::ui::Text>;
    /// The level's name, and its creator as a smaller muted tag.
    Label text, creatorText, difficultyText, likeRateText, completedText;
    engine::Handle<engine::ui::Button> levelButton, deleteButton;

    bool forPlay = true;
    bool isOnlineLevel = false;
    /// The online id without "online_map", or the local level name.
    std::string levelRealNameID;
    int difficultyFilter = 0;
    bool levelOfDay = false, levelOf7Day = false;
    /// Waiting for the level after a click.
    bool loading = false;

    void Initialize(const std::string& levelName, bool forPlay);
    void InitLevelOfDay(const std::string& levelName);
    void InitLevel7OfDay(const std::string& levelName);
    bool MatchDifficulty();
    [[nodiscard]] const std::string& GetName() const { return levelRealNameID; }
    void OnLevelButtonClick();
    void OnDeleteButtonClick();
    void SetTexts(bool online);
    void TryOpenLocalOrHide();

    /// The name and the creator part ("(by ...)") of an id without "online_map"; no creator part
    /// when the text has none.
    static std::pair<std::string, std::string> SplitShownName(const std::string& realName);
    /// A difficulty colour lightened for a row's name: each channel c * 0.7 + 0.3.
    static engine::Color Lighten(engine::Color c);

  private:
    void OnScores(int difficulty);
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
