#pragma once
// The game's client of the cloud documents that hold the shared levels. One manager, kept across
// scenes. At start it reads the catalogue ("maps"/"listWithParams", field "data") and the story and
// challenge lists ("Challenges"/"Challenges"); a read that fails is tried again a little later.
//
// The catalogue is re-read at the start-up read and inside every catalogue transaction (uploads,
// finished plays, votes); each read rebuilds the difficulty and top lists and raises OnLevelsLoad
// on the main thread. Transactions run on the document store's worker: there a fresh CloudLists is
// built and published whole; the main thread adopts the newest one when it drains
// DelayedExecutionQueue each frame, so what Lists() returns stays as it is for the rest of the frame.
//
// Online levels are fetched only through GetOnlineLevel: the text from the "WebLevels" cache while
// its recorded version equals the catalogue's upload date, else from the cloud; results and rating
// always from the level's Scores document or catalogue entry.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/event.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/singleton.hpp"
#include "game/online/catalogue.hpp"
#include "game/online/cloud_lists.hpp"
#include "services/common/main_thread_queue.hpp"
#include "services/documents/document_store.hpp"

namespace game {

class LevelCloud : public Singleton<LevelCloud> {
  public:
    static constexpr const char* MapCollection = "maps";
    static constexpr const char* MapListDocument = "list";
    static constexpr const char* MapKey = "Map";
    static constexpr const char* MapListWithParamsDocument = "listWithParams";
    static constexpr const char* OnlineMapNameTag = "online_map";
    static constexpr const char* ONLINE_LEVEL_CACHE_KEY_PREFIX = "online_map_cached_";
    static constexpr const char* ScoresCollection = "Scores";
    static constexpr const char* ChallengesCollection = "Challenges";
    /// Seconds before a failed start-up read is tried again.
    static constexpr float startupRetryDelay = 2.0f;

    /// The document store: the one set by SetStore, else the accounts' connected world.
    static services::DocumentStore* db();
    static void SetStore(services::DocumentStore* store);

    /// Actions for the main thread, queued and drained under delayedMutex.
    static inline std::mutex delayedMutex;
    static inline std::deque<std::function<void()>> DelayedExecutionQueue;
    static void Enqueue(std::function<void()> action);
    /// Adopts the newest lists, then runs the queued actions; an action that throws ends this drain.
    static void DrainDelayedExecutionQueue();
    /// Makes the newest lists the main thread's view now (after a parse or edit on the main thread).
    static void AdoptLatest();
    static inline engine::Event<> OnLevelsLoad;
    /// The last start-up read of the catalogue failed (it is being tried again).
    static inline bool catalogueReadFailed = false;
    /// The catalogue has been read in this launch; uploads wait for it, since they decide from
    /// it whether a level is new.
    static inline bool catalogueRead = false;

    /// The main thread's view of the last catalogue read.
    static const CloudLists& Lists();
    static const std::vector<std::string>& easyMapNames() { return Lists().easyMapNames; }
    static const std::vector<std::string>& mediumMapNames() { return Lists().mediumMapNames; }
    static const std::vector<std::string>& hardMapNames() { return Lists().hardMapNames; }
    static const std::vector<std::string>& expertMapNames() { return Lists().expertMapNames; }
    static const std::vector<std::string>& mostLikedMapNames() { return Lists().mostLikedMapNames; }
    static const std::vector<std::string>& mostPlayedMapNames() { return Lists().mostPlayedMapNames; }
    static const std::vector<std::string>& onlineMapNames() { return Lists().onlineMapNames; }
    static inline std::vector<std::string> challengeMapNames, storyLevelNames, storyLevelTexts;
    /// The story and challenge lists have been read in this launch / their last read failed (it is
    /// being tried again).
    static inline bool challengesRead = false, challengesReadFailed = false;
    /// Online id to the version of the cached copy, as far as known in this launch.
    static inline std::unordered_map<std::string, std::string> onlineMapLevelsUpdatedDateCached;

    static std::vector<std::string> GetLevelNameArray() { return Lists().onlineMapNames; }
    static std::vector<std::string> GetMostPlayedLevelNameArray() { return Lists().mostPlayedMapNames; }
    static std::vector<std::string> GetMostLikedLevelNameArray() { return Lists().mostLikedMapNames; }
    static std::vector<std::string> GetChallengeLevelNameArray() { return challengeMapNames; }

    /// Play counters, records and votes of one level.
    struct Scores {
        struct AddTriesResult {
            std::optional<int> TriesNewValue, TriesSuccessfulNewValue, TriesFailNewValue;
        };
        /// The last Scores document read in this launch, per online id (flat fields).
        static inline std::unordered_map<std::string, CatalogueEntry> scoreSnapshots;
        /// The catalogue entry of the last parse, or null.
        static const CatalogueEntry* ScoreCache(const std::string& id);

