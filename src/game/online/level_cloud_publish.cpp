// Publishing the player's level, uploading it again, and deleting a level everywhere.
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/scene/log.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/level_document.hpp"
#include "game/online/catalogue_transaction.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/level_deleter.hpp"

namespace game {

namespace {

// A merge write that tells whether it succeeded.
void Written(services::DocumentStore& store, const std::string& collection, const std::string& id,
             const std::string& json, const std::function<void(bool)>& done) {
    store.Set(collection, id, json, true,
              {LevelCloud::Owner(), [done](const services::Done&) { done(true); },
               [done, collection, id](const services::Error& error) {
                   engine::log::Error("{}/{} not written: {}", collection, id, error.Report());
                   done(false);
               }});
}

// The writes of one upload. The player hears once: success when every write has succeeded,
// failure at the first one that fails.
class UploadOutcome {
  public:
    UploadOutcome(int writes, std::function<void(bool)> onShare)
        : left_(writes), onShare_(std::move(onShare)) {}
    // With four writes, three successes bring left_ from 4 to 1 and return, and the fourth brings
    // it to 0 and tells the player. If the second write fails, the player hears at once and told_
    // makes later results count for nothing.
    void Done(bool ok) {
        if (told_) return;
        if (ok && --left_ > 0) return;
        // Set before the callback runs, so a Done reached from inside onShare_ cannot tell the
        // player twice.
        told_ = true;
        // Written before onShare_ is called, so the callback can already read the reason.
        if (!ok) LevelCloud::lastShareError = "The upload did not finish. Try again.";
        if (onShare_) onShare_(ok);
    }

  private:
    int left_;
    bool told_ = false;
    std::function<void(bool)> onShare_;
};

// Searches the list in memory and asks no store, so the answer is only as current as that list.
bool Listed(const std::string& id) {
    const auto& names = LevelCloud::onlineMapNames();
    return std::find(names.begin(), names.end(), id) != names.end();
}

// An id already in the list keeps its place: C put into A, B gives C, A, B, and a second call
// changes nothing. That makes it fit for a transaction body that runs more than once.
void PutFirstOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.insert(list.begin(), id);
}

// A new level joins the catalogue as its newest entry.
void AnnounceNewLevel(const std::string& id, const std::string& creator,
                      const std::shared_ptr<UploadOutcome>& outcome) {
    // Built outside the body, so a repeated run writes the same dates.
    CatalogueEntry entry = LevelCloud::GetParamsForNewLevel(creator);
    RunCatalogueTransaction(
        "the new level " + id,
        [id, entry](CloudLists& lists, services::Transaction&) {
            lists.onlineMapsNamesWithParams.Put(id, entry);
            lists.scoreCache[id] = entry;
            // The pointer from Find is used without a test, so GetParamsForNewLevel has to keep
            // setting "l".
            lists.onlineMapLevelsUpdatedDate[id] = entry.Find("l")->AsText();
            PutFirstOnce(lists.mediumMapNames, id);
            PutFirstOnce(lists.onlineMapNames, id);
        },
        [outcome](bool ok) { outcome->Done(ok); });
}

// A level uploaded again keeps its place with a zeroed entry and a new version.
void AnnounceUploadAgain(const std::string& id, const std::string& creator,
                         const std::shared_ptr<UploadOutcome>& outcome) {
    CatalogueEntry entry = LevelCloud::GetParamsForNewLevel(creator);
    std::string version = entry.Find("l")->AsText();
    RunCatalogueTransaction(
        "the upload again of " + id,
        [id, entry, version](CloudLists& lists, services::Transaction&) {
            lists.onlineMapsNamesWithParams.Put(id, entry);
            lists.scoreCache[id] = entry;
            // GetOnlineLevel compares this value with the version cached on a device. A changed
            // value makes it download the new text instead of opening its saved file.
            lists.onlineMapLevelsUpdatedDate[id] = version;
        },
        [outcome](bool ok) { outcome->Done(ok); });
}

}  // namespace

