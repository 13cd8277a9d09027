#pragma once
// The paged list of online levels (the difficulty type itself lives with the foundation): by difficulty, most
// liked or most played, the challenge levels or the player's history, filtered by level name and creator. 20
// rows a page. The list shows its loading state until the catalogue has been read, its failed state while the
// read fails, and its empty state when nothing matches.
//
// TheWorldScreen offers the lists and the other ways to play the world's levels; NameFilter listens to
// the two filter fields.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/level_difficulty_filter.hpp"
#include "game/foundation/screen.hpp"

namespace game {

class OnlineLevelListScreen : public Screen {
  public:
    using LevelDifficultyFilter = game::LevelDifficultyFilter;
    enum class PlayOption : int { levels = 0, history = 1, challenge = 2, training = 3 };
    enum class LevelSorting : int { no = 0, likes = 1, plays = 2 };
    enum class ListState { Loading, Empty, Failed, Ready };

    static inline LevelDifficultyFilter currentFilter = LevelDifficultyFilter::no;
    static inline LevelSorting currentSorting = LevelSorting::no;
    static inline std::string nameFilter, nameCreatorFilter;

    bool forPlay = true;
    PlayOption playHistory = PlayOption::levels;
    /// Makes one row (an object with a ConstructorLevelButton) under the row container.
    engine::Template rowTemplate;
    engine::Handle<engine::Object> buttonsContentT;
    engine::Handle<engine::ui::Button> pageSwitchButtonNext, pageSwitchButtonPrev;
    engine::Handle<engine::ui::Text> pageLabel;
    /// Shows the list's state (the kit's list).
    std::function<void(ListState)> showState = [](ListState) {};

    int pageSize = 20;
    int lastPage = 1;
    std::vector<std::string> levels;
    std::vector<std::string> filtered;
    int page = 0, from = 0, to = 0;
    std::vector<engine::Handle<engine::Object>> activeButtons;
    bool fromPrevMenu = false;

    void Start() override;
    void Filter();
    void SetPageExternal(int savedPage);
    void NextPage() { CreateLevels(page + 1); }
    void PrevPage() { CreateLevels(page - 1); }
    void CreateLevels(int p);
    static void ClearFilter();
    static void LogPlayLevelBtnClickByDifficulty(int difficulty);

    /// The last page that holds a row of n ids (0 for none).
    static int LastPageOf(int n, int pageSize);
    /// The ids whose lower-cased text holds both filters (an empty filter holds everything).
    static std::vector<std::string> FilterIds(const std::vector<std::string>& ids, const std::string& name,
                                              const std::string& creator);

    void OnFrame() override;

  protected:
    void OnShow() override;

  private:
    void ChooseList();
    void ShowState();
    bool subscribed_ = false;
};

class ConstructorLevelButton;

/// The world's levels by difficulty and popularity, the player's played levels, and the modes that play
/// the world's levels: the endless random run, the X-lives run, the level of the day and the daily
/// challenge. The two daily ways show only while the menu's daily card offers them; the daily challenge
/// closes the screen onto that card, and the first challenge level then started from it reports that it
/// came from here.
class TheWorldScreen : public Screen {
  public:
    engine::Handle<engine::ui::Button> easyLevels, mediumLevels, hardLevels, expertLevels, allLevels,
        likedLevels, lives30Levels, randomLevelB, exit;
    engine::Handle<engine::ui::Button> historyLevels, endlessLevels, levelOfTheDay, dailyGame;
    engine::Handle<OnlineLevelListScreen> levelScreen, historyScreen;
    engine::Handle<Screen> levelScreenHolder;
    engine::Handle<engine::ui::Text> easyLevelsCountLabel, mediumLevelsCountLabel, hardLevelsCountLabel,
        expertLevelsCountLabel;
    /// The daily card's level-of-the-day row and the card itself; the row of the two daily ways.
    engine::Handle<ConstructorLevelButton> levelOfDayRow;
    engine::Handle<engine::Object> dailyCard, dailyWays;
    /// Starts an X-lives run.
    std::function<void()> startEndless = [] {};

    void Start() override;
    void OnFrame() override;
    void ShowCounts();
    /// A level of the daily challenge was chosen on the daily card.
    static void OnDailyLevelChosen();

    static void LogPlayDailyGameBtnClick();
    static void LogPlayDailyGameLevelBtnClick();
    static void LogPlayEndlessBtnClick();
    static void LogPlayLevelOfTheDayBtnClick();

  protected:
    void OnShow() override;

  private:
    void Open(LevelDifficultyFilter filter, OnlineLevelListScreen::LevelSorting sorting,
              std::string_view event);
    void ShowDailyWays();
    /// The world screen whose daily challenge way was taken last, until a challenge level is chosen.
    static inline engine::Handle<TheWorldScreen> dailyOpenedFrom_;
};

class NameFilter : public engine::Component {
  public:
    engine::Handle<engine::ui::InputField> inputField, inputCreatorField;
    engine::Handle<OnlineLevelListScreen> levelScreen;

    void Start() override;
};

}  // namespace game
