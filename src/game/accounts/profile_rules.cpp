/*
 * Works out what the profile panels show from the values passed in, keeping no state of its own.
 * The two panel builders turn experience or likes into a level, the remainder within it and a fill
 * fraction; ExpBarAlphas and HalfRectCells turn such a fraction into one entry per icon.
 */
#include "game/accounts/profile_rules.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "game/accounts/exp_tables.hpp"
#include "game/foundation/number_format.hpp"

namespace game {

PlayerPanel MakePlayerPanel(const PlayerData& data, const std::string& winrateFormat) {
    PlayerPanel p;
    for (int count : data.CompletedLevelsDifficulties) p.totalLevels += count;
    p.level = ExpToLevel::GetLevel(data.Stat("playerExpKey"), p.rest);
    p.need = ExpToLevel::ExpToNextLevel(p.level);
    p.playerLevel = fmt::format("level {} \nexp={}/{}", p.level, p.rest, p.need);
    for (size_t i = 0; i < 4 && i < data.CompletedLevelsDifficulties.size(); ++i) {
        p.byDifficulty[i] = data.CompletedLevelsDifficulties[i];
    }
    int wins = data.Stat("WinsKey"), fails = data.Stat("FailsKey");
    // Shown wins never fall below the completed levels, but the rate uses the raw counts: 12
    // levels with 9 wins and 3 fails show 12 wins and 75.0%.
    p.wins = std::max(p.totalLevels, wins);
    if (wins + fails != 0) {
        p.rate = static_cast<float>(wins) / static_cast<float>(wins + fails);
        p.winrate = numbers::Fixed(p.rate * 100.0, 1) + winrateFormat;
    } else {
        p.winrate = "??" + winrateFormat;
        p.rate = 0.5f;
    }
    p.barFill = p.need > 0 ? static_cast<float>(p.rest) / static_cast<float>(p.need) : 0.0f;
    return p;
}

CreatorPanel MakeCreatorPanel(const std::vector<Results>& uploads, const Rating& rating) {
    CreatorPanel c;
    c.level = CreatorExpToLvl::GetLevel(rating.likes, c.rest);
    c.need = CreatorExpToLvl::ExpToNextLevel(c.level);
    c.creatorLevel = fmt::format("Level {}\nexp={}/{}", std::max(c.level, 0), c.rest, c.need);
    c.likes = rating.likes;
    c.dislikes = rating.dislikes;
    c.uploads = static_cast<int>(uploads.size());
    for (const Results& r : uploads) {
        // Bands 1 to 4 land in slots 0 to 3; other uploads count only in the total.
        int band = r.GetDifficulty();
        if (band >= 1 && band <= 4) c.byDifficulty[static_cast<size_t>(band - 1)] += 1;
    }
    c.barFill = c.need > 0 ? static_cast<float>(c.rest) / static_cast<float>(c.need) : 0.0f;
    return c;
}

std::string MoneyText(int money) {
    if (money == 0) return "";
    // Widened before negating, since the lowest int has no positive int counterpart.
    std::string digits = std::to_string(money < 0 ? -static_cast<long long>(money) : money);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one with 6 and
        // one with 3 left, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<size_t>(i)];
    }
    return money < 0 ? "-" + out : out;
}

// Ten icons at a fill of 0.25 scale to 2.5: with the default alphas two get 0.6, the third 0.4 and
// the rest 0.2.
std::vector<float> ExpBarAlphas(int count, float fill, float minAlpha, float maxAlpha) {
    std::vector<float> alphas;
    if (count <= 0) return alphas;
    float scaled = static_cast<float>(count) * fill;
    int whole = static_cast<int>(std::floor(scaled));
    for (int i = 0; i < count; ++i) {
        float share = i < whole ? 1.0f : (i == whole ? scaled - static_cast<float>(whole) : 0.0f);
        alphas.push_back(minAlpha + std::clamp(share, 0.0f, 1.0f) * (maxAlpha - minAlpha));
    }
    return alphas;
}

// Size 4 has 10 icons, so a progress of 0.25 gives a threshold of 2.5 and two full ones. Blanks
// pad each row to `size` cells but are not counted.
std::vector<GridCell> HalfRectCells(int size, float progress) {
    std::vector<GridCell> cells;
    const int triangle = size * (size + 1) / 2;  // cells in the half square, a whole number
    float threshold = static_cast<float>(triangle) * progress;
    int k = 0;
    for (int r = 0; r < size; ++r) {
        for (int i = 0; i < size - r; ++i) {
            ++k;
            cells.push_back(static_cast<float>(k) <= threshold ? GridCell::Full : GridCell::Empty);
        }
        for (int i = 0; i < r; ++i) cells.push_back(GridCell::Blank);
    }
    return cells;
}

}  // namespace game
