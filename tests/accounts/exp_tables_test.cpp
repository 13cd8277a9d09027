/*
 * Pins the level and experience tables at their thresholds, where GetLevel returns the level and,
 * for players and creators, writes the points left over into its second argument.
 */
#include <gtest/gtest.h>

#include "game/accounts/exp_tables.hpp"

using namespace game;

TEST(ExpTables, PlayerExperience) {
    struct Case {
        int exp, level, rest;
    } cases[] = {{0, 1, 0}, {12499, 1, 12499}, {12500, 2, 0}, {28125, 3, 0}, {-5, 1, -5}};
    for (const Case& c : cases) {
        int rest = 0;
        EXPECT_EQ(ExpToLevel::GetLevel(c.exp, rest), c.level) << c.exp;
        EXPECT_EQ(rest, c.rest) << c.exp;
    }
    // Each level costs 1.25 times the one before, fraction dropped: 12500 × 1.25² = 19531.25 gives
    // 19531, and 12500 × 1.25⁵ = 38146.97 gives 38146.
    EXPECT_EQ(ExpToLevel::ExpToNextLevel(3), 19531);
    EXPECT_EQ(ExpToLevel::ExpToNextLevel(6), 38146);
}

TEST(ExpTables, WinWorthByDifficultyAndLevel) {
    // The worth shrinks per level by a factor of 0.8, 0.85 or 0.95 and is cut to an integer: easy
    // at level 4 is 100 × 0.8³ = 51.2, so 51.
    int easy[] = {100, 80, 64, 51, 40};
    int medium[] = {200, 170, 144, 122, 104};
    int hard[] = {300, 285, 270, 257, 244};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(ExpToLevel::DifficultyToExp(0, level), easy[level - 1]);
        EXPECT_EQ(ExpToLevel::DifficultyToExp(1, level), medium[level - 1]);
        EXPECT_EQ(ExpToLevel::DifficultyToExp(2, level), hard[level - 1]);
    }
    for (int level : {1, 7, 40}) EXPECT_EQ(ExpToLevel::DifficultyToExp(3, level), 400);
    EXPECT_EQ(ExpToLevel::DifficultyToExp(0, 11), 10);
    EXPECT_EQ(ExpToLevel::DifficultyToExp(4, 1), 0);
}

TEST(ExpTables, CreatorAndXLivesRanks) {
    struct Case {
        // Level 19 is the last, so points beyond it pile up in the rest: 50000 − 41325 = 8675.
        int likes, level, rest;
    } creator[] = {{74, 1, 74}, {75, 2, 0}, {225, 3, 0}, {6675, 10, 0}, {41325, 19, 0}, {50000, 19, 8675}};
    for (const Case& c : creator) {
        int rest = 0;
        EXPECT_EQ(CreatorExpToLvl::GetLevel(c.likes, rest), c.level) << c.likes;
        EXPECT_EQ(rest, c.rest) << c.likes;
    }
    struct Best {
        int best, level;
    } xlives[] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {86, 10}, {408, 18}, {473, 19}, {5000, 19}};
    for (const Best& b : xlives) EXPECT_EQ(XLivesIcons::GetLevel(b.best), b.level) << b.best;
}
