#pragma once
// The game's one client for the player's progress on the backend. It keeps the process-wide cache
// (PlayerInfo), loads it after every successful login and sends changes back for a full account.
//
// Nothing is saved over data that has not loaded: a save asked for before its half of the cache
// (statistics or user data) has arrived waits, a failed load is tried again, and what changed in
// the meantime is kept on top of what loads. A statistic whose save failed stays marked for the
// next save. A different account, or forgetting the account, starts the cache afresh.
#include <functional>
#include <future>
#include <string>

#include "engine/scene/event.hpp"
#include "engine/scene/routine.hpp"
#include "game/accounts/player_data.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

class BackendController {
  public:
    static BackendController& Instance();

    engine::Event<bool> OnUpdatePlayerData;
    std::string BackendID;
    /// The login has reported the backend id (set before the player data are asked for).
    bool loaded = false;

    /// The cache, with a property per statistic; setters mark the statistic changed.
    struct PlayerInfo {
        static PlayerData& Data();
        static int PlayerExp() { return Data().Stat("playerExpKey"); }
        static void PlayerExp(int v) { Data().SetStat("playerExpKey", v); }
        static int ManyLivesBest() { return Data().Stat("30LivesBestKey"); }
        static void ManyLivesBest(int v) { Data().SetStat("30LivesBestKey", v); }
        static int HardLevelsCompleted() { return Data().Stat("HardLevelsKey"); }
        static void HardLevelsCompleted(int v) { Data().SetStat("HardLevelsKey", v); }
        static int ExpertLevelsCompleted() { return Data().Stat("ExpertLevelsKey"); }
        static void ExpertLevelsCompleted(int v) { Data().SetStat("ExpertLevelsKey", v); }
        static void ConstructorLikes(int v) { Data().SetStat("ConstructorLikes", v); }
        static int Wins() { return Data().Stat("WinsKey"); }
        static void Wins(int v) { Data().SetStat("WinsKey", v); }
        static int Fails() { return Data().Stat("FailsKey"); }
        static void Fails(int v) { Data().SetStat("FailsKey", v); }
        static int Money() { return Data().Stat("money"); }
        static void Money(int v) { Data().SetStat("money", v); }
        static int TotalMapsCreated() { return Data().Stat("TotalCreatedMapsKey"); }
        static void TotalMapsCreated(int v) { Data().SetStat("TotalCreatedMapsKey", v); }
        static const std::string& DisplayName() { return Data().DisplayName; }
    };

    /// Like and dislike marks of online levels, kept in the user data.
    struct Liker {
        static bool IsLikedMap(const std::string& id);
        static bool IsDislikedMap(const std::string& id);
        static bool TryLikeMap(const std::string& id, bool& removeDislike);
        static bool TryDislikeMap(const std::string& id, bool& removeLike);
        static bool TryUnLikeMap(const std::string& id);
        static bool TryUnDislikeMap(const std::string& id);
    };

    static void SetUserID(const services::LoginResult& result);
    void LoadPlayerInfo();
    static void SavePlayerStats();
    void SaveLevelHistory();

    static void SaveMapToHistory(const std::string& id, bool forceSave);
    static void SaveMapToWinHistory(const std::string& id);
    static void SaveMapToCreateHistory(const std::string& id);
    static void OnLevelComplete(int difficulty);
    static void OnManyLivesComplete(int levels);
    static void OnJumpBest();
    static void OnTimeBest();
    static void OnFail(int failCount);
    static void OnLevelCreate();

    /// Asks for the likes of all levels the creator uploaded; set by the cloud level service.
    using CreatorLikesQuery = std::function<void(const std::string& creator, std::function<void(int likes)>)>;
    static inline CreatorLikesQuery creatorLikesQuery;
    static void UpdateCreatorLikes();

    void OnError(const services::Error& error) const;
    /// The account was deleted or given up: the backend login, full flag, cache and stored credentials all
    /// go.
    void ForgetAccount();

    [[nodiscard]] bool StatsLoaded() const { return statsLoaded_; }
    [[nodiscard]] bool UserDataLoaded() const { return userDataLoaded_; }
    /// Publishes parses that have finished; the Login::States manager calls it every frame.
    void Poll();
    /// Back to the state of a new launch (tests).
    void ResetForTests();

  private:
    BackendController() = default;
    static engine::Routine LoadRoutine(int generation);
    void ResetCache();
    void RequestProfile(int generation);
    void RequestStats(int generation);
    void RequestUserData(int generation);
    void RetryLater(int generation, void (BackendController::*request)(int));
    [[nodiscard]] services::Owner Owner() const { return life_; }

    services::Lifetime life_ = services::MakeLifetime();
    int generation_ = 0;
    float retryDelay_ = 2.0f;
    bool statsLoaded_ = false, userDataLoaded_ = false;
    bool statsSavePending_ = false, userSavePending_ = false;
    std::future<LoadedStats> statsParse_;
    std::future<LoadedUserData> userParse_;
    int statsParseGeneration_ = -1, userParseGeneration_ = -1;
};

}  // namespace game
