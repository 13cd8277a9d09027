/*
 * Turns a place in the story list, or a draw from the shuffled catalogue, into a running level.
 * Both starts follow one path: take a play request number, fetch the level, and act on the answer
 * only while that request is still the newest. The static entry points look the object up through
 * Live() on each call and have an answer ready for when there is none. The "maxStory" preference
 * carries the progress from TryLoadNextLevel to PlayNext, and OnFrame fills both lists once, when
 * the cloud's story names are there.
 */
#include "game/online/story_mode_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/random_extensions.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/online_hooks.hpp"

namespace game {

namespace {

int MaxStory() {
    return engine::Preferences::Shared().GetInt("maxStory", 0);
}

void PlayStoryLevel(const Level& level, bool endless) {
    LevelBuilder::PlayLevel(level, false, scene_index::kPlaymode);
    // PlayNext saves the menu before its fetch; an endless level saves it here, once it has
    // arrived.
    if (endless) OnlineHooks::saveMenu(OnlineHooks::playStory);
    LevelBuilder::SetStoryLevel(endless);
    OnlineHooks::resetBackground();
}

}  // namespace

StoryModeList* StoryModeList::Live() {
    return _instance.Alive() ? _instance.Get() : nullptr;
}

void StoryModeList::OnFrame() {
    if (listArrived_ || LevelCloud::storyLevelNames.empty()) return;
    listArrived_ = true;
    // Appending leaves the ids already listed at their old indices, which "maxStory" and IndexOf
    // count by.
    levelsName.insert(levelsName.end(), LevelCloud::storyLevelNames.begin(),
                      LevelCloud::storyLevelNames.end());
    randomLevels = LevelCloud::GetLevelNameArray();
    RandomExtensions::Shuffle(randomLevels);
    refillStoryScreen();
}

void StoryModeList::PlayNext() {
    int index = MaxStory();
    OnlineHooks::saveMenu(OnlineHooks::playStory);
    LevelBuilder::SetStoryLevel(false);
    LoadLevelStart(index);
}

void StoryModeList::LoadLevelMenu(const std::string& id) {
    LoadLevelStart(IndexOf(id));
}

void StoryModeList::LoadLevelStart(int index) {
    StoryModeList* self = Live();
    // Without a live object the count is 0, so an index from 0 up leaves through the random branch
    // and self is not null at the fetch. With 10 levels, index 9 fetches the last one and index
    // 10, the progress after winning it, goes on to the random run. The -1 that IndexOf gives for
    // an unknown id starts nothing.
    int count = self ? static_cast<int>(self->levelsName.size()) : 0;
    if (index >= count) {
        engine::log::Info("all levels are completed");
        RandomLevel();
        return;
    }
    if (index < 0) return;
    OnlineHooks::loadingEffect(true);
    const uint64_t request = LevelCloud::BeginPlayRequest();
    LevelCloud::GetOnlineLevel(
        self->levelsName[static_cast<size_t>(index)],
        [request](const Level& level) {
            // A late answer to an overtaken request must not start its level or turn off the
            // loading effect, which by then belongs to the newer request.
            if (!LevelCloud::IsNewestPlayRequest(request)) return;
            OnlineHooks::loadingEffect(false);
            PlayStoryLevel(level, false);
        },
        false,
        [request] {
            if (!LevelCloud::IsNewestPlayRequest(request)) return;
            OnlineHooks::loadingEffect(false);
            OnlineHooks::levelNotLoaded();
        });
}

void StoryModeList::RandomLevel() {
    StoryModeList* self = Live();
    // The loading mark holds until the fetch answers, so a second press meanwhile does not use up
    // another id of the run.
    if (!self || self->randomLevels.empty() || self->loading) return;
    if (self->currentRandomLevel >= static_cast<int>(self->randomLevels.size())) {
        // Every level of the run has been drawn: it goes on over the catalogue as it is now.
        self->randomLevels = LevelCloud::GetLevelNameArray();
        RandomExtensions::Shuffle(self->randomLevels);
        self->currentRandomLevel = 0;
        // The loading mark is not set yet, so leaving here does not block later calls.
        if (self->randomLevels.empty()) return;
    }
    self->loading = true;
    OnlineHooks::loadingEffect(true);
    std::string id = self->GetNextRandom();
    engine::Handle<StoryModeList> handle(self);
    const uint64_t request = LevelCloud::BeginPlayRequest();
    LevelCloud::GetOnlineLevel(
        id,
        [handle, request](const Level& level) {
            // Released before the newest check: an overtaken request must free the mark too, or no
            // random level could start again.
            if (handle.Alive()) handle->loading = false;
            if (!LevelCloud::IsNewestPlayRequest(request)) return;
            OnlineHooks::loadingEffect(false);
            PlayStoryLevel(level, true);
        },
        false,
        [handle, request] {
            if (handle.Alive()) handle->loading = false;
            if (!LevelCloud::IsNewestPlayRequest(request)) return;
            OnlineHooks::loadingEffect(false);
            OnlineHooks::levelNotLoaded();
        });
}

bool StoryModeList::TryLoadNextLevel(const std::string& levelName,
                                     engine::Handle<engine::ui::Button> nextButton) {
    // Copied into the fetch callback, so the action may be given after this function has returned;
    // the handle covers a button that is gone by then.
    auto wire = [nextButton](std::function<void()> action) {
        if (nextButton.Alive()) nextButton->onClick.SubscribeForever(std::move(action));
    };
    if (LevelBuilder::infStoryLevel) {
        wire(RandomLevel);
        return true;
    }
    int p = IndexOf(levelName);
    if (p < 0) p = IndexOf(LevelBuilder::_LevelForBuild.GetOnlineName());
    if (p < 0) {
        wire(RandomLevel);
        return true;
    }
    auto& prefs = engine::Preferences::Shared();
    // Progress only rises: winning index 2 with "maxStory" at 5 compares 5 < 3 and leaves it
    // alone.
    if (prefs.GetInt("maxStory", 0) < p + 1) prefs.SetInt("maxStory", p + 1);
    StoryModeList* self = Live();
    int count = self ? static_cast<int>(self->levelsName.size()) : 0;
    if (p + 1 < count) {
        // Fetched ahead, so that the press on the button starts the level without another fetch.
        LevelCloud::GetOnlineLevel(
            self->levelsName[static_cast<size_t>(p) + 1],
            [wire](const Level& level) { wire([level] { PlayStoryLevel(level, false); }); }, false);
    } else {
        wire(RandomLevel);
    }
    return true;
}

int StoryModeList::IndexOf(const std::string& id) {
    StoryModeList* self = Live();
    if (!self) return -1;
    auto it = std::find(self->levelsName.begin(), self->levelsName.end(), id);
    return it == self->levelsName.end() ? -1 : static_cast<int>(it - self->levelsName.begin());
}

std::vector<std::string> StoryModeList::getLevelList() {
    StoryModeList* self = Live();
    return self ? self->levelsName : std::vector<std::string>();
}

// Has no range check of its own: RandomLevel makes sure that the position is inside the list
// first.
std::string StoryModeList::GetNextRandom() {
    return randomLevels[static_cast<size_t>(currentRandomLevel++)];
}

void StoryModeList::ResetLevel() {
    engine::Preferences::Shared().SetInt("maxStory", 0);
}

// The base of the difficulty grows with both streaks, each damped by a power below 1. Difficulty 2
// with both streaks at 10 gives 35 * 1 * 2^0.7 = 56.8, cut to 56. A streak of 0 or a difficulty
// outside 1 to 4 gives 0.
int StoryModeList::RandomLevelCoins(int difficulty) {
    static constexpr int base[] = {0, 15, 35, 70, 200};
    int b = difficulty >= 1 && difficulty <= 4 ? base[difficulty] : 0;
    float coins = static_cast<float>(b) *
                  std::pow(static_cast<float>(levelsRandomStreaNoSkips) * 0.1f, 0.4f) *
                  std::pow(static_cast<float>(levelsRandomStreak) * 0.2f, 0.7f);
    return static_cast<int>(coins);
}

}  // namespace game
