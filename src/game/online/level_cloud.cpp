/*
 * Reads the catalogue and the story and challenge lists from the document store, and passes the
 * catalogue's lists between threads. A rebuild or edit prepares a new CloudLists under
 * rebuildMutex and Publish swaps it into `latest`; the main thread goes on reading `adopted` until
 * AdoptLatest moves it forward. Init starts both reads, their error handlers set retry timers, and
 * OnFrame counts these down after draining the action queue and releasing waiting uploads. The
 * functions at the end turn stored fields into the results and rating of a Level.
 */
#include "game/online/level_cloud.hpp"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/scene/log.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/profile_screen.hpp"

namespace game {

namespace {

// Not owned: whoever calls SetStore keeps the store alive while it is set.
services::DocumentStore* storeOverride = nullptr;
// The default owner of cloud requests. ResetForTests replaces it, so requests begun before a reset
// carry the old owner, not the new one.
services::Lifetime cloudLife = services::MakeLifetime();

// The newest lists (written by whoever parsed last) and the main thread's adopted copy.
std::mutex rebuildMutex;  // one rebuild at a time, so the growing lists lose nothing
// Guards just the `latest` pointer and is held for a copy or a swap. It is taken while
// rebuildMutex is held, so code that needs both must lock rebuildMutex first.
std::mutex latestMutex;
// The pointee is const: published lists are replaced whole and not edited, which lets a reader use
// them without a lock.
std::shared_ptr<const CloudLists> latest = std::make_shared<CloudLists>();
// Read and moved without a lock, so it belongs to the main thread alone.
std::shared_ptr<const CloudLists> adopted = latest;
std::vector<Difficulty> bands = DifficultyColors::StandardBands();  // under rebuildMutex

// Returns a shared pointer by value, so the caller's lists stay alive even if another thread
// publishes new ones meanwhile.
std::shared_ptr<const CloudLists> Latest() {
    std::lock_guard lock(latestMutex);
    return latest;
}

void Publish(std::shared_ptr<const CloudLists> lists) {
    std::lock_guard lock(latestMutex);
    latest = std::move(lists);
}

void RaiseLevelsLoad() {
    LevelCloud::OnLevelsLoad.Raise();
}

}  // namespace

// Gives null when no store is set and the accounts' backend is not a DocumentStore, so callers
// have to test the result.
services::DocumentStore* LevelCloud::db() {
    engine::log::Info("Get db property");
    if (storeOverride) return storeOverride;
    return dynamic_cast<services::DocumentStore*>(AccountServices::Get().backend);
}

void LevelCloud::SetStore(services::DocumentStore* store) {
    storeOverride = store;
}

services::Owner LevelCloud::Owner() {
    return cloudLife;
}

void LevelCloud::Enqueue(std::function<void()> action) {
    std::lock_guard lock(delayedMutex);
    DelayedExecutionQueue.push_back(std::move(action));
}

// May free the lists adopted before. References and pointers obtained through Lists() or
// ScoreCache must not be kept across this call.
void LevelCloud::AdoptLatest() {
    adopted = Latest();
}

void LevelCloud::DrainDelayedExecutionQueue() {
    // Adopting first means that a queued RaiseLevelsLoad finds the lists it announces already
    // visible through Lists().
    AdoptLatest();
    std::lock_guard lock(delayedMutex);
    while (!DelayedExecutionQueue.empty()) {
        std::function<void()> action = std::move(DelayedExecutionQueue.front());
        // Removed before it runs, so an action that throws is not tried again; the actions behind
        // it wait for the next drain.
        DelayedExecutionQueue.pop_front();
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            engine::log::Error("queued action failed: {}", e.what());
            return;
        }
    }
}

const CloudLists& LevelCloud::Lists() {
    return *adopted;
}

// Looks in the score cache first and then in the raw catalogue entries; null means that neither
// knows the id. The pointer leads into the adopted lists and lasts no longer than they do.
const CatalogueEntry* LevelCloud::Scores::ScoreCache(const std::string& id) {
    const CloudLists& lists = Lists();
    auto it = lists.scoreCache.find(id);
    return it != lists.scoreCache.end() ? &it->second : lists.onlineMapsNamesWithParams.Find(id);
}

// The lock spans copy, edit and publish. Without it, two edits could start from the same lists and
// the later publish would drop the earlier change. If `edit` throws, nothing is published. The
// main thread sees the result after the next AdoptLatest.
void LevelCloud::EditLists(const std::function<void(CloudLists&)>& edit) {
    std::lock_guard lock(rebuildMutex);
    auto next = std::make_shared<CloudLists>(*Latest());
    edit(*next);
    Publish(std::move(next));
}

