#pragma once
// The X-lives run: cloud levels one after another with a pool of lives. Every lost try costs a
// life; the run ends when the lives are gone, the levels run out or the player leaves.
//
// A run builds its order of level ids once, from the whole catalogue, following a difficulty
// schedule that gets harder every ten levels; levels are downloaded a few ahead of play and played
// in the order they arrive. Gears collected in a level earn pending lives (one a tenth gear, at
// most three a level with the pickups), which become lives only when the level is won. The manager
// keeps itself across scene loads, since a run goes through many loads of play mode.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/level_difficulty_filter.hpp"
#include "game/foundation/ranged_list.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class ManyLivesWinScreen;

class ManyLives : public Singleton<ManyLives> {
  public:
    using Difficulty = LevelDifficultyFilter;

    /// The difficulty schedule: five stages of ten positions (the last one for every later
    /// position), each a list of chances in percent.
    struct NextLevel {
        struct Stage {
            struct Prob {
                Difficulty levelDifficulty = OnlineLevelScreen::easy;
                float chance = 0.0f;
            };
            std::array<Prob, 4> probs{};
            /// The first chance whose running sum beats a fresh draw in [0, 100), skipping the
            /// difficulties with no level left; the first entry's difficulty when none does.
            [[nodiscard]] Difficulty GetRandomDiff() const;
        };
        std::array<Stage, 5> stages{};
        /// Difficulties found empty in this run.
        std::vector<Difficulty> emptyDiffV;
        /// Difficulties with no level left; the schedule skips them.
        static inline std::vector<Difficulty> emptyDiff;

        [[nodiscard]] Difficulty getNextDiff(int n) const;
    };

    static inline bool isActive = false;
    /// The current level is played for the first time (not a replay).
    static inline bool firstPlay = true;
    static inline std::function<void(int)> onLivesChange = [](int) {};
    /// The play HUD's life text replaces this handler with its own; a run start sets it back.
    static inline std::function<void(int)> onAddLivesChange = [](int) {};

    // Level supply.
    bool loading = false;
    std::vector<std::string> nameQueue;
    int levelQueuePos = 0;
    std::vector<Difficulty> diffQueue;
    std::map<int, std::deque<std::string>> diffQueueDict;
    std::vector<Level> levelQueue;
    std::map<int, std::deque<Level>> levelMapQueueDiff;
    std::vector<Level> unplayedLevels;
    std::vector<std::string> playedLevels;
    std::string currentLevel;
    std::array<int, 5> completedLevels{};
    NextLevel next;

    // Lives, skips and gears.
    int livesRemain = 30, livesTotal = 30, levelsCompleted = 0;
    int gears = 0, gearsPerLife = 10, gearLives = 0, gearLivesMax = 3;
    /// Stage titles and colours by levels completed.
    RangedList<ValuePair<std::string, engine::Color>> letsRockNames;
    int skips = 0, MaxSkips = 3, adWatches = 0, MaxadWatches = 1, AdLivesReward = 20;
    int additionalLives = 0, additionalGears = 0;

    /// The play scene's end screen, carried into the menu when the run ends.
    static inline engine::Handle<ManyLivesWinScreen> endScreen;

    // Starting and feeding the run.
    void GetLevelQueue();
    void LoadNextLevel();
    void Retry();

    // Entry points for play mode; the Try operations do nothing unless a run is on.
    void TryWin();
    /// Drops the pending lives; ends the run (setting `end`) when no life is left, else replays.
    void TryFail(bool& end);
    void TryExit();
    void TrySkip();
    void TryAddLife();
    /// Counts one gear; returns the gears still pending after it.
    int AddGears();
    void RemoveLife();
    [[nodiscard]] bool CanSkip() const { return skips < MaxSkips; }
    [[nodiscard]] bool CanWatchAd() const { return adWatches < MaxadWatches; }
    bool TryWatchAd();
    void End();

    [[nodiscard]] int GetLives() const { return livesRemain; }
    [[nodiscard]] int GetLevelsCompleted() const { return levelsCompleted; }
    [[nodiscard]] int GetGears() const { return gears; }
    [[nodiscard]] int GetTempGears() const { return additionalGears; }
    [[nodiscard]] std::string GetTriesText() const;
    [[nodiscard]] std::string GetLivesPrint() const;
    [[nodiscard]] std::string GetStageRockText(engine::Color& color) const;
    void GetLevelsCompletedDifficulties(int& total, int& easy, int& normal, int& hard, int& expert) const;

    /// Orders the whole catalogue by the schedule into nameQueue (from cached scores only).
    void BuildNameQueue();

    /// Downloads started and not yet answered.
    [[nodiscard]] int PendingDownloads() const { return pendingDownloads_; }

    /// The run's statics back to a new launch (tests).
    static void ResetForTests();

  protected:
    void Initialize() override { KeepAcrossScenes(); }

  private:
    void ResetRun();
    void LoadFirstLevels();
    /// Asks for the id at levelQueuePos and moves on; false when none was asked for.
    bool Download(bool firstLevel);
    void OnFirstLevel(const Level& level);
    void OnFirstLevelFailed();
    void OnPrefetched(const Level& level);
    void OnPrefetchFailed();
    void PlayLevel(const Level& level);
    void ClearPendingLives();
    void ApplyPendingGears();
    void SetLoadingShown(bool shown);
    /// Plays a waiting level, waits for one on its way, or ends the run when none can come.
    void PlayNextOrWait();

    int pendingDownloads_ = 0;
    /// A win or a skip found no level ready and waits for a download.
    bool waitingForLevel_ = false;
    /// Answers for a manager that is gone are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
