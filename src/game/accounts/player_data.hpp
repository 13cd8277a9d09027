#pragma once
// The player's progress kept on the backend, as one value: the statistics (named integers the
// backend also ranks), the history lists and owned items (user data), and the display name.
// The parsers turn backend answers into "loaded" records, whose fields are set only for the keys
// that came back readable; they touch no shared state, so they may run on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/backend.hpp"

namespace game {

using IdList = std::vector<std::string>;
using IntList = std::vector<int>;

struct PlayerData {
    int top1JumpOnMap = 0;
    int top1TimeOnMap = 0;
    IdList MapPlayHistoryIDs, MapCompletedHistoryIDs, LikedMapsIDs, DisLikedMapsIDs, CreatedMapIDs;
    IntList CompletedLevelsDifficulties = IntList(7, 0);
    IntList openedHats, openedSkins, openedFlags;
    /// The statistics in save order: the nine known ones first, then names first seen in a load.
    std::vector<std::pair<std::string, int>> stats = DefaultStats();
    /// Statistics changed since the last save; a name may appear more than once.
    IdList changedValues;
    std::string DisplayName;

    static std::vector<std::pair<std::string, int>> DefaultStats();
    [[nodiscard]] int Stat(const std::string& name) const;
    /// Stores the value and marks the statistic changed.
    void SetStat(const std::string& name, int value);
    /// Stores without marking (loads).
    void PutStat(const std::string& name, int value);

    /// "[0,3]|[0]|[]": hats, skins and flags.
    [[nodiscard]] std::string SkinsInfo() const;
    void SetSkinsInfo(const std::string& content);

    /// The nine user-data values, in save order.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> GetAllMapInfoForSave() const;
};

/// The user-data keys a load asks for.
const IdList& AllSavedKeys();

struct LoadedStats {
    std::vector<std::pair<std::string, int>> values;
};

struct LoadedUserData {
    std::optional<IdList> play, completed, liked, disliked, created;
    std::optional<int> topTime, topJump;
    std::optional<IntList> difficulties;
    std::optional<std::string> skins;  // always set once the parse got that far
};

LoadedStats GetPlayerStat(const services::Statistics& statistics);
/// Stops at the first key that throws (logged); the keys before it keep what they read.
LoadedUserData LoadLevelsHistory(const services::TextMap& data);

/// Applies a load. `merge` (the first load of an account) keeps the changes made before it:
/// counts are added, lists gain the local entries they lack, a best keeps the larger value.
void ApplyStats(PlayerData& data, const LoadedStats& loaded, bool merge);
void ApplyUserData(PlayerData& data, const LoadedUserData& loaded, bool merge);

}  // namespace game
