#pragma once
// Story mode: a fixed sequence of online levels listed in the cloud ("Challenges"/"Story"), played
// in order; "maxStory" is the index of the next level to play, and levels 0 to "maxStory" are open.
// After the last story level, and from the world screen, the endless run plays the catalogue's
// levels in a shuffled order, each once per launch, paying coins for wins in a row.
//
// A start whose fetch fails turns the loading effect off, clears the run's loading mark and tells
// the player (OnlineHooks).
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class StoryModeList : public Singleton<StoryModeList> {
  public:
    /// Wins in a row in the endless run, wins since the last skip, and coins not yet paid out.
    static inline int levelsRandomStreak = 0;
    static inline int levelsRandomStreaNoSkips = 0;
    static inline int levelsRandomCoins = 0;

    /// The story screen shown last fills itself again when the story list arrives.
    static inline std::function<void()> refillStoryScreen = [] {};

    /// The story ids in play order (the scene's, then the cloud's, appended once per launch).
    std::vector<std::string> levelsName;
    std::vector<std::string> randomLevels;
    int currentRandomLevel = 0;
    bool loading = false;

    static void PlayNext();
    static void LoadLevelMenu(const std::string& id);
    static void LoadLevelStart(int index);
    static void RandomLevel();
    /// After a won story level: gives the win screen's next button its action. Returns true.
    static bool TryLoadNextLevel(const std::string& levelName, engine::Handle<engine::ui::Button> nextButton);
    static int IndexOf(const std::string& id);
    static std::vector<std::string> getLevelList();
    /// The coins of one endless-run win at this difficulty, with the current streaks.
    static int RandomLevelCoins(int difficulty);

    std::string GetNextRandom();
    void ResetLevel();

    void OnFrame() override;
    [[nodiscard]] bool StoryListArrived() const { return listArrived_; }

  protected:
    void Initialize() override { KeepAcrossScenes(); }

  private:
    static StoryModeList* Live();
    bool listArrived_ = false;
};

}  // namespace game
