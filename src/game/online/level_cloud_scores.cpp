// Play counters, records and votes: each finished play and vote changes the level's catalogue entry
// and its Scores document, counters always by one inside a transaction.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/log.hpp"
#include "game/online/catalogue_transaction.hpp"
#include "game/online/level_cloud.hpp"

namespace game {

namespace {

constexpr int64_t kNoJumpRecord = 99999;

bool IsCounter(const std::string& key) {
    return key == "a" || key == "b" || key == "c";
}

bool IsScoresCounter(const std::string& key) {
    return key == "TriesKey" || key == "SucessfulTriesKey" || key == "FailTriesKey";
}

// The catalogue copies a vote count from the Scores document as it stands when the catalogue
// transaction runs, so the last copy made holds every vote counted before it.
void CopyVoteToCatalogue(const std::string& id, const std::string& field, const std::string& key) {
    const CatalogueValue stamp = CatalogueValue::Text(CatalogueDateNow());
    RunCatalogueTransaction(
        "the vote on " + id, [id, field, key, stamp](CloudLists& lists, services::Transaction& tx) {
            CatalogueEntry* entry = lists.onlineMapsNamesWithParams.Find(id);
            if (!entry) throw std::runtime_error("no catalogue entry " + id);
            std::optional<std::string> doc = tx.Get(LevelCloud::ScoresCollection, id);
            const CatalogueEntry scores = doc ? LevelCloud::ParseFlatDocument(*doc) : CatalogueEntry();
            const CatalogueValue* votes = scores.Find(field);
            entry->Set(key, CatalogueValue::Int(votes ? std::max<int64_t>(0, votes->AsInt()) : 0));
            entry->Set("k", stamp);
            lists.scoreCache[id] = *entry;
        });
}

// A vote's read and write are one transaction, so votes cast at once on two phones both count;
// the catalogue copies the new value only once the Scores document holds it. A level without a
// Scores document takes no vote.
int Vote(const std::string& id, bool add, const char* field, const char* entryKey, const char* label,
         const char* uploaded) {
    engine::log::Info("{} {}", label, add ? 1 : -1);
    services::DocumentStore* store = LevelCloud::db();
    if (!store) return 0;
    std::string f = field, k = entryKey, u = uploaded;
    auto body = [id, f, add](services::Transaction& tx) -> std::string {
        // Every uploaded level has its Scores document; without one the level is gone, and a vote
        // must not make one up (the maintenance rebuild would list the level again).
        std::optional<std::string> doc = tx.Get(LevelCloud::ScoresCollection, id);
        if (!doc) throw std::runtime_error("no scores document " + id);
        CatalogueEntry stored = LevelCloud::ParseFlatDocument(*doc);
        CatalogueEntry result;
        int64_t value = LevelCloud::Scores::TryChangeValue(add ? 1 : -1, f, stored, result, 0);
        tx.Set(LevelCloud::ScoresCollection, id, result.Write(), true);
        return std::to_string(value);
    };
    store->RunTransaction(body, {LevelCloud::Owner(),
                                 [id, f, k, u](const std::string&) {
                                     engine::log::Info("Map {} {} Uploaded", id, u);
                                     CopyVoteToCatalogue(id, f, k);
                                 },
                                 [id](const services::Error& error) {
                                     engine::log::Warning("vote on {} not counted: {}", id, error.Report());
                                 }});
    return 0;
}

// Records: fewer jumps and a shorter time are better. 99999 jumps and a time of 0 mean none, as
// does a missing or null value.
bool NoRecord(const CatalogueValue* stored, bool time) {
    if (!stored || stored->IsNull()) return true;
    return time ? stored->AsNumber() <= 0.0 : stored->AsInt() == kNoJumpRecord;
}

bool Beats(const CatalogueValue& offered, const CatalogueValue* stored, bool time) {
    if (NoRecord(stored, time)) return true;
    return time ? offered.AsNumber() < stored->AsNumber() : offered.AsInt() < stored->AsInt();
}

// The record keys of one document kind: which key holds jumps, which the time and its owner.
struct RecordKeys {
    const char *jumps, *groundJumps, *time, *owner;
};
constexpr RecordKeys kCatalogueRecords{"d", "e", "f", "g"};
constexpr RecordKeys kScoresRecords{"JumpBestKey", "JumpLandBestKey", "TimeBestKey", "TimeBestScore_Owner"};

// Applies one change of a record to `target`, comparing with what `stored` holds now. The owner
// moves only together with a time that was taken. Returns false when the key is no record key.
bool ApplyRecord(const RecordKeys& keys, const std::string& key, const CatalogueValue& value,
                 const CatalogueEntry& stored, CatalogueEntry& target, bool& timeTaken) {
    if (key == keys.jumps || key == keys.groundJumps) {
        if (Beats(value, stored.Find(key), false)) target.Set(key, value);
        return true;
    }
    if (key == keys.time) {
        timeTaken = Beats(value, stored.Find(key), true);
        if (timeTaken) target.Set(key, value);
        return true;
    }
    if (key == keys.owner) {
        if (timeTaken) target.Set(key, value);
        return true;
    }
    return false;
}

// The catalogue entry of one Scores document, by the Scores reading rule: plays are wins plus
// losses, and a missing jump record is 99999.
CatalogueEntry EntryFromScores(const CatalogueEntry& scores, const std::string& now) {
    const Level read = LevelCloud::ReadDocumentToMap(Level(), scores);
    const Results& r = read.results;
    const CatalogueValue* creator = scores.Find("Creator");
    const CatalogueValue* time = scores.Find("TimeBestKey");
    const CatalogueValue* owner = scores.Find("TimeBestScore_Owner");
    CatalogueEntry e;
    e.values = {{"j", CatalogueValue::Text(creator ? creator->AsText() : std::string())},
                {"c", CatalogueValue::Int(r.fails)},
                {"d", CatalogueValue::Int(r.JumpBestScore)},
                {"e", CatalogueValue::Int(r.JumpLandBestScore)},
                {"b", CatalogueValue::Int(r.wins)},
                // The stored number itself: the level's single-precision time would write 12.3 as
                // 12.300000190734863.
                {"f", CatalogueValue::Number(time ? time->AsNumber() : 0.0)},
                {"g", owner ? CatalogueValue::Text(owner->AsText()) : CatalogueValue::Null()},
                {"a", CatalogueValue::Int(int64_t{r.wins} + r.fails)},
                {"h", CatalogueValue::Int(read.rating.likes)},
                {"i", CatalogueValue::Int(read.rating.dislikes)},
                {"k", CatalogueValue::Text(now)},
                {"l", CatalogueValue::Text(now)}};
    return e;
}

}  // namespace

void LevelCloud::Scores::AddTriesChanges(const AddTriesResult& tries, ChangeMap& catalogue,
                                         ChangeMap& scores) {
    auto add = [&](const std::optional<int>& count, const char* key, const char* field) {
        if (!count) return;
        catalogue.emplace_back(key, CatalogueValue::Int(*count));
        scores.emplace_back(field, CatalogueValue::Int(*count));
    };
    add(tries.TriesNewValue, "a", "TriesKey");
    add(tries.TriesSuccessfulNewValue, "b", "SucessfulTriesKey");
    add(tries.TriesFailNewValue, "c", "FailTriesKey");
}

LevelCloud::Scores::AddTriesResult LevelCloud::Scores::AddTries(const std::string&, bool win) {
    AddTriesResult result;
    result.TriesNewValue = 1;
    if (win) {
        result.TriesSuccessfulNewValue = 1;
    } else {
        result.TriesFailNewValue = 1;
    }
    return result;
}

int64_t LevelCloud::Scores::TryChangeValue(int64_t step, const std::string& field, const CatalogueEntry& doc,
                                           CatalogueEntry& result, int64_t fallback) {
    const CatalogueValue* v = doc.Find(field);
    int64_t stored = v && !v->IsNull() ? v->AsInt() : fallback;
    int64_t value = std::max<int64_t>(0, stored + step);
    result.Set(field, CatalogueValue::Int(value));
    return value;
}

void LevelCloud::Scores::GetLikesIncrement(const CatalogueEntry& doc, Rating& rating) {
    const CatalogueValue* likes = doc.Find("LikeKey");
    const CatalogueValue* dislikes = doc.Find("DisLikeKey");
    rating.likes += likes ? static_cast<int32_t>(likes->AsInt()) : 0;
    rating.dislikes += dislikes ? static_cast<int32_t>(dislikes->AsInt()) : 0;
}

int LevelCloud::Scores::Like(const std::string& id, bool add) {
    return Vote(id, add, "LikeKey", "h", "Like", "likes");
}

int LevelCloud::Scores::DisLike(const std::string& id, bool add) {
    return Vote(id, add, "DisLikeKey", "i", "DisLike", "Dislikes");
}

void LevelCloud::UpdateCommonLevelsInfoCollection(const std::string& id, ChangeMap changes) {
    changes.emplace_back("k", CatalogueValue::Text(CatalogueDateNow()));
    RunCatalogueTransaction("the play of " + id, [id, changes](CloudLists& lists) {
        CatalogueEntry* entry = lists.onlineMapsNamesWithParams.Find(id);
        bool timeTaken = false;
        for (const auto& [key, value] : changes) {
            if (IsCounter(key)) {
                const CatalogueValue* stored = entry ? entry->Find(key) : nullptr;
                if (!stored || stored->kind != CatalogueValue::Kind::integer) {
                    engine::log::Error("the counter {} of {} is not a whole number", key, id);
                    continue;
                }
                entry->Set(key, CatalogueValue::Int(stored->i + 1));
                continue;
            }
            if (!entry) throw std::runtime_error("no catalogue entry " + id);
            if (!ApplyRecord(kCatalogueRecords, key, value, *entry, *entry, timeTaken))
                entry->Set(key, value);
        }
        if (entry) lists.scoreCache[id] = *entry;
    });
}

void LevelCloud::UpdateSingleLevelInfoDocument(const std::string& id, const ChangeMap& changes) {
    services::DocumentStore* store = db();
    if (!store) return;
    auto body = [id, changes](services::Transaction& tx) -> std::string {
        std::optional<std::string> doc = tx.Get(ScoresCollection, id);
        if (!doc) throw std::runtime_error("no scores document " + id);
        CatalogueEntry stored = ParseFlatDocument(*doc);
        CatalogueEntry update;
        bool timeTaken = false;
        for (const auto& [key, value] : changes) {
            if (IsScoresCounter(key)) {
                Scores::TryAddValue(key, stored, update, 0);
            } else if (!ApplyRecord(kScoresRecords, key, value, stored, update, timeTaken)) {
                update.Set(key, value);
            }
        }
        if (update.values.empty()) return {};
        tx.Set(ScoresCollection, id, update.Write(), true);
        return {};
    };
    store->RunTransaction(body, {Owner(), [](const std::string&) {},
                                 [id](const services::Error& error) {
                                     engine::log::Error("scores of {} not written: {}", id, error.Report());
                                 }});
}

void LevelCloud::BuildCommonLevelsInfoDocumentBasedOnScoresDocuments() {
    services::DocumentStore* store = db();
    if (!store) return;
    const std::string now = CatalogueDateNow();
    store->List(ScoresCollection,
                {Owner(),
                 [now](const std::vector<services::Document>& documents) {
                     services::DocumentStore* writer = db();
                     if (!writer) return;
                     // The entries are built in a transaction's body, on the store's worker: a large world
                     // costs the main thread nothing. The body reads nothing, so it never has to run again.
                     auto body = [documents, now](services::Transaction& tx) -> std::string {
                         Catalogue rebuilt;
                         for (const services::Document& d : documents) {
                             // Only a level's scores belong in the catalogue.
                             if (d.id.rfind(OnlineMapNameTag, 0) != 0) continue;
                             rebuilt.Put(d.id, EntryFromScores(ParseFlatDocument(d.json), now));
                         }
                         tx.Set(MapCollection, MapListWithParamsDocument,
                                nlohmann::json{{"data", rebuilt.Write()}}.dump(), false);
                         return std::string();
                     };
                     writer->RunTransaction(
                         body, {Owner(), [](const std::string&) { engine::log::Info("Map list Uploaded"); },
                                [](const services::Error& error) {
                                    engine::log::Error("the catalogue was not rebuilt: {}", error.Report());
                                }});
                 },
                 [](const services::Error& error) {
                     engine::log::Error("the Scores documents were not listed; the catalogue stays: {}",
                                        error.Report());
                 }});
}

void LevelCloud::Creator::GetCreatedMapsRates(
    const std::string& creator, const std::function<void(std::vector<Results>, Rating)>& callback) {
    services::DocumentStore* store = db();
    if (!store) return;
    store->Query(ScoresCollection, "Creator", nlohmann::json(creator).dump(),
                 {Owner(),
                  [callback](const std::vector<services::Document>& docs) {
                      std::vector<Results> results;
                      Rating rating;
                      for (const auto& d : docs) {
                          CatalogueEntry doc = ParseFlatDocument(d.json);
                          Scores::GetLikesIncrement(doc, rating);
                          Level level = ReadDocumentToMap(Level(), doc);
                          Results r;
                          r.plays = level.results.plays;
                          r.wins = level.results.wins;
                          r.fails = level.results.fails;
                          results.push_back(r);
                      }
                      callback(std::move(results), rating);
                  },
                  [creator](const services::Error& error) {
                      engine::log::Warning("levels of {} not counted: {}", creator, error.Report());
                  }});
}

}  // namespace game
