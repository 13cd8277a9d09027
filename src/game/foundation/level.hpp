#pragma once
// One level: who made it and when, where the robot starts and the finish stands, the limits and
// the win condition, the placed pieces, the play counters and records, and the votes. A plain
// value: assigning copies everything. A default-made level is all zero (what a document with no
// keys reads as); a new level from the editor has the defaults of Level(name, creator).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/block_type.hpp"
#include "game/foundation/text_label.hpp"

namespace game {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const Vector3&) const = default;
};

struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    bool operator==(const Vector3Int&) const = default;
};

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Vector2Int&) const = default;
};

struct MetaData {
    std::string LevelName;
    std::string CreatorName;
    /// The level name in a local level; the online id in the cloud copy and its cache.
    std::string ID;
    uint64_t webId = 0;
    bool online = false;
    int32_t BackgroundId = 0;
    /// Local date and time of creation in 100 ns ticks since 0001-01-01 00:00.
    int64_t createTime = 0;
    bool operator==(const MetaData&) const = default;
};

/// One placed piece. Two pieces are the same piece when kind, layer and cell agree; the editor
/// keeps one piece per kind, layer and cell by that rule.
struct Block {
    game::BlockType BlockType = BlockType::none;
    game::BlockLayer BlockLayer = BlockLayer::backLayer;
    Vector3Int BlockPosition;
    float SwitchDelay = 0.0f;
    game::BlockType FromBlock = BlockType::none;
    game::BlockType ToBlock = BlockType::none;
    /// (-1, -1, -1) when the piece has no partner.
    Vector3Int ConnectedBlockPos;
    game::BlockType ConnectedBlockType = BlockType::none;
    float ZAngle = 0.0f;

    bool operator==(const Block& other) const {
        return BlockType == other.BlockType && BlockLayer == other.BlockLayer &&
               BlockPosition == other.BlockPosition;
    }
    /// Every field equal (the document round trip keeps them all).
    [[nodiscard]] bool SameFields(const Block& other) const;
};

struct BlockHash {
    size_t operator()(const Block& block) const;
};

struct StructInfo {
    Vector3 PlayerSpawnPoint;
    Vector3 FinishPosition;
    /// -1 = none; a limit counts only when above 0.
    int32_t AllJumpsLimit = 0;
    int32_t GroundJumpsLimit = 0;
    int32_t TimeLimit = 0;
    std::vector<BlockType> WinCondition;
    /// Size in screens: x across, y down.
    Vector2Int levelScreens;
    std::vector<Block> BlockTiles;
};

/// Play counters and records. Below minPlayDiff counted tries a level is taken to have the win
/// rate defRate.
struct Results {
    static constexpr int minPlayDiff = 100;
    static constexpr float defRate = 20.0f;

    int32_t plays = 0;
    int32_t wins = 0;
    int32_t fails = 0;
    /// 99999 = no record.
    int32_t JumpBestScore = 0;
    int32_t JumpLandBestScore = 0;
    /// Seconds; 0 = no record.
    float TimeBestScore = 0.0f;
    std::string TimeBestScore_Owner;

    /// The win rate in percent, and whether enough tries were counted for it to be the level's own.
    bool TryWinrate(float& winrate) const;
    /// The difficulty class of the win rate (a LevelDifficultyFilter value, 0 when no band holds it).
    [[nodiscard]] int GetDifficulty() const;
    /// The band's name and colour, and with fullPrint also the rate.
    void WinrateText(TextLabel& label, bool fullPrint) const;
    bool operator==(const Results&) const = default;
};

/// Votes. With none the like rate counts as 50 %.
struct Rating {
    int32_t likes = 0;
    int32_t dislikes = 0;

    [[nodiscard]] float GetLikeRatePercent() const;
    [[nodiscard]] std::string RateText() const;
    void Paint(TextLabel& label) const;
    bool operator==(const Rating&) const = default;
};

struct Level {
    game::MetaData MetaData;
    game::StructInfo StructInfo;
    Results results;
    Rating rating;

    Level() = default;
    /// A new level: the creator is "Nemo" when empty, created now, with the editor's defaults.
    Level(const std::string& levelName, const std::string& creatorName);

    /// "online_map" + name + " (by " + creator + ")": the cloud id and the cache file name.
    [[nodiscard]] std::string GetOnlineName() const;
};

/// Local time now in ticks (100 ns since 0001-01-01 00:00 local).
int64_t LocalTicksNow();

}  // namespace game
