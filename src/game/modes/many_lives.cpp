/*
 * Runs an endless-style session in which levels are played one after another until the lives or
 * the levels run out. GetLevelQueue resets the run, orders the catalogue's ids by a difficulty
 * schedule and requests the first few levels; download callbacks then fill levelQueue, from which
 * each win or skip takes the next level. Lives earned during a level stay pending until TryWin
 * adds them to livesRemain. isActive gates the callbacks and the player's actions, and
 * pendingDownloads_ tells PlayNextOrWait whether to wait or to end the run.
 */
#include "game/modes/many_lives.hpp"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/random_extensions.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/loading_effect.hpp"
#include "game/modes/many_lives_win_screen.hpp"
#include "game/online/level_cloud.hpp"
#include "game/playmode/background_manager.hpp"

namespace game {

namespace {

bool Contains(const std::vector<ManyLives::Difficulty>& list, ManyLives::Difficulty d) {
    return std::find(list.begin(), list.end(), d) != list.end();
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Records an exhausted difficulty once in each list. GetRandomDiff reads the static one, which
// outlives a run and so is cleared in ResetRun.
void MarkEmpty(ManyLives::NextLevel& next, ManyLives::Difficulty d) {
    if (!Contains(ManyLives::NextLevel::emptyDiff, d)) ManyLives::NextLevel::emptyDiff.push_back(d);
    if (!Contains(next.emptyDiffV, d)) next.emptyDiffV.push_back(d);
}

}  // namespace

ManyLives::Difficulty ManyLives::NextLevel::Stage::GetRandomDiff() const {
    float sum = 0.0f;
    for (const Prob& prob : probs) {
        sum += prob.chance;
        // An exhausted entry is skipped after its chance has joined the sum, so its share passes
        // to later entries: with chances 50, 30, 20 and the first exhausted, the second is tested
        // against 80.
        if (Contains(emptyDiff, prob.levelDifficulty)) continue;
        if (engine::World().GetRandom().Range(0.0f, 100.0f) < sum) return prob.levelDifficulty;
    }
    // Reached when no entry was taken, so the result may itself be exhausted and callers must
    // check for that. probs must not be empty.
    return probs[0].levelDifficulty;
}

ManyLives::Difficulty ManyLives::NextLevel::getNextDiff(int n) const {
    // Ten levels per stage, then the fifth for good: n = 9 gives stage 0, 10 gives 1, 39 gives 3,
    // and 40 or more gives 4. Negative n counts as 0.
    const size_t stage = n < 40 ? static_cast<size_t>(std::max(n, 0) / 10) : 4;
    return stages[stage].GetRandomDiff();
}

void ManyLives::GetLevelQueue() {
    if (loading) return;
    // A run needs levels: with an empty catalogue it would end before its first level.
    if (LevelCloud::GetLevelNameArray().empty()) {
        engine::log::Warning("no levels in the catalogue: the run does not start");
        return;
    }
    loading = true;
    SetLoadingShown(true);
    engine::log::Info("Try load queue");
    ResetRun();
    BuildNameQueue();
    // Set before the downloads start, because OnFirstLevel and OnPrefetched drop their level while
    // the run is inactive.
    isActive = true;
    LoadFirstLevels();
}

void ManyLives::ResetRun() {
    unplayedLevels.clear();
    completedLevels.fill(0);
    levelMapQueueDiff.clear();
    levelQueue.clear();
    levelQueue.reserve(20);
    diffQueueDict.clear();
    for (int d = 0; d <= 4; ++d) {
        levelMapQueueDiff[d];
        diffQueueDict[d];
    }
    // Replaced before ClearPendingLives below calls it, so a listener left from the previous run
    // hears nothing. onLivesChange keeps its listener, which is told the fresh count.
    onAddLivesChange = [](int) {};
    nameQueue.clear();
    diffQueue.clear();
    NextLevel::emptyDiff.clear();
    playedLevels.clear();

    skips = levelsCompleted = gears = gearLives = adWatches = additionalGears = 0;
    livesRemain = livesTotal;
    onLivesChange(livesRemain);
    ClearPendingLives();
    waitingForLevel_ = false;
}

void ManyLives::BuildNameQueue() {
    next.emptyDiffV.clear();
    nameQueue.clear();
    diffQueue.clear();
    for (int d = 0; d <= 4; ++d) diffQueueDict[d] = {};

    std::vector<std::string> ids = LevelCloud::GetLevelNameArray();
    RandomExtensions::Shuffle(ids);
    for (const std::string& id : ids) {
        // Ids go in shuffled order into one queue per cached difficulty, so taking from the front
        // is already a random pick.
        diffQueueDict[LevelCloud::ReadCachedDifficulty(id, Level()).results.GetDifficulty()].push_back(id);
    }

    for (int n = 0; n < static_cast<int>(ids.size()); ++n) {
        Difficulty d = next.getNextDiff(n);
        diffQueue.push_back(d);
        if (diffQueueDict[d].empty()) {
            MarkEmpty(next, d);
            // One redraw, now that the empty difficulty is marked. It can still land on an empty
            // queue through GetRandomDiff's fallback, which the next check handles. diffQueue
            // keeps the first draw.
            d = next.getNextDiff(n);
        }
        std::deque<std::string>& queue = diffQueueDict[d];
        if (queue.empty()) {
            // The schedule has nothing left to offer: the rest follows in shuffled order.
            for (const std::string& id : ids) {
                if (!Contains(nameQueue, id)) nameQueue.push_back(id);
            }
            return;
        }
        nameQueue.push_back(queue.front());
        queue.pop_front();
        // Marked as soon as the last id is taken, so the next draw already passes this difficulty
        // over.
        if (queue.empty()) MarkEmpty(next, d);
    }
}

void ManyLives::LoadFirstLevels() {
    levelQueuePos = 0;
    Download(true);
    // Five levels are prefetched behind the first, and PlayLevel requests one more each time a
    // level starts.
    for (int i = 1; i <= 5; ++i) Download(false);
}

bool ManyLives::Download(bool firstLevel) {
    if (levelQueuePos >= static_cast<int>(nameQueue.size())) return false;
    // The position moves on even when the id is then skipped as already played. False therefore
    // means either the end of the queue or a skipped id, and a caller that loops must check the
    // position itself.
    const std::string id = nameQueue[static_cast<size_t>(levelQueuePos++)];
    if (!firstLevel && Contains(playedLevels, id)) return false;
    ++pendingDownloads_;
    if (firstLevel) {
        LevelCloud::GetOnlineLevel(
            id, [this](const Level& level) { OnFirstLevel(level); }, false, [this] { OnFirstLevelFailed(); },
            alive_);
    } else {
        LevelCloud::GetOnlineLevel(
            id, [this](const Level& level) { OnPrefetched(level); }, false, [this] { OnPrefetchFailed(); },
            alive_);
    }
    return true;
}

void ManyLives::OnFirstLevel(const Level& level) {
    // Lowered before the isActive check, so an answer arriving after the run has ended still
    // balances the increment in Download.
    --pendingDownloads_;
    if (!isActive) return;
    unplayedLevels.push_back(level);
    loading = false;
    SetLoadingShown(false);
    LastMenuHandler::SaveMenu(LastMenuHandler::PrevMenu::playXLives);
    // The first level is played directly and never enters levelQueue, so it cannot come up a
    // second time.
    PlayLevel(level);
}

void ManyLives::OnFirstLevelFailed() {
    --pendingDownloads_;
    // The start is abandoned whole, so that the next tap starts a run afresh.
    engine::log::Warning("the run's first level did not load: the run does not start");
    loading = false;
    isActive = false;
    SetLoadingShown(false);
}

void ManyLives::OnPrefetched(const Level& level) {
    --pendingDownloads_;
    if (!isActive) return;
    unplayedLevels.push_back(level);
    levelQueue.push_back(level);
    levelMapQueueDiff[level.results.GetDifficulty()].push_back(level);
    if (waitingForLevel_) PlayNextOrWait();
}

void ManyLives::OnPrefetchFailed() {
    --pendingDownloads_;
    // A failure may have been the last download awaited, so the choice is made again: ask for
    // another id, or end the run.
    if (isActive && waitingForLevel_) PlayNextOrWait();
}

void ManyLives::PlayLevel(const Level& level) {
    ClearPendingLives();
    firstPlay = true;
    const std::string id = level.GetOnlineName();
    if (!currentLevel.empty()) BackendController::SaveMapToHistory(id, false);
    try {
        if (!Contains(playedLevels, id)) playedLevels.push_back(id);
    } catch (const std::exception& e) {
        engine::log::Error("played levels: {}", e.what());
    }
    gearLives = 0;
    currentLevel = id;
    // Destroys the stored copies of this level, so the level argument must not refer to an element
    // of unplayedLevels; it is still used below.
    std::erase_if(unplayedLevels, [&id](const Level& l) { return l.GetOnlineName() == id; });
    LevelBuilder::SetOnlineLevel();
    LevelBuilder::PlayLevel(level, true, scene_index::kPlaymode);
    BackgroundManager::ResetBackground();
    Download(false);
}

void ManyLives::LoadNextLevel() {
    PlayNextOrWait();
}

void ManyLives::PlayNextOrWait() {
    waitingForLevel_ = false;
    if (!levelQueue.empty()) {
        // Copied out because the erase destroys the queue's element before PlayLevel reads it.
        Level level = levelQueue.front();
        levelQueue.erase(levelQueue.begin());
        PlayLevel(level);
        return;
    }
    // Levels still on their way are waited for; ids not yet asked for are asked for now.
    if (pendingDownloads_ > 0 || [this] {
            while (levelQueuePos < static_cast<int>(nameQueue.size())) {
                if (Download(false)) return true;
            }
            return false;
        }()) {
        engine::log::Info("waiting for the run's next level");
        waitingForLevel_ = true;
        return;
    }
    engine::log::Error("no levels => end session");
    End();
}

void ManyLives::Retry() {
    firstPlay = false;
    LevelBuilder::PlayLevel(LevelBuilder::_LevelForBuild, true, scene_index::kPlaymode);
}

void ManyLives::TryWin() {
    if (!isActive) return;
    ++completedLevels[0];
    const int d = LevelBuilder::_LevelForBuild.results.GetDifficulty();
    // Slot 0 counts every win and slots 1 to 4 the difficulties; a level outside that range adds
    // to the total alone.
    if (d >= 1 && d <= 4) ++completedLevels[static_cast<size_t>(d)];
    ++levelsCompleted;
    // Pending lives must be added before ClearPendingLives zeroes them: 5 remaining and 2 pending
    // make 7.
    livesRemain += additionalLives;
    ClearPendingLives();
    onLivesChange(livesRemain);
    onAddLivesChange(0);
    ApplyPendingGears();
    LoadNextLevel();
}

void ManyLives::TryFail(bool& end) {
    end = false;
    if (!isActive) return;
    // A failure forfeits the pending lives before the check, so 0 remaining with 2 pending still
    // ends the run. No life is taken here; RemoveLife does that.
    ClearPendingLives();
    if (livesRemain <= 0) {
        end = true;
        End();
    } else {
        Retry();
    }
}

void ManyLives::TryExit() {
    if (!isActive) return;
    End();
}

void ManyLives::TrySkip() {
    if (!isActive || !CanSkip()) return;
    ++skips;
    // A skip adds a life but leaves the completed counts alone.
    ++livesRemain;
    onLivesChange(livesRemain);
    LoadNextLevel();
}

void ManyLives::TryAddLife() {
    // gearLives is shared with ApplyPendingGears, so both ways of earning a life count towards one
    // cap, which starts again with each level.
    if (!isActive || gearLives >= gearLivesMax) return;
    ++gearLives;
    ++additionalLives;
    onAddLivesChange(additionalLives);
}

int ManyLives::AddGears() {
    ++additionalGears;
    ApplyPendingGears();
    return additionalGears;
}

void ManyLives::RemoveLife() {
    // A call at 0 leaves 0, which is the value TryFail ends the run on.
    livesRemain = std::clamp(livesRemain - 1, 0, 999);
    onLivesChange(livesRemain);
}

bool ManyLives::TryWatchAd() {
    if (!CanWatchAd()) return false;
    skips = 0;
    ++adWatches;
    livesRemain += AdLivesReward;
    onLivesChange(livesRemain);
    return true;
}

void ManyLives::End() {
    BackendController::OnManyLivesComplete(levelsCompleted);
    BackgroundManager::DestroyBackground();
    AppManager::LoadScene(scene_index::kMenu);
    // From here on late download answers only lower pendingDownloads_, and a further TryExit does
    // nothing.
    isActive = false;
    loading = false;
    waitingForLevel_ = false;
    // However the run ends, its end screen comes into the menu and pays the run's coins there.
    if (ManyLivesWinScreen* screen = endScreen.Get()) screen->CarryIntoMenu();
}

void ManyLives::ClearPendingLives() {
    additionalLives = additionalGears = gearLives = 0;
    onAddLivesChange(0);
}

void ManyLives::ApplyPendingGears() {
    gears += additionalGears;
    additionalGears = 0;
    // The first test also guards the modulo against a zero divisor. With 10 gears per life, the
    // tenth gear earns a pending life and brings gears back to 0.
    if (gearsPerLife <= 0 || gears % gearsPerLife != 0) return;
    if (gearLives < gearLivesMax) {
        ++additionalLives;
        onAddLivesChange(additionalLives);
        ++gearLives;
    }
    // The gears are spent even when the cap above withheld the life.
    gears = gears < gearsPerLife ? 0 : gears - gearsPerLife;
}

void ManyLives::SetLoadingShown(bool shown) {
    // The menu's busy indicator, shown while a run start waits for its first level.
    if (LoadingEffect* indicator = LoadingEffect::_instance.Get()) indicator->GetObject().SetActive(shown);
}

std::string ManyLives::GetTriesText() const {
    return fmt::format(" Tries remain {0}/{1}", livesRemain, livesTotal);
}

std::string ManyLives::GetLivesPrint() const {
    return fmt::format(" {0} X ", livesRemain);
}

std::string ManyLives::GetStageRockText(engine::Color& color) const {
    const ValuePair<std::string, engine::Color>& stage = letsRockNames.Evaulate(levelsCompleted);
    color = stage.value2;
    return stage.value1;
}

void ManyLives::GetLevelsCompletedDifficulties(int& total, int& easy, int& normal, int& hard,
                                               int& expert) const {
    // The total can exceed the sum of the other four: wins at difficulties 0, 1 and 4 give total
    // 3, easy 1, expert 1.
    total = completedLevels[0];
    easy = completedLevels[1];
    normal = completedLevels[2];
    hard = completedLevels[3];
    expert = completedLevels[4];
}

void ManyLives::ResetForTests() {
    isActive = false;
    firstPlay = true;
    onLivesChange = [](int) {};
    onAddLivesChange = [](int) {};
    NextLevel::emptyDiff.clear();
    endScreen = {};
}

}  // namespace game