CatalogueEntry LevelCloud::GetParamsForNewLevel(const std::string& creatorName) {
    std::string now = CatalogueDateNow();
    CatalogueEntry e;
    // The jump records "d" and "e" start at 99999 and the time "f" at 0, which the record
    // comparison takes as no record, so a first real result replaces them. "g", the owner of the
    // best time, stays null until a time is taken. "k" and "l" start with the same stamp; plays
    // and votes then renew "k".
    e.values = {{"j", CatalogueValue::Text(creatorName)},
                {"c", CatalogueValue::Int(0)},
                {"d", CatalogueValue::Int(99999)},
                {"e", CatalogueValue::Int(99999)},
                {"b", CatalogueValue::Int(0)},
                {"f", CatalogueValue::Number(0.0)},
                {"g", CatalogueValue::Null()},
                {"a", CatalogueValue::Int(0)},
                {"h", CatalogueValue::Int(0)},
                {"i", CatalogueValue::Int(0)},
                {"k", CatalogueValue::Text(now)},
                {"l", CatalogueValue::Text(now)}};
    return e;
}

void LevelCloud::ShareOnline(std::function<void(bool)> onShare) {
    // SetOnlineLevel takes the level by value, so an upload that has to wait keeps the level as it
    // was at this moment, whatever is edited afterwards.
    SetOnlineLevel(LevelBuilder::_LevelForBuild, std::move(onShare));
}

void LevelCloud::SetOnlineLevel(Level level, std::function<void(bool)> onShare) {
    services::DocumentStore* store = db();
    const std::string creator = BackendController::PlayerInfo::DisplayName();
    // Cleared at the start so that an error from an earlier attempt is not shown for this one.
    lastShareError.clear();
    if (!store || creator.empty()) {
        if (store) {
            engine::log::Error("no display name; the level is not uploaded");
            lastShareError = "Choose a display name in your profile before publishing.";
        } else {
            engine::log::Error("no document store; the level is not uploaded");
            lastShareError = "The shared world cannot be reached.";
        }
        if (onShare) onShare(false);
        return;
    }
    // Until the catalogue is read, the list in memory may be incomplete. A listed level could then
    // pass for a new one, and the list write below would replace the stored ids with a shorter
    // list. The queued call runs this whole function again, name and store checks included, and
    // onShare is not called before then.
    if (!catalogueRead) {
        waitingForCatalogue_.push_back([level, onShare] { SetOnlineLevel(level, onShare); });
        return;
    }
    // The creator and the ID are set before level_document::Write receives the level below.
    level.MetaData.CreatorName = creator;
    const std::string id = level.GetOnlineName();
    level.MetaData.ID = id;
    // Taken before the id is added to the list below; afterwards Listed would be true for new
    // levels too.
    const bool again = Listed(id);
    // The level text, the Scores document, and the list or the Scores reset, then the catalogue.
    auto outcome = std::make_shared<UploadOutcome>(4, std::move(onShare));

    // Each path must report four successes to outcome. A new level reports list, text, creator and
    // catalogue; an upload again reports Scores reset, text, creator and catalogue. One report
    // fewer and the player never hears of success, one more and the player hears too early.
    if (!again) {
        std::vector<std::string> names;
        // The list in memory gains the level before the store has answered, and names takes a copy
        // of the result for the write below.
        EditLists([&](CloudLists& lists) {
            lists.onlineMapNames.push_back(id);
            names = lists.onlineMapNames;
            lists.scoreCache[id] = GetParamsForNewLevel(creator);
        });
        AdoptLatest();
        BackendController::SaveMapToCreateHistory(id);
        // The ids are stored as JSON text inside a string field, so a list of A and B becomes one
        // string holding the array. Readers such as Del therefore parse twice.
        Written(*store, MapCollection, MapListDocument,
                nlohmann::json{{"onlineMapsList", nlohmann::json(names).dump()}}.dump(), [outcome](bool ok) {
                    engine::log::Info("Map list Uploaded");
                    outcome->Done(ok);
                });
    }

    // The text is written before the catalogue names its new version, so no client caches the
    // old text under the new version.
    auto announce = [id, creator, again, outcome] {
        if (again) {
            AnnounceUploadAgain(id, creator, outcome);
        } else {
            AnnounceNewLevel(id, creator, outcome);
        }
    };
    Written(*store, MapCollection, id, nlohmann::json{{MapKey, level_document::Write(level)}}.dump(),
            [id, announce, outcome](bool ok) {
                engine::log::Info("Map {} Uploaded", id);
                outcome->Done(ok);
                // If the text was not written, the catalogue keeps its old state. The catalogue
                // report that then never comes does not matter, because Done(false) has already
                // told the player.
                if (ok) announce();
            });

    // An upload again starts its scores afresh: the delete goes first, then "Creator".
    auto writeCreator = [store, id, creator, outcome] {
        // This write also makes sure the Scores document exists: votes and plays throw in their
        // transactions when there is none.
        Written(*store, ScoresCollection, id, nlohmann::json{{"Creator", creator}}.dump(),
                [id, creator, outcome](bool ok) {
                    engine::log::Info("Map {} creator {}/{}/{} Uploaded", id, creator,
                                      BackendController::PlayerInfo::DisplayName(), creator);
                    outcome->Done(ok);
                });
    };
    if (again) {
        engine::log::Info("Try Reupload map");
        store->Delete(ScoresCollection, id,
                      {Owner(),
                       [writeCreator, outcome](const services::Done&) {
                           engine::log::Info("Reupload map");
                           outcome->Done(true);
                           // Called from the reply and not straight after Delete, so the delete
                           // cannot land later and take the new "Creator" field with it. Writing
                           // over the old document would not do either, since a merge keeps the
                           // old counters.
                           writeCreator();
                       },
                       [id, outcome](const services::Error& error) {
                           engine::log::Error("scores of {} not reset: {}", id, error.Report());
                           outcome->Done(false);
                       }});
    } else {
        writeCreator();
    }
}

