/*
 * Holds the player's progress in memory, writes its user-data part out as text and folds loaded
 * records into it. GetPlayerStat and LoadLevelsHistory build records from the backend's answers;
 * ApplyStats and ApplyUserData then write those records into a PlayerData. Local changes go
 * through SetStat, while loads use PutStat so that they are not marked as changed. Merging adds
 * counts, so merging the same load twice would count it twice.
 */
#include "game/accounts/player_data.hpp"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/scene/log.hpp"

namespace game {

using nlohmann::json;

std::vector<std::pair<std::string, int>> PlayerData::DefaultStats() {
    return {{"playerExpKey", 0},       {"30LivesBestKey", 0}, {"HardLevelsKey", 0}, {"ExpertLevelsKey", 0},
            {"ConstructorLikes", 0},   {"WinsKey", 0},        {"FailsKey", 0},      {"money", 0},
            {"TotalCreatedMapsKey", 0}};
}

int PlayerData::Stat(const std::string& name) const {
    for (const auto& [key, value] : stats) {
        if (key == name) return value;
    }
    return 0;
}

// Overwrites in place and appends only unknown names, which keeps one entry per name and a stable
// save order.
void PlayerData::PutStat(const std::string& name, int value) {
    for (auto& [key, old] : stats) {
        if (key == name) {
            old = value;
            return;
        }
    }
    stats.emplace_back(name, value);
}

void PlayerData::SetStat(const std::string& name, int value) {
    PutStat(name, value);
    changedValues.push_back(name);
}

namespace {

std::string Compact(const IntList& list) {
    return json(list).dump();
}

// Empty text and JSON null both give an empty list. Malformed text or non-numeric elements throw,
// and nothing here catches that.
IntList ReadIntPart(const std::string& part) {
    if (part.empty()) return {};
    json value = json::parse(part);
    if (value.is_null()) return {};
    return value.get<IntList>();
}

// Keeps the order of both lists: [0,3] and [3,5] give [0,3,5]. Each search also covers items just
// appended, so a repeat inside `from` is added once.
template <class T>
void AppendMissing(std::vector<T>& into, const std::vector<T>& from) {
    for (const T& item : from) {
        if (std::find(into.begin(), into.end(), item) == into.end()) into.push_back(item);
    }
}

// The loaded list, followed by the local entries it lacks.
template <class T>
std::vector<T> Merged(std::vector<T> loaded, const std::vector<T>& local, bool merge) {
    if (merge) AppendMissing(loaded, local);
    return loaded;
}

// Returns false and leaves `out` alone when the key is missing or holds null; bad JSON or another
// type throws. LoadLevelsHistory reuses one list for five keys, so it must test the result or it
// would store the previous key's ids again.
template <class T>
bool ParseJson(const services::TextMap& data, const std::string& key, T& out) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    json value = json::parse(it->second);
    if (value.is_null()) return false;
    out = value.get<T>();
    return true;
}

// The whole text must be a number that fits an int; "12x", an empty text and an overflow all give
// 0.
int ParseInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::string PlayerData::SkinsInfo() const {
    return Compact(openedHats) + "|" + Compact(openedSkins) + "|" + Compact(openedFlags);
}

// Replaces the lists one after another, so a throw in the second part leaves the hats already
// changed. Lists without a part stay as they are: "[0,3]|[0]" sets hats and skins and keeps the
// flags. Parts after the third are ignored.
void PlayerData::SetSkinsInfo(const std::string& content) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t bar = content.find('|', start);
        parts.push_back(content.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    openedHats = ReadIntPart(parts[0]);
    if (parts.size() > 1) openedSkins = ReadIntPart(parts[1]);
    if (parts.size() > 2) openedFlags = ReadIntPart(parts[2]);
}

// SkinsInfo is wrapped in a second JSON layer as a quoted string and the two records are bare
// decimals, because LoadLevelsHistory reads them back with ParseJson into a string and with
// ParseInt.
std::vector<std::pair<std::string, std::string>> PlayerData::GetAllMapInfoForSave() const {
    return {{"LevelHistory", json(MapPlayHistoryIDs).dump()},
            {"LevelCompletedKey", json(MapCompletedHistoryIDs).dump()},
            {"LevelLikedKey", json(LikedMapsIDs).dump()},
            {"LevelDislikedKey", json(DisLikedMapsIDs).dump()},
            {"LevelCreated", json(CreatedMapIDs).dump()},
            {"SkinsInfo", json(SkinsInfo()).dump()},
            {"TopMapTimeKey", std::to_string(top1TimeOnMap)},
            {"top1JumpOnMapKey", std::to_string(top1JumpOnMap)},
            {"CompletedLevelsDifficultiesKey", Compact(CompletedLevelsDifficulties)}};
}

const IdList& AllSavedKeys() {
    static const IdList keys{
        "LevelHistory",  "LevelCreated",  "LevelCompletedKey", "LevelDislikedKey",
        "LevelLikedKey", "TopMapTimeKey", "top1JumpOnMapKey",  "CompletedLevelsDifficultiesKey",
        "playerExpKey",  "SkinsInfo"};
    return keys;
}

LoadedStats GetPlayerStat(const services::Statistics& statistics) {
    LoadedStats loaded;
    for (const auto& [name, value] : statistics) loaded.values.emplace_back(name, static_cast<int>(value));
    return loaded;
}

// A bad LevelLikedKey, for instance, leaves play and completed set and all the later fields unset;
// ApplyUserData then keeps the current values for those.
LoadedUserData LoadLevelsHistory(const services::TextMap& data) {
    LoadedUserData loaded;
    try {
        IdList list;
        if (ParseJson(data, "LevelHistory", list)) loaded.play = list;
        if (ParseJson(data, "LevelCompletedKey", list)) loaded.completed = list;
        if (ParseJson(data, "LevelLikedKey", list)) loaded.liked = list;
        if (ParseJson(data, "LevelDislikedKey", list)) loaded.disliked = list;
        if (ParseJson(data, "LevelCreated", list)) loaded.created = list;
        if (auto it = data.find("TopMapTimeKey"); it != data.end()) loaded.topTime = ParseInt(it->second);
        if (auto it = data.find("top1JumpOnMapKey"); it != data.end()) loaded.topJump = ParseInt(it->second);
        IntList difficulties;
        if (ParseJson(data, "CompletedLevelsDifficultiesKey", difficulties))
            loaded.difficulties = difficulties;
        std::string skins;
        ParseJson(data, "SkinsInfo", skins);
        PlayerData check;
        check.SetSkinsInfo(skins);  // throws here, not on the main thread, when the content is bad
        loaded.skins = skins;
    } catch (const std::exception& e) {
        engine::log::Error("player data: {}", e.what());
    }
    return loaded;
}

// Without `merge` the loaded value replaces the local one; statistics absent from the load are
// untouched. With it, 40 loaded wins and 2 local ones give 42.
void ApplyStats(PlayerData& data, const LoadedStats& loaded, bool merge) {
    for (const auto& [name, value] : loaded.values) {
        int local = data.Stat(name);
        int result = value;
        if (merge) {
            if (name == "30LivesBestKey") {
                result = std::max(value, local);
            } else if (name == "ConstructorLikes") {
                // Neither added nor compared: a local value other than 0 wins, and 0 gives way to
                // the account's.
                result = local != 0 ? local : value;
            } else {
                result = value + local;  // what was earned before the load, on top of the account's
            }
        }
        data.PutStat(name, result);
    }
}

void ApplyUserData(PlayerData& data, const LoadedUserData& loaded, bool merge) {
    if (loaded.play) data.MapPlayHistoryIDs = Merged(*loaded.play, data.MapPlayHistoryIDs, merge);
    if (loaded.completed)
        data.MapCompletedHistoryIDs = Merged(*loaded.completed, data.MapCompletedHistoryIDs, merge);
    if (loaded.liked) data.LikedMapsIDs = Merged(*loaded.liked, data.LikedMapsIDs, merge);
    if (loaded.disliked) data.DisLikedMapsIDs = Merged(*loaded.disliked, data.DisLikedMapsIDs, merge);
    if (loaded.created) data.CreatedMapIDs = Merged(*loaded.created, data.CreatedMapIDs, merge);
    if (loaded.topTime) data.top1TimeOnMap = *loaded.topTime + (merge ? data.top1TimeOnMap : 0);
    if (loaded.topJump) data.top1JumpOnMap = *loaded.topJump + (merge ? data.top1JumpOnMap : 0);
    if (loaded.difficulties) {
        IntList counts = *loaded.difficulties;
        if (merge) {
            // Pads a shorter loaded list so the loop below stays in range: [2,1] grows to seven
            // entries against the default local list. A longer loaded list keeps its tail
            // unchanged.
            if (counts.size() < data.CompletedLevelsDifficulties.size()) {
                counts.resize(data.CompletedLevelsDifficulties.size(), 0);
            }
            for (size_t i = 0; i < data.CompletedLevelsDifficulties.size(); ++i) {
                counts[i] += data.CompletedLevelsDifficulties[i];
            }
        }
        data.CompletedLevelsDifficulties = counts;
    }
    if (loaded.skins) {
        // Copied first because SetSkinsInfo overwrites the lists; the merge then appends what was
        // owned locally.
        IntList hats = data.openedHats, skins = data.openedSkins, flags = data.openedFlags;
        data.SetSkinsInfo(*loaded.skins);
        if (merge) {
            AppendMissing(data.openedHats, hats);
            AppendMissing(data.openedSkins, skins);
            AppendMissing(data.openedFlags, flags);
        }
    }
}

}  // namespace game