namespace {

// What a parse keeps of the lists before it: the difficulty lists only grow and the upload dates
// outlive their levels. The rest is rebuilt, so copying it would be wasted on every read.
std::shared_ptr<CloudLists> CarriedOver(const CloudLists& before) {
    auto next = std::make_shared<CloudLists>();
    next->easyMapNames = before.easyMapNames;
    next->mediumMapNames = before.mediumMapNames;
    next->hardMapNames = before.hardMapNames;
    next->expertMapNames = before.expertMapNames;
    next->onlineMapLevelsUpdatedDate = before.onlineMapLevelsUpdatedDate;
    return next;
}

}  // namespace

void LevelCloud::ParseAndPublish(const std::string& text, const std::function<void(CloudLists&)>& edit) {
    size_t skipped = 0;
    // Parsed before the lock is taken, so a long text does not hold up other rebuilds. A text that
    // is no catalogue throws here, with the current lists untouched.
    std::optional<Catalogue> catalogue = Catalogue::Parse(text, &skipped);
    if (!catalogue) throw std::runtime_error("the catalogue is not a JSON object");
    if (skipped > 0) engine::log::Warning("skipped {} malformed catalogue entries", skipped);
    {
        std::lock_guard lock(rebuildMutex);
        auto next = CarriedOver(*Latest());
        // Consumes the parsed catalogue, which is why the failure path below has to parse the text
        // again.
        RebuildFromCatalogue(*next, std::move(*catalogue), bands);
        try {
            if (edit) edit(*next);
        } catch (...) {
            // The read stands; only the edit is dropped.
            auto parsedOnly = CarriedOver(*Latest());
            RebuildFromCatalogue(*parsedOnly, *Catalogue::Parse(text), bands);
            Publish(std::move(parsedOnly));
            Enqueue(RaiseLevelsLoad);
            // Passed on so the caller learns that its edit failed, although the lists and the
            // event have gone out.
            throw;
        }
        Publish(std::move(next));
    }
    engine::log::Info("Levels Names with Params loaded.");
    // The event belongs to the main thread: whether it has handlers is asked when it is raised.
    Enqueue(RaiseLevelsLoad);
}

// Copies the bands out of the scene's component, because a rebuild on the store's worker must not
// touch scene objects. With no such component alive, the standard bands are used.
void LevelCloud::CaptureBands() {
    std::vector<Difficulty> current = DifficultyColors::_instance.Alive()
                                          ? DifficultyColors::_instance->difficulties
                                          : DifficultyColors::StandardBands();
    std::lock_guard lock(rebuildMutex);
    bands = std::move(current);
}

// Belongs to the main thread because of CaptureBands. On false, the lists published before remain
// in force.
bool LevelCloud::UpdateLevelsNamesListFromJsonString(const std::string& text) {
    CaptureBands();
    try {
        ParseAndPublish(text, nullptr);
        return true;
    } catch (const std::exception& e) {
        engine::log::Error("catalogue not read: {}", e.what());
        return false;
    }
}

void LevelCloud::ResetForTests() {
    {
        std::lock_guard lock(latestMutex);
        latest = std::make_shared<CloudLists>();
    }
    // Follows the reset of `latest`, so both views start from the same empty lists.
    adopted = latest;
    {
        std::lock_guard lock(delayedMutex);
        DelayedExecutionQueue.clear();
    }
    OnLevelsLoad.Clear();
    catalogueReadFailed = false;
    catalogueRead = false;
    waitingForCatalogue_.clear();
    challengeMapNames.clear();
    challengesRead = challengesReadFailed = false;
    storyLevelNames.clear();
    storyLevelTexts.clear();
    onlineMapLevelsUpdatedDateCached.clear();
    Scores::scoreSnapshots.clear();
    cloudLife = services::MakeLifetime();
    storeOverride = nullptr;
}

// ---- start-up ----

void LevelCloud::Initialize() {
    KeepAcrossScenes();
    // Gives the accounts' screens functions to call for creator totals. This one passes on the
    // likes alone: a rating of 12 likes and 3 dislikes yields done(12).
    BackendController::creatorLikesQuery = [](const std::string& creator,
                                              const std::function<void(int)>& done) {
        Creator::GetCreatedMapsRates(
            creator, [done](const std::vector<Results>&, Rating rating) { done(rating.likes); });
    };
    PlayerInfoScreen::createdMapsQuery = [](const std::string& creator,
                                            const std::function<void(std::vector<Results>, Rating)>& done) {
        Creator::GetCreatedMapsRates(creator, done);
    };
}