// Starts four separate transactions: the id list, the Scores document, the level text and the
// catalogue entry. They are not atomic together; one that fails is logged and the others still
// run.
void LevelCloud::Del(const std::string& id) {
    if (!Listed(id)) {
        engine::log::Error("no level named {}", id);
        return;
    }
    services::DocumentStore* store = db();
    if (!store) return;
    // what is captured as a bare pointer, so it must point to text that outlives the reply, such
    // as a string literal.
    auto reply = [id](const char* what) {
        return services::Reply<std::string>{Owner(), [](const std::string&) {},
                                            [id, what](const services::Error& error) {
                                                engine::log::Warning("{} of {} not deleted: {}", what, id,
                                                                     error.Report());
                                            }};
    };
    store->RunTransaction(
        [id](services::Transaction& tx) -> std::string {
            // The list is read from the store inside the transaction and not taken from memory, so
            // ids that this device has not seen yet are kept.
            auto doc = tx.Get(MapCollection, MapListDocument);
            auto parsed = doc ? nlohmann::json::parse(*doc, nullptr, false) : nlohmann::json();
            if (!parsed.is_object() || !parsed.contains("onlineMapsList") ||
                !parsed["onlineMapsList"].is_string()) {
                // Throwing leaves the body before tx.Set, so a list that cannot be read is not
                // overwritten with an empty one.
                throw std::runtime_error("the level list has no ids");
            }
            auto ids = nlohmann::json::parse(parsed["onlineMapsList"].get<std::string>(), nullptr, false);
            if (!ids.is_array()) throw std::runtime_error("the level list is not an array");
            nlohmann::json kept = nlohmann::json::array();
            for (auto& item : ids) {
                // Drops each occurrence of the id and keeps the order of the rest: A, B, A without
                // A leaves B. Items that are not strings are kept as they are.
                if (!(item.is_string() && item.get<std::string>() == id)) kept.push_back(item);
            }
            tx.Set(MapCollection, MapListDocument, nlohmann::json{{"onlineMapsList", kept.dump()}}.dump(),
                   true);
            return {};
        },
        reply("the list entry"));
    for (const char* collection : {ScoresCollection, MapCollection}) {
        std::string c = collection;
        store->RunTransaction(
            [id, c](services::Transaction& tx) -> std::string {
                tx.Get(c, id);
                tx.Delete(c, id);
                return {};
            },
            reply(collection));
    }
    store->RunTransaction(
        [id](services::Transaction& tx) -> std::string {
            auto doc = tx.Get(MapCollection, MapListWithParamsDocument);
            auto parsed = doc ? nlohmann::json::parse(*doc, nullptr, false) : nlohmann::json();
            if (!parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_string()) {
                throw std::runtime_error("the catalogue document has no data");
            }
            // The catalogue is JSON text inside the "data" string. Parse gives no value when that
            // text is not a catalogue object, and the throw below then keeps the stored document
            // unchanged.
            std::optional<Catalogue> catalogue = Catalogue::Parse(parsed["data"].get<std::string>());
            if (!catalogue) throw std::runtime_error("the catalogue is not an object");
            catalogue->Remove(id);
            tx.Set(MapCollection, MapListWithParamsDocument,
                   nlohmann::json{{"data", catalogue->Write()}}.dump(), true);
            return {};
        },
        reply("the catalogue entry"));
}

void LevelDeleter::DeleteLevel() {
    // Del returns nothing and only logs failures, so the caller does not learn here whether the
    // level is gone.
    LevelCloud::Del(level_name);
}

}  // namespace game