        static AddTriesResult AddTries(const std::string& id, bool win);
        /// The counters AddTries moved, as changes of the catalogue entry and of the Scores document.
        static void AddTriesChanges(const AddTriesResult& tries, ChangeMap& catalogue, ChangeMap& scores);
        static void AddJumpHighscore() {}
        static void AddJumpLandHighscore() {}
        static void AddTimeHighscore() {}
        /// One vote more (add) or one taken back, never below 0; then copied into the catalogue.
        static int Like(const std::string& id, bool add);
        static int DisLike(const std::string& id, bool add);
        static int64_t TryChangeValue(int64_t step, const std::string& field, const CatalogueEntry& doc,
                                      CatalogueEntry& result, int64_t fallback);
        static int64_t TryAddValue(const std::string& field, const CatalogueEntry& doc,
                                   CatalogueEntry& result, int64_t fallback) {
            return TryChangeValue(1, field, doc, result, fallback);
        }
        static void GetLikesIncrement(const CatalogueEntry& doc, Rating& rating);
    };

    struct Creator {
        /// The plays, wins and losses of each level the creator uploaded, and their summed votes.
        static void GetCreatedMapsRates(const std::string& creator,
                                        const std::function<void(std::vector<Results>, Rating)>& callback);
    };

    // Start-up and the catalogue.
    void Start() override;
    void OnFrame() override;
    void Init();
    void LoadLevelsNamesListHandler();
    void GetChallengeLevels();
    /// Parses a catalogue text and rebuilds the lists; false when the text is not a catalogue.
    static bool UpdateLevelsNamesListFromJsonString(const std::string& text);
    /// Takes the scene's difficulty bands for the next rebuilds (main thread).
    static void CaptureBands();

    static Level ReadDocumentToMap(Level level, const CatalogueEntry& scores);
    static Level ReadDictionaryToMap(Level level, const CatalogueEntry& entry);
    /// A Scores document's JSON as flat fields; an absent document reads as no fields.
    static CatalogueEntry ParseFlatDocument(const std::string& json);

    // Downloads.
    using LevelCallback = std::function<void(const Level&)>;
    static void GetOnlineLevel(const std::string& id, const LevelCallback& onLoadLevel, bool forceNewScores,
                               const std::function<void()>& onError = nullptr,
                               const services::Owner& owner = Owner());
    static void RefreshMapScoresData(const std::string& id, Level level, const LevelCallback& onLoad,
                                     bool forceNewScores, const std::function<void()>& onError = nullptr,
                                     services::Owner owner = Owner());
    static Level ReadCachedDifficulty(const std::string& id, const Level& level);

    /// Requests to play a level: only the newest one is played. A player who picks another level,
    /// or starts the story, while a level is still loading plays what was asked for last.
    static uint64_t BeginPlayRequest() { return ++playRequest_; }
    static bool IsNewestPlayRequest(uint64_t request) { return request == playRequest_; }

    // Publishing and deleting.
    static void ShareOnline(std::function<void(bool)> onShare);
    /// Why the last upload was refused or failed, in the player's words.
    static inline std::string lastShareError;
    static void SetOnlineLevel(Level level, std::function<void(bool)> onShare);
    static CatalogueEntry GetParamsForNewLevel(const std::string& creatorName);
    static void Del(const std::string& id);

    // Counters, records and votes of finished plays.
    static void UpdateCommonLevelsInfoCollection(const std::string& id, ChangeMap changes);
    static void UpdateSingleLevelInfoDocument(const std::string& id, const ChangeMap& changes);
    /// Maintenance: writes the whole catalogue anew from every level's Scores document, without
    /// reading it. Every entry gets a new upload date, so every client fetches every level again.
    /// The world lets a player re-date only the entries of levels that player uploaded, so the
    /// rebuild goes through only for an account that owns every level in the catalogue.
    void BuildCommonLevelsInfoDocumentBasedOnScoresDocuments();

    /// Back to the state of a new launch (tests).
    static void ResetForTests();
    /// Runs `edit` on a copy of the newest lists and publishes it (under the rebuild lock).
    static void EditLists(const std::function<void(CloudLists&)>& edit);
    /// Parses `text` into the newest lists, queues OnLevelsLoad and runs `edit` before publishing.
    static void ParseAndPublish(const std::string& text, const std::function<void(CloudLists&)>& edit);
    static services::Owner Owner();

  protected:
    /// Keeps the manager across scenes and hands the creator totals to the accounts' screens.
    void Initialize() override;

  private:
    static inline uint64_t playRequest_ = 0;
    static inline std::vector<std::function<void()>> waitingForCatalogue_;
    float catalogueRetry_ = -1.0f, challengesRetry_ = -1.0f;
    bool catalogueLoaded_ = false, challengesLoaded_ = false;
};

}  // namespace game
