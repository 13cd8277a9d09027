/*
 * Loads an account's progress from the backend into a process-wide cache, lets gameplay code
 * change it, and sends the changes back. The answers for statistics and user data are parsed on
 * another thread, and Poll() applies the finished results on the thread that calls it. Each of
 * these halves has its own save, which waits until that half has loaded. A generation number ties
 * routines, retries and parses to one account; ResetCache() raises it, so work begun earlier is
 * ignored. SetUserID() has to run before LoadPlayerInfo(), because requests read BackendID.
 */
#include "game/accounts/backend_controller.hpp"

#include <algorithm>
#include <chrono>

#include "engine/scene/log.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/exp_tables.hpp"
#include "game/accounts/login_states.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/menus/last_menu_handler.hpp"

namespace game {

namespace {

constexpr float kFirstRetry = 2.0f;
constexpr float kLongestRetry = 30.0f;

services::Backend* Backend() {
    return AccountServices::Get().backend;
}

bool Full() {
    return Login::States::IsFullAcc();
}

bool Contains(const IdList& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool Remove(IdList& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

template <class T>
bool Ready(const std::future<T>& future) {
    // A zero wait asks for the state without blocking. The valid() test comes first because
    // waiting on a future with no task, as before the first request or after get(), is undefined.
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

BackendController& BackendController::Instance() {
    static BackendController instance;
    return instance;
}

PlayerData& BackendController::PlayerInfo::Data() {
    static PlayerData data;
    return data;
}

// Replaces everything that belongs to one account but leaves BackendID and loaded to the caller. A
// parse already running is not stopped: it finishes, and Poll() throws its result away because its
// generation no longer matches.
void BackendController::ResetCache() {
    PlayerInfo::Data() = PlayerData{};
    life_ = services::MakeLifetime();  // answers for the old account are dropped
    ++generation_;
    retryDelay_ = kFirstRetry;
    // With both flags down, saves are held back again until the new account's data arrive, so the
    // emptied cache can't overwrite them.
    statsLoaded_ = userDataLoaded_ = false;
    statsSavePending_ = userSavePending_ = false;
}

void BackendController::ResetForTests() {
    ResetCache();
    BackendID.clear();
    loaded = false;
}

// The cache is dropped only when one known id gives way to another. From "" to "A" or from "A" to
// "A" it stays, so changes made before the first login survive; from "A" to "B" it is reset. The
// comparison has to come before BackendID is overwritten.
void BackendController::SetUserID(const services::LoginResult& result) {
    BackendController& self = Instance();
    if (!self.BackendID.empty() && self.BackendID != result.player_id) self.ResetCache();
    self.BackendID = result.player_id;
    self.loaded = true;
}

void BackendController::ForgetAccount() {
    if (services::Backend* backend = Backend()) backend->Logout();
    if (services::Credentials* credentials = AccountServices::Get().credentials) credentials->Clear();
    Login::States::SetAccount(false);
    ResetCache();
    BackendID.clear();
    loaded = false;
    LastMenuHandler::Forget();
}

void BackendController::OnError(const services::Error& error) const {
    engine::log::Error("{}", error.Report());
}

// Load ---------------------------------------------------------------------------------------

void BackendController::LoadPlayerInfo() {
    Login::States* host = Login::States::_instance.Get();
    if (host == nullptr) {
        engine::log::Warning("player data load without its host; asking at once");
        RequestProfile(generation_);
        RequestStats(generation_);
        RequestUserData(generation_);
        return;
    }
    host->StartRoutine(LoadRoutine(generation_));
}

// Spreads the requests over frames: the profile after 1, statistics after 4, user data after 7.
// The generation is fixed at the start, so if the account changes between two waits the remaining
// requests return without asking.
engine::Routine BackendController::LoadRoutine(int generation) {
    co_await engine::Wait::Frames(1);
    Instance().RequestProfile(generation);
    co_await engine::Wait::Frames(3);
    Instance().RequestStats(generation);
    co_await engine::Wait::Frames(3);
    Instance().RequestUserData(generation);
}

// The three requests share one delay, which doubles with each retry up to the limit: 2, 4, 8, 16,
// then 30. If all three fail in the first round they wait 2, 4 and 8. ResetCache() sets the delay
// back to its start.
void BackendController::RetryLater(int generation, void (BackendController::*request)(int)) {
    Login::States* host = Login::States::_instance.Get();
    if (host == nullptr || generation != generation_) return;
    float delay = retryDelay_;
    retryDelay_ = std::min(retryDelay_ * 2.0f, kLongestRetry);
    host->Invoke(delay, [this, generation, request] {
        // Checked again when the timer fires, because the account may have changed during the
        // wait.
        if (generation == generation_) (this->*request)(generation);
    });
}

// The name goes straight into the cache with no parse, and no loaded flag depends on it. Owner()
// ties the answer to the current account's lifetime object, which ResetCache() replaces.
void BackendController::RequestProfile(int generation) {
    services::Backend* backend = Backend();
    if (backend == nullptr || generation != generation_) return;
    backend->GetProfile(BackendID, {Owner(),
                                    [](const services::Profile& profile) {
                                        PlayerInfo::Data().DisplayName = profile.display_name;
                                        engine::log::Info("backend player NAME = {}", profile.display_name);
                                    },
                                    [this, generation](const services::Error& error) {
                                        OnError(error);
                                        RetryLater(generation, &BackendController::RequestProfile);
                                    }});
}

void BackendController::RequestStats(int generation) {
    services::Backend* backend = Backend();
    if (backend == nullptr || generation != generation_) return;
    backend->GetStatistics({Owner(),
                            [this, generation](const services::Statistics& statistics) {
                                // std::async copies its argument, so the parse doesn't depend on
                                // the callback's reference staying valid. Assigning over a future
                                // whose task is still running waits for that task to end.
                                statsParse_ = std::async(std::launch::async, GetPlayerStat, statistics);
                                // Stored beside the future so that Poll() can tell which account
                                // the result belongs to.
                                statsParseGeneration_ = generation;
                            },
                            [this, generation](const services::Error& error) {
                                OnError(error);
                                RetryLater(generation, &BackendController::RequestStats);
                            }});
}

// Works as RequestStats() does, but asks for a fixed set of keys and has its own future and
// generation, so either half can arrive first.
void BackendController::RequestUserData(int generation) {
    services::Backend* backend = Backend();
    if (backend == nullptr || generation != generation_) return;
    backend->GetUserData(BackendID, AllSavedKeys(),
                         {Owner(),
                          [this, generation](const services::TextMap& data) {
                              userParse_ = std::async(std::launch::async, LoadLevelsHistory, data);
                              userParseGeneration_ = generation;
                          },
                          [this, generation](const services::Error& error) {
                              OnError(error);
                              RetryLater(generation, &BackendController::RequestUserData);
                          }});
}

// Changes the cache here rather than in the parse threads, so gameplay code on the calling thread
// needs no lock. get() leaves the future invalid, which means a result is applied once.
void BackendController::Poll() {
    if (Ready(statsParse_)) {
        LoadedStats stats = statsParse_.get();
        if (statsParseGeneration_ == generation_) {
            // The last argument is true for the first statistics since the cache was reset and
            // false for a later reload.
            ApplyStats(PlayerInfo::Data(), stats, !statsLoaded_);
            statsLoaded_ = true;
            // The loaded flag must already be set here, or SavePlayerStats() would just postpone
            // itself again. The exchange clears the request before acting on it.
            if (std::exchange(statsSavePending_, false)) SavePlayerStats();
        }
    }
    if (Ready(userParse_)) {
        LoadedUserData data = userParse_.get();
        if (userParseGeneration_ == generation_) {
            ApplyUserData(PlayerInfo::Data(), data, !userDataLoaded_);
            userDataLoaded_ = true;
            if (std::exchange(userSavePending_, false)) SaveLevelHistory();
        }
    }
}

// Saves ----------------------------------------------------------------------------------------

void BackendController::SavePlayerStats() {
    if (!Full()) return;
    BackendController& self = Instance();
    if (!self.statsLoaded_) {
        self.statsSavePending_ = true;
        return;
    }
    services::Backend* backend = Backend();
    if (backend == nullptr) return;
    PlayerData& data = PlayerInfo::Data();
    services::Statistics values;
    IdList sent;
    // Nothing is unmarked until the whole set has been built, so an exception here leaves the
    // marks as they were.
    try {
        for (const auto& [name, value] : data.stats) {
            if (Contains(data.changedValues, name)) {
                values[name] = value;
                sent.push_back(name);
            }
        }
    } catch (const std::exception& e) {
        engine::log::Error("statistics save: {}", e.what());
        return;
    }
    // Cleared before the call, so a change made while the save is under way gets a fresh mark, and
    // marks put back by the error callback are not wiped.
    data.changedValues.clear();
    int generation = self.generation_;
    backend->UpdateStatistics(
        values, {self.Owner(), [](const services::Done&) { engine::log::Info("backend Save Stats"); },
                 [sent, generation](const services::Error& error) {
                     BackendController& c = Instance();
                     c.OnError(error);
                     // After an account change these names must not mark statistics in the new
                     // account's cache.
                     if (generation != c.generation_) return;
                     IdList& marks = PlayerInfo::Data().changedValues;
                     // May repeat a name that was changed again meanwhile. That does no harm:
                     // marks are just looked up, and the next save reads the current value from
                     // stats.
                     marks.insert(marks.end(), sent.begin(), sent.end());
                 }});
}

// Sends the complete set of values rather than the changed ones, so after a failure, which is
// logged, the next save carries the same data again.
void BackendController::SaveLevelHistory() {
    if (!Full()) return;
    if (!userDataLoaded_) {
        userSavePending_ = true;
        return;
    }
    services::Backend* backend = Backend();
    if (backend == nullptr) return;
    engine::log::Info("save level history");
    services::TextMap values;
    for (auto& [key, value] : PlayerInfo::Data().GetAllMapInfoForSave()) values[key] = value;
    backend->UpdateUserData(values, {Owner(), [](const services::Done&) {},
                                     [this](const services::Error& error) { OnError(error); }});
}

// History and counters ---------------------------------------------------------------------------

void BackendController::SaveMapToHistory(const std::string& id, bool forceSave) {
    if (!Full()) return;
    IdList& list = PlayerInfo::Data().MapPlayHistoryIDs;
    Remove(list, id);
    list.push_back(id);
    if (forceSave) Instance().SaveLevelHistory();
}

// The list records a level once, while Wins rises with each call, so a repeated win sends
// statistics but no history.
void BackendController::SaveMapToWinHistory(const std::string& id) {
    if (!Full()) return;
    IdList& list = PlayerInfo::Data().MapCompletedHistoryIDs;
    if (!Contains(list, id)) {
        list.push_back(id);
        Instance().SaveLevelHistory();
    }
    PlayerInfo::Wins(PlayerInfo::Wins() + 1);
    SavePlayerStats();
}

void BackendController::SaveMapToCreateHistory(const std::string& id) {
    if (!Full()) return;
    IdList& list = PlayerInfo::Data().CreatedMapIDs;
    Remove(list, id);
    list.push_back(id);
    Instance().SaveLevelHistory();
}

void BackendController::OnLevelComplete(int difficulty) {
    if (difficulty < 0 || difficulty > 3) {
        engine::log::Warning("level complete with difficulty {}: not counted", difficulty);
        return;
    }
    IntList& counts = PlayerInfo::Data().CompletedLevelsDifficulties;
    // Grows a short or empty list to 7 entries, keeping existing counts and filling the rest with
    // zeros.
    if (counts.size() <= static_cast<size_t>(difficulty)) counts.resize(7, 0);
    counts[static_cast<size_t>(difficulty)] += 1;
    // The level is taken before the experience is added, so a win that crosses a border is paid at
    // the old level. With the standard tables, 12400 experience is level 1; difficulty 3 adds 400,
    // and the resulting 12800 is level 2.
    int level = ExpToLevel::GetLevel(PlayerInfo::PlayerExp());
    PlayerInfo::PlayerExp(PlayerInfo::PlayerExp() + ExpToLevel::DifficultyToExp(difficulty, level));
    if (difficulty == 3) {
        PlayerInfo::ExpertLevelsCompleted(PlayerInfo::ExpertLevelsCompleted() + 1);
    } else if (difficulty == 2) {
        PlayerInfo::HardLevelsCompleted(PlayerInfo::HardLevelsCompleted() + 1);
    }
    SavePlayerStats();
}

// A run that equals the best is not a record, so neither the cache nor the backend is touched.
void BackendController::OnManyLivesComplete(int levels) {
    if (PlayerInfo::ManyLivesBest() >= levels) return;
    engine::log::Info("submit record ({} < {})", PlayerInfo::ManyLivesBest(), levels);
    PlayerInfo::ManyLivesBest(levels);
    SavePlayerStats();
}

void BackendController::OnJumpBest() {
    PlayerInfo::Data().top1JumpOnMap += 1;
}

void BackendController::OnTimeBest() {
    PlayerInfo::Data().top1TimeOnMap += 1;
}

void BackendController::OnFail(int failCount) {
    if (!LevelBuilder::onlineLevel) return;
    PlayerInfo::Fails(PlayerInfo::Fails() + failCount);
    SavePlayerStats();
}

void BackendController::OnLevelCreate() {
    PlayerInfo::TotalMapsCreated(PlayerInfo::TotalMapsCreated() + 1);
    Instance().SaveLevelHistory();
}

void BackendController::UpdateCreatorLikes() {
    if (!Full() || !creatorLikesQuery) return;
    services::Owner owner = Instance().Owner();
    creatorLikesQuery(PlayerInfo::DisplayName(), [owner](int likes) {
        // The owner expires when ResetCache() replaces the lifetime, so likes asked for under one
        // account are never stored for the next.
        if (owner.expired()) return;
        PlayerInfo::ConstructorLikes(likes);
        SavePlayerStats();
    });
}

// Likes ------------------------------------------------------------------------------------------

bool BackendController::Liker::IsLikedMap(const std::string& id) {
    return Contains(PlayerInfo::Data().LikedMapsIDs, id);
}

bool BackendController::Liker::IsDislikedMap(const std::string& id) {
    return Contains(PlayerInfo::Data().DisLikedMapsIDs, id);
}

namespace {
// Keeps an id out of both lists at once by taking it from the other as it is added. Liking a
// disliked level adds it to the likes, removes the dislike, sets removedOther and saves once. An
// id already marked returns false with no save, and removedOther is false then too.
bool Mark(IdList& into, IdList& other, const std::string& id, bool& removedOther) {
    removedOther = false;
    if (Contains(into, id)) return false;
    into.push_back(id);
    removedOther = Remove(other, id);
    BackendController::Instance().SaveLevelHistory();
    return true;
}
// Saves only if the id was really in the list; otherwise returns false.
bool Unmark(IdList& list, const std::string& id) {
    if (!Remove(list, id)) return false;
    BackendController::Instance().SaveLevelHistory();
    return true;
}
}  // namespace

bool BackendController::Liker::TryLikeMap(const std::string& id, bool& removeDislike) {
    return Mark(PlayerInfo::Data().LikedMapsIDs, PlayerInfo::Data().DisLikedMapsIDs, id, removeDislike);
}

bool BackendController::Liker::TryDislikeMap(const std::string& id, bool& removeLike) {
    return Mark(PlayerInfo::Data().DisLikedMapsIDs, PlayerInfo::Data().LikedMapsIDs, id, removeLike);
}

bool BackendController::Liker::TryUnLikeMap(const std::string& id) {
    return Unmark(PlayerInfo::Data().LikedMapsIDs, id);
}

bool BackendController::Liker::TryUnDislikeMap(const std::string& id) {
    return Unmark(PlayerInfo::Data().DisLikedMapsIDs, id);
}

}  // namespace game
