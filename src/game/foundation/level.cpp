/*
 * Holds the rules behind the plain level data: the defaults of a new level, when two pieces are
 * equal, and how counters and votes become percentages and label text. The results methods all go
 * through TryWinrate and the rating methods through GetLikeRatePercent, so the fallback for too
 * little data is decided in one place each.
 */
#include "game/foundation/level.hpp"

#include <chrono>
#include <ctime>
#include <functional>

#include "engine/scene/log.hpp"
#include "game/foundation/difficulty_colors.hpp"
#include "game/foundation/like_ratio_gradient.hpp"
#include "game/foundation/number_format.hpp"

namespace game {

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
}  // namespace

// The clock gives UTC, so the zone offset (seconds east of UTC, daylight saving included) is added
// as ticks: two hours ahead adds 7200 * 10000000 = 72000000000.
int64_t LocalTicksNow() {
    auto now = std::chrono::system_clock::now();
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return kUnixEpochTicks + ticks + static_cast<int64_t>(local.tm_gmtoff) * 10000000;
}

Level::Level(const std::string& levelName, const std::string& creatorName) {
    MetaData.LevelName = levelName;
    MetaData.CreatorName = creatorName.empty() ? "Nemo" : creatorName;
    MetaData.ID = levelName;
    MetaData.createTime = LocalTicksNow();
    StructInfo.PlayerSpawnPoint = {2.0f, 2.0f, 0.0f};
    StructInfo.FinishPosition = {9.0f, 2.0f, 0.0f};
    StructInfo.AllJumpsLimit = -1;
    StructInfo.GroundJumpsLimit = -1;
    StructInfo.TimeLimit = -1;
    StructInfo.levelScreens = {10, 5};
    results.JumpBestScore = 99999;
    results.JumpLandBestScore = 99999;
}

std::string Level::GetOnlineName() const {
    return "online_map" + MetaData.LevelName + " (by " + MetaData.CreatorName + ")";
}

bool Block::SameFields(const Block& o) const {
    return *this == o && SwitchDelay == o.SwitchDelay && FromBlock == o.FromBlock && ToBlock == o.ToBlock &&
           ConnectedBlockPos == o.ConnectedBlockPos && ConnectedBlockType == o.ConnectedBlockType &&
           ZAngle == o.ZAngle;
}

// Mixes in exactly the fields operator== compares. Hashing another one, such as ZAngle, would give
// equal pieces different hashes and break lookups in hashed containers.
size_t BlockHash::operator()(const Block& block) const {
    size_t h = std::hash<int32_t>{}(static_cast<int32_t>(block.BlockType));
    auto mix = [&h](int32_t v) {
        h ^= std::hash<int32_t>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    mix(static_cast<int32_t>(block.BlockLayer));
    mix(block.BlockPosition.x);
    mix(block.BlockPosition.y);
    mix(block.BlockPosition.z);
    return h;
}

// Fills winrate on both paths, so callers may ignore the result. The rate rests on wins + fails; a
// differing plays count is merely logged. Exactly 100 tries still give 20, while 150 wins and 50
// fails give 75.
bool Results::TryWinrate(float& winrate) const {
    // 64-bit: counters near the top of their range must not wrap.
    int64_t tries = static_cast<int64_t>(wins) + fails;
    if (tries != plays) engine::log::Warning("play number != results.plays ({}!={})", tries, plays);
    if (tries <= minPlayDiff) {
        winrate = defRate;
        return false;
    }
    winrate = static_cast<float>(static_cast<double>(wins) / static_cast<double>(tries) * 100.0);
    return true;
}

int Results::GetDifficulty() const {
    float rate = 0.0f;
    TryWinrate(rate);
    return DifficultyColors::EvaulateDifficulty(rate);
}

void Results::WinrateText(TextLabel& label, bool fullPrint) const {
    float rate = 0.0f;
    if (!TryWinrate(rate)) {
        // With too few tries the band of the default rate is shown, but no percentage even with
        // fullPrint, since that number would not be the level's own.
        DifficultyColors::EvaulateText(defRate, label);
        return;
    }
    DifficultyColors::EvaulateText(rate, label);
    if (fullPrint) label.text += " " + numbers::Fixed(rate, 0) + "%";
}

float Rating::GetLikeRatePercent() const {
    int64_t votes = static_cast<int64_t>(likes) + dislikes;
    if (votes == 0) return 50.0f;
    return static_cast<float>(static_cast<double>(likes) / static_cast<double>(votes) * 100.0);
}

std::string Rating::RateText() const {
    if (static_cast<int64_t>(likes) + dislikes == 0) return "??%";
    return numbers::Fixed(GetLikeRatePercent(), 1) + "%";
}

void Rating::Paint(TextLabel& label) const {
    label.text = RateText() + " Liked";
    label.color = LikeRatioGradient::GetColor(GetLikeRatePercent());
}

}  // namespace game
