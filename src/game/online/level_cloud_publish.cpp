// Publishing the player's level, uploading it again, and deleting a level everywhere.
#include <algorithm>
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

void Logged(services::DocumentStore& store, const std::string& collection, const std::string& id,
            const std::string& json, std::function<void()> done) {
    store.Set(collection, id, json, true,
              {LevelCloud::Owner(), [done](const services::Done&) { done(); },
               [done](const services::Error&) { done(); }});
}

bool Listed(const std::string& id) {
    const auto& names = LevelCloud::onlineMapNames();
    return std::find(names.begin(), names.end(), id) != names.end();
}

void PutFirstOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.insert(list.begin(), id);
}

}  // namespace

CatalogueEntry LevelCloud::GetParamsForNewLevel(const std::string& creatorName) {
    std::string now = CatalogueDateNow();
    CatalogueEntry e;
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
    SetOnlineLevel(LevelBuilder::_LevelForBuild, std::move(onShare));
}

void LevelCloud::SetOnlineLevel(Level level, std::function<void(bool)> onShare) {
    services::DocumentStore* store = db();
    if (!store) {
        engine::log::Error("no document store; the level is not uploaded");
        return;
    }
    const std::string creator = BackendController::PlayerInfo::DisplayName();
    level.MetaData.CreatorName = creator;
    const std::string id = level.GetOnlineName();
    level.MetaData.ID = id;

    Logged(*store, MapCollection, id, nlohmann::json{{MapKey, level_document::Write(level)}}.dump(),
           [id] { engine::log::Info("Map {} Uploaded", id); });

    if (Listed(id)) {
        engine::log::Info("Try Reupload map");
        auto afterDelete = [id, creator, onShare] {
            engine::log::Info("Reupload map");
            CatalogueEntry entry = GetParamsForNewLevel(creator);
            std::string version = entry.Find("l")->AsText();
            RunCatalogueTransaction("the upload again of " + id, [id, entry, version](CloudLists& lists) {
                lists.onlineMapsNamesWithParams.Put(id, entry);
                lists.scoreCache[id] = entry;
                lists.onlineMapLevelsUpdatedDate[id] = version;
            });
            if (onShare) onShare(true);
        };
        store->Delete(ScoresCollection, id,
                      {Owner(), [afterDelete](const services::Done&) { afterDelete(); },
                       [afterDelete](const services::Error&) { afterDelete(); }});
    } else {
        std::vector<std::string> names;
        EditLists([&](CloudLists& lists) {
            lists.onlineMapNames.push_back(id);
            names = lists.onlineMapNames;
        });
        AdoptLatest();
        BackendController::SaveMapToCreateHistory(id);
        Logged(*store, MapCollection, MapListDocument,
               nlohmann::json{{"onlineMapsList", nlohmann::json(names).dump()}}.dump(), [onShare] {
                   engine::log::Info("Map list Uploaded");
                   if (onShare) onShare(true);
               });
        CatalogueEntry entry = GetParamsForNewLevel(creator);
        EditLists([&](CloudLists& lists) { lists.scoreCache[id] = entry; });
        AdoptLatest();
        RunCatalogueTransaction("the new level " + id, [id, entry](CloudLists& lists) {
            lists.onlineMapsNamesWithParams.Put(id, entry);
            lists.scoreCache[id] = entry;
            lists.onlineMapLevelsUpdatedDate[id] = entry.Find("l")->AsText();
            PutFirstOnce(lists.mediumMapNames, id);
            PutFirstOnce(lists.onlineMapNames, id);
        });
    }

    const std::string levelCreator = level.MetaData.CreatorName;
    Logged(*store, ScoresCollection, id, nlohmann::json{{"Creator", creator}}.dump(),
           [id, levelCreator, creator] {
               engine::log::Info("Map {} creator {}/{}/{} Uploaded", id, levelCreator,
                                 BackendController::PlayerInfo::DisplayName(), creator);
           });
}

void LevelCloud::Del(const std::string& id) {
    if (!Listed(id)) {
        engine::log::Error("no level named {}", id);
        return;
    }
    services::DocumentStore* store = db();
    if (!store) return;
    auto reply = [id](const char* what) {
        return services::Reply<std::string>{Owner(), [](const std::string&) {},
                                            [id, what](const services::Error& error) {
                                                engine::log::Warning("{} of {} not deleted: {}", what, id,
                                                                     error.Report());
                                            }};
    };
    store->RunTransaction(
        [id](services::Transaction& tx) -> std::string {
            auto doc = tx.Get(MapCollection, MapListDocument);
            auto parsed = doc ? nlohmann::json::parse(*doc, nullptr, false) : nlohmann::json();
            if (!parsed.is_object() || !parsed.contains("onlineMapsList") ||
                !parsed["onlineMapsList"].is_string()) {
                throw std::runtime_error("the level list has no ids");
            }
            auto ids = nlohmann::json::parse(parsed["onlineMapsList"].get<std::string>(), nullptr, false);
            if (!ids.is_array()) throw std::runtime_error("the level list is not an array");
            nlohmann::json kept = nlohmann::json::array();
            for (auto& item : ids) {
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
    LevelCloud::Del(level_name);
}

}  // namespace game