void LevelCloud::Start() {
    Init();
}

void LevelCloud::Init() {
    // Without a store neither read starts and no retry timer is set, so OnFrame will not begin one
    // by itself either.
    if (!db()) {
        engine::log::Error("no document store; the online levels are not available");
        return;
    }
    LoadLevelsNamesListHandler();
    GetChallengeLevels();
}

void LevelCloud::OnFrame() {
    DrainDelayedExecutionQueue();
    if (catalogueRead && !waitingForCatalogue_.empty()) {
        std::vector<std::function<void()>> waiting;
        // Swapped out before running, so an upload that has to wait again joins a new list instead
        // of changing the one being walked.
        waiting.swap(waitingForCatalogue_);
        for (auto& upload : waiting) upload();
    }
    float dt = engine::World().GetTime().unscaledDeltaTime;
    // A negative timer is idle. Set to 2.0 with frames of 0.5 s, it goes 1.5, 1.0, 0.5, 0.0 and
    // fires on the fifth frame at -0.5. The handler sets it back to -1, so one failure leads to
    // one new attempt. Unscaled time keeps the retries going while the game's time is slowed or
    // stopped.
    if (catalogueRetry_ >= 0.0f && (catalogueRetry_ -= dt) < 0.0f) LoadLevelsNamesListHandler();
    if (challengesRetry_ >= 0.0f && (challengesRetry_ -= dt) < 0.0f) GetChallengeLevels();
}

void LevelCloud::LoadLevelsNamesListHandler() {
    catalogueRetry_ = -1.0f;
    services::DocumentStore* store = db();
    if (!store) return;
    engine::Handle<LevelCloud> self(this);
    store->Get(MapCollection, MapListWithParamsDocument,
               {Owner(),
                [](const std::optional<std::string>& doc) {
                    // Any answer counts as a read that did not fail, even one with an absent or
                    // malformed document; such an answer sets no retry timer and leaves
                    // catalogueRead as it was.
                    catalogueReadFailed = false;
                    if (!doc) return;
                    auto parsed = nlohmann::json::parse(*doc, nullptr, false);
                    if (!parsed.is_object()) return;
                    auto it = parsed.find("data");
                    if (it == parsed.end() || !it->is_string()) return;
                    // The field holds the catalogue as JSON text inside a string, so it is parsed
                    // a second time. OnFrame releases the waiting uploads once catalogueRead is
                    // true.
                    if (UpdateLevelsNamesListFromJsonString(it->get<std::string>())) catalogueRead = true;
                    // Makes the new lists visible at once instead of at the next frame's drain.
                    AdoptLatest();
                },
                [self](const services::Error& error) {
                    engine::log::Warning("catalogue read failed, trying again: {}", error.Report());
                    catalogueReadFailed = true;
                    // The manager may be gone when the error arrives; the static flag is set
                    // either way, the timer only on a living manager.
                    if (self.Alive()) self->catalogueRetry_ = startupRetryDelay;
                }});
}

void LevelCloud::GetChallengeLevels() {
    challengesRetry_ = -1.0f;
    services::DocumentStore* store = db();
    if (!store) return;
    engine::Handle<LevelCloud> self(this);
    // The collection and its document share one name.
    store->Get(ChallengesCollection, ChallengesCollection,
               {Owner(),
                [](const std::optional<std::string>& doc) {
                    challengesRead = true;  // a world without the document has no such lists
                    challengesReadFailed = false;
                    if (!doc) return;
                    auto parsed = nlohmann::json::parse(*doc, nullptr, false);
                    if (!parsed.is_object()) return;
                    // Each field is a string that itself holds a JSON array. A missing or
                    // malformed field keeps the old list; in a good one, items that are not
                    // strings are passed over, so ["a", 3, "b"] gives "a" and "b".
                    auto replace = [&](const char* field, std::vector<std::string>& list) {
                        auto it = parsed.find(field);
                        if (it == parsed.end() || !it->is_string()) return;
                        auto array = nlohmann::json::parse(it->get<std::string>(), nullptr, false);
                        if (!array.is_array()) return;
                        list.clear();
                        for (const auto& item : array) {
                            if (item.is_string()) list.push_back(item.get<std::string>());
                        }
                    };
                    replace("Challenges", challengeMapNames);
                    replace("Story", storyLevelNames);
                    replace("StoryText", storyLevelTexts);
                },
                [self](const services::Error& error) {
                    challengesReadFailed = true;
                    engine::log::Warning("story and challenge lists not read, trying again: {}",
                                         error.Report());
                    if (self.Alive()) self->challengesRetry_ = startupRetryDelay;
                }});
}

