/*
 * Turns raw ladder values into what a row shows: an avatar text becomes skin and hat numbers, a
 * position becomes a colour, and a statistic becomes a level with its picture.
 */
#include "game/accounts/ladder_rules.hpp"

#include <charconv>

#include "engine/scene/log.hpp"

namespace game {

namespace {

// The end check makes "12a" count 0 rather than 12; a number too large for an int fails in
// from_chars and counts 0 too.
int WholeNumberOr0(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

AvatarLook ParseAvatarLook(const std::string& avatar) {
    if (avatar.empty()) return {};
    const std::string_view text(avatar);
    const size_t bar = text.find('|');
    // "3|7" gives skin 3 and hat 7; without a bar the whole text is the skin.
    AvatarLook look{WholeNumberOr0(text.substr(0, bar)),
                    bar == std::string_view::npos ? 0 : WholeNumberOr0(text.substr(bar + 1))};
    engine::log::Info("skin={}| hat={}", look.skin, look.hat);
    return look;
}

engine::Color LadderRowColor(LadderType type, int p, const LadderColors& c) {
    // Limits are tested from the smallest up, so position 9, the tenth row, is still top10 and
    // position 10 is top100.
    if (type == LadderType::exp) {
        if (p == 0) return c.top1;
        if (p < 10) return c.top10;
        if (p < 100) return c.top100;
        if (p < 300) return c.top300;
        if (p < 1000) return c.top1000;
        return c.topOther;
    }
    if (p < 3) return c.top3;
    if (p < 10) return c.top10;
    return c.topOther;
}

LadderIcon LadderRankIcon(LadderType type, int value) {
    switch (type) {
        case LadderType::exp: {
            int level = ExpToLevel::GetLevel(value);
            return {true, level, ExpToLevel::GetLevelPlayerIcon(level), 1.0f};
        }
        case LadderType::xLives: {
            int level = XLivesIcons::GetLevel(value);
            return {true, level, XLivesIcons::GetIcon(level), 1.0f};
        }
        case LadderType::hard:
        case LadderType::expert:
            // Each full ten of the value adds a level, counted from 1: 25 gives level 3.
            return {true, value / 10 + 1, ExpToLevel::GetLevelPlayerIcon(value / 10 + 1), 1.0f};
        case LadderType::constructed: {
            int level = CreatorExpToLvl::GetLevel(value);
            return {true, level, CreatorExpToLvl::GetLevelPlayerIcon(level), 0.5f};
        }
        case LadderType::rich:
            break;
    }
    return {};
}

}  // namespace game
