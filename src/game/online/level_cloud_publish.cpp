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
                {"d", CatalogueValue::Int(99999)},  // no jump record yet: any play beats it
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

namespace {

/// Uploads asked for before the first catalogue read: the id list and the "already listed" test
/// need it, so they go out when it arrives.
struct PendingShare {
    Level level;
    std::function<void(bool)> onShare;
};
std::vector<PendingShare> pendingShares;

/// One upload's steps, run one after another so that each write is issued only after the one it
/// depends on has succeeded, and success is reported only when all of them have.
struct Upload {
    std::string id, creator, levelCreator;
    std::function<void(bool)> onShare;

    void Finish(bool shared, const std::string& why) const {
        if (!shared) {
            LevelCloud::lastShareError = why;
            engine::log::Warning("level {} not published: {}", id, why);
        }
        if (onShare) onShare(shared);
    }
};
using UploadPtr = std::shared_ptr<const Upload>;

constexpr const char* kNotReached = "The shared world could not be reached. Try again later.";

void Write(const UploadPtr& up, const std::string& collection, const std::string& doc,
           const std::string& json, std::function<void()> next) {
    services::DocumentStore* store = LevelCloud::db();
    if (!store) return up->Finish(false, kNotReached);
    store->Set(collection, doc, json, true,
               {LevelCloud::Owner(), [next](const services::Done&) { next(); },
                [up](const services::Error&) { up->Finish(false, kNotReached); }});
}

void WriteCreator(const UploadPtr& up) {
    Write(up, LevelCloud::ScoresCollection, up->id, nlohmann::json{{"Creator", up->creator}}.dump(), [up] {
        engine::log::Info("Map {} creator {}/{}/{} Uploaded", up->id, up->levelCreator,
                          BackendController::PlayerInfo::DisplayName(), up->creator);
        up->Finish(true, "");
    });
}

void Reupload(const UploadPtr& up) {
    engine::log::Info("Try Reupload map");
    services::DocumentStore* store = LevelCloud::db();
    if (!store) return up->Finish(false, kNotReached);
    auto afterDelete = [up] {
        engine::log::Info("Reupload map");
        CatalogueEntry entry = LevelCloud::GetParamsForNewLevel(up->creator);
        std::string version = entry.Find("l")->AsText();
        const std::string id = up->id;
        RunCatalogueTransaction(
            "the upload again of " + id,
            [id, entry, version](CloudLists& lists) {
                lists.onlineMapsNamesWithParams.Put(id, entry);
                lists.scoreCache[id] = entry;
                lists.onlineMapLevelsUpdatedDate[id] = version;
            },
            [up](bool written) {
                if (!written) return up->Finish(false, kNotReached);
                WriteCreator(up);
            });
    };
    store->Delete(LevelCloud::ScoresCollection, up->id,
                  {LevelCloud::Owner(), [afterDelete](const services::Done&) { afterDelete(); },
                   [up](const services::Error&) { up->Finish(false, kNotReached); }});
}

void UploadNew(const UploadPtr& up) {
    const std::string id = up->id;
    std::vector<std::string> names;
    LevelCloud::EditLists([&](CloudLists& lists) {
        lists.onlineMapNames.push_back(id);
        names = lists.onlineMapNames;
    });
    LevelCloud::AdoptLatest();
    BackendController::SaveMapToCreateHistory(id);
    CatalogueEntry entry = LevelCloud::GetParamsForNewLevel(up->creator);
    LevelCloud::EditLists([&](CloudLists& lists) { lists.scoreCache[id] = entry; });
    LevelCloud::AdoptLatest();
    Write(up, LevelCloud::MapCollection, LevelCloud::MapListDocument,
          nlohmann::json{{"onlineMapsList", nlohmann::json(names).dump()}}.dump(), [up, id, entry] {
              engine::log::Info("Map list Uploaded");
              RunCatalogueTransaction(
                  "the new level " + id,
                  [id, entry](CloudLists& lists) {
                      lists.onlineMapsNamesWithParams.Put(id, entry);
                      lists.scoreCache[id] = entry;
                      lists.onlineMapLevelsUpdatedDate[id] = entry.Find("l")->AsText();
                      PutFirstOnce(lists.mediumMapNames, id);
                      PutFirstOnce(lists.onlineMapNames, id);
                  },
                  [up](bool written) {
                      if (!written) return up->Finish(false, kNotReached);
                      WriteCreator(up);
                  });
          });
}

}  // namespace

void LevelCloud::ShareOnline(std::function<void(bool)> onShare) {
    SetOnlineLevel(LevelBuilder::_LevelForBuild, std::move(onShare));
}

void LevelCloud::SetOnlineLevel(Level level, std::function<void(bool)> onShare) {
    auto refuse = [&](const char* why) {
        lastShareError = why;
        engine::log::Warning("level not published: {}", why);
        if (onShare) onShare(false);
    };
    if (!db()) return refuse(kNotReached);
    const std::string creator = BackendController::PlayerInfo::DisplayName();
    // The display name is the creator part of the online id: without one every player's level of
    // the same name would share one id.
    if (creator.empty()) return refuse("Choose a display name in your profile before publishing.");
    if (!catalogueRead) {
        pendingShares.push_back({std::move(level), std::move(onShare)});
        return;
    }

    auto upload = std::make_shared<Upload>();
    upload->levelCreator = level.MetaData.CreatorName;
    level.MetaData.CreatorName = creator;
    upload->id = level.GetOnlineName();
    level.MetaData.ID = upload->id;
    upload->creator = creator;
    upload->onShare = std::move(onShare);
    UploadPtr up = upload;
    const bool again = Listed(up->id);
    // The text goes first: the catalogue's version tells other players to fetch it.
    Write(up, MapCollection, up->id, nlohmann::json{{MapKey, level_document::Write(level)}}.dump(),
          [up, again] {
              engine::log::Info("Map {} Uploaded", up->id);
              if (again)
                  Reupload(up);
              else
                  UploadNew(up);
          });
}

void LevelCloud::RunPendingShares() {
    std::vector<PendingShare> waiting;
    waiting.swap(pendingShares);
    for (PendingShare& share : waiting) SetOnlineLevel(std::move(share.level), std::move(share.onShare));
}

void LevelCloud::DropPendingShares() {
    pendingShares.clear();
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