// ---- reading rules ----

CatalogueEntry LevelCloud::ParseFlatDocument(const std::string& json) {
    CatalogueEntry entry;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the result is an entry without fields.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) return entry;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        const auto& v = it.value();
        // Tested before is_number, which is true for integers as well: 7 is kept as Int and 7.5 as
        // Number. Nested objects and arrays match no branch and are left out.
        if (v.is_number_integer()) {
            entry.Set(it.key(), CatalogueValue::Int(v.get<int64_t>()));
        } else if (v.is_number()) {
            entry.Set(it.key(), CatalogueValue::Number(v.get<double>()));
        } else if (v.is_string()) {
            entry.Set(it.key(), CatalogueValue::Text(v.get<std::string>()));
        } else if (v.is_boolean()) {
            entry.Set(it.key(), CatalogueValue::Bool(v.get<bool>()));
        } else if (v.is_null()) {
            entry.Set(it.key(), CatalogueValue::Null());
        }
    }
    return entry;
}

namespace {

// Limits instead of wrapping: 3000000000 becomes 2147483647.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Keeps a missing field apart from one stored as null, since the two readers below give them
// different values for some fields.
int32_t IntOr(const CatalogueEntry& e, const char* key, int32_t absent, int32_t null) {
    const CatalogueValue* v = e.Find(key);
    if (!v) return absent;
    if (v->IsNull()) return null;
    return Clamp32(v->AsInt());
}

}  // namespace

// Reads the long field names of a Scores document, which must match the stored keys letter for
// letter. The level is taken by value, so the caller's copy is unchanged and fields not set here
// pass through.
Level LevelCloud::ReadDocumentToMap(Level level, const CatalogueEntry& s) {
    level.results.plays = IntOr(s, "TriesKey", 0, 0);
    level.results.wins = IntOr(s, "SucessfulTriesKey", 0, 0);
    level.results.fails = IntOr(s, "FailTriesKey", 0, 0);
    level.results.JumpBestScore = IntOr(s, "JumpBestKey", 99999, 99999);
    level.results.JumpLandBestScore = IntOr(s, "JumpLandBestKey", 99999, 99999);
    const CatalogueValue* time = s.Find("TimeBestKey");
    level.results.TimeBestScore = time ? static_cast<float>(time->AsNumber()) : 0.0f;
    const CatalogueValue* owner = s.Find("TimeBestScore_Owner");
    // Without this field, the owner already in `level` is kept.
    if (owner) level.results.TimeBestScore_Owner = owner->AsText();
    level.rating.likes = IntOr(s, "LikeKey", 0, 0);
    level.rating.dislikes = IntOr(s, "DisLikeKey", 0, 0);
    return level;
}

// The counterpart of ReadDocumentToMap for the short keys of a catalogue entry: {"a": 10, "b": 4,
// "c": 6} gives 10 plays, 4 wins and 6 fails, and the missing votes read as 0.
Level LevelCloud::ReadDictionaryToMap(Level level, const CatalogueEntry& e) {
    level.results.plays = IntOr(e, "a", 0, 0);
    level.results.wins = IntOr(e, "b", 0, 0);
    level.results.fails = IntOr(e, "c", 0, 0);
    // Here a null best score reads as 0 and a missing one as 99999, whereas a Scores document
    // gives 99999 for both.
    level.results.JumpBestScore = IntOr(e, "d", 99999, 0);
    level.results.JumpLandBestScore = IntOr(e, "e", 99999, 0);
    const CatalogueValue* time = e.Find("f");
    level.results.TimeBestScore = time ? static_cast<float>(time->AsNumber()) : 0.0f;
    const CatalogueValue* owner = e.Find("g");
    // Unlike the Scores reader, a missing owner clears the name that `level` came with.
    level.results.TimeBestScore_Owner = owner ? owner->AsText() : std::string();
    level.rating.likes = IntOr(e, "h", 0, 0);
    level.rating.dislikes = IntOr(e, "i", 0, 0);
    return level;
}

}  // namespace game
