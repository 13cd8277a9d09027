// Level and score downloads, with the "WebLevels" cache.
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/scene/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/foundation/level_document.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/online/level_cloud.hpp"

namespace game {

namespace {

// onError may be empty, and calling an empty std::function throws std::bad_function_call.
void Fail(const std::function<void()>& onError) {
    if (onError) onError();
}

// Fills the level from what is held and answers at once; false when nothing is held.
bool AnswerFromHeld(const std::string& id, Level& level, const LevelCloud::LevelCallback& onLoad) {
    // A Scores document fetched earlier goes before the entry from ScoreCache, and each kind has
    // its own reader. When neither is held, level is left untouched for the request that follows.
    auto snapshot = LevelCloud::Scores::scoreSnapshots.find(id);
    if (snapshot != LevelCloud::Scores::scoreSnapshots.end()) {
        level = LevelCloud::ReadDocumentToMap(level, snapshot->second);
    } else if (const CatalogueEntry* entry = LevelCloud::Scores::ScoreCache(id)) {
        level = LevelCloud::ReadDictionaryToMap(level, *entry);
    } else {
        return false;
    }
    onLoad(level);
    return true;
}

// Fetches the level text, records newest as its cached version, saves it and hands over to
// RefreshMapScoresData, which answers onLoadLevel. A missing store throws, and the catch in
// GetOnlineLevel turns that into onError.
void Download(const std::string& id, const std::string& newest, const LevelCloud::LevelCallback& onLoadLevel,
              bool forceNewScores, const std::function<void()>& onError, const services::Owner& owner) {
    services::DocumentStore* store = LevelCloud::db();
    if (!store) throw std::runtime_error("no document store");
    engine::log::Info("{}", id);
    store->Get(LevelCloud::MapCollection, id,
               {owner,
                [=](const std::optional<std::string>& doc) {
                    Level level;
                    try {
                        // Parsing runs without exceptions: broken text gives a discarded value and
                        // a missing document gives null. Neither is an object, so both end in the
                        // same failure as a document without MapKey.
                        auto parsed = doc ? nlohmann::json::parse(*doc, nullptr, false) : nlohmann::json();
                        auto it = parsed.is_object() ? parsed.find(LevelCloud::MapKey) : parsed.end();
                        if (!parsed.is_object() || it == parsed.end() || !it->is_string()) {
                            engine::log::Info("no map {}", id);
                            return Fail(onError);
                        }
                        level = level_document::Read(it->get<std::string>());
                    } catch (const std::exception& e) {
                        engine::log::Error("map {} does not read: {}", id, e.what());
                        return Fail(onError);
                    }
                    engine::log::Info("load map {}", id);
                    LevelCloud::onlineMapLevelsUpdatedDateCached[id] = newest;
                    engine::Preferences::Shared().SetString(LevelCloud::ONLINE_LEVEL_CACHE_KEY_PREFIX + id,
                                                            newest);
                    // A failed save is logged and goes no further, so the player still gets the
                    // level that is already in memory.
                    try {
                        SaveManager::SaveOnlineLevel(id, level);
                    } catch (const std::exception& e) {
                        engine::log::Warning("map {} not cached: {}", id, e.what());
                    }
                    LevelCloud::RefreshMapScoresData(id, level, onLoadLevel, forceNewScores, onError, owner);
                },
                [=](const services::Error& error) {
                    engine::log::Warning("map {} not loaded: {}", id, error.Report());
                    Fail(onError);
                }});
}

}  // namespace

// Compares the version the catalogue lists with the one cached on this device. If the list says D2
// and the device holds D1, Download fetches the text and records D2, so the next call can use the
// saved file.
void LevelCloud::GetOnlineLevel(const std::string& id, const LevelCallback& onLoadLevel, bool forceNewScores,
                                const std::function<void()>& onError, const services::Owner& owner) {
    try {
        const auto& dates = Lists().onlineMapLevelsUpdatedDate;
        auto newestIt = dates.find(id);
        std::string newest = newestIt == dates.end() ? std::string() : newestIt->second;

        std::string cached;
        auto cachedIt = onlineMapLevelsUpdatedDateCached.find(id);
        // The map in memory is asked first, and the stored preference only when the map has
        // nothing usable.
        if (cachedIt != onlineMapLevelsUpdatedDateCached.end() && !cachedIt->second.empty()) {
            cached = cachedIt->second;
        } else {
            cached = engine::Preferences::Shared().GetString(ONLINE_LEVEL_CACHE_KEY_PREFIX + id, "");
        }

        if (newest == cached) {
            std::optional<Level> level;
            // This has its own try so that an unreadable file leaves level empty and falls through
            // to Download. The outer catch would give up and report an error instead.
            try {
                level = SaveManager::LoadOnlineLevel(id);
            } catch (const std::exception& e) {
                engine::log::Warning("cached map {} does not read, loading it again: {}", id, e.what());
            }
            if (level) {
                engine::log::Info("load map from cache {}", id);
                // Copies a version read from the preferences into the map for later calls;
                // try_emplace leaves an existing entry as it is.
                onlineMapLevelsUpdatedDateCached.try_emplace(id, cached);
                RefreshMapScoresData(id, *level, onLoadLevel, forceNewScores, onError, owner);
                return;
            }
        }
        Download(id, newest, onLoadLevel, forceNewScores, onError, owner);
    } catch (const std::exception& e) {
        engine::log::Error("map {} not loaded: {}", id, e.what());
        Fail(onError);
    }
}

// level is a copy of its own: AnswerFromHeld fills it in place, and the reply keeps another copy
// until the scores arrive.
void LevelCloud::RefreshMapScoresData(const std::string& id, Level level, const LevelCallback& onLoad,
                                      bool forceNewScores, const std::function<void()>& onError,
                                      services::Owner owner) {
    // With held scores onLoad runs before this function returns, so a caller must have its state
    // ready before it asks.
    if (!forceNewScores && AnswerFromHeld(id, level, onLoad)) return;
    services::DocumentStore* store = db();
    if (!store) throw std::runtime_error("no document store");
    store->Get(ScoresCollection, id,
               {std::move(owner),
                [=](const std::optional<std::string>& doc) {
                    engine::log::Info("load scores {}", id);
                    // A level without a Scores document still loads, with an empty entry in place
                    // of its scores.
                    CatalogueEntry scores = doc ? ParseFlatDocument(*doc) : CatalogueEntry();
                    // The snapshot is held even when it is empty, and later calls without
                    // forceNewScores answer from it instead of asking the store.
                    Scores::scoreSnapshots[id] = scores;
                    onLoad(ReadDocumentToMap(level, scores));
                },
                [=](const services::Error& error) {
                    engine::log::Warning("scores of {} not loaded: {}", id, error.Report());
                    Fail(onError);
                }});
}

// Looks in the same order as AnswerFromHeld but never asks the store.
Level LevelCloud::ReadCachedDifficulty(const std::string& id, const Level& level) {
    auto snapshot = Scores::scoreSnapshots.find(id);
    if (snapshot != Scores::scoreSnapshots.end()) return ReadDocumentToMap(level, snapshot->second);
    if (const CatalogueEntry* entry = Scores::ScoreCache(id)) return ReadDictionaryToMap(level, *entry);
    // With nothing held the result is a default Level, not the level passed in.
    return Level();
}

}  // namespace game
