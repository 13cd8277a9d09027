/*
 * Checks how PlayerData turns into the stored key and text pairs and back again.
 * GetAllMapInfoForSave writes the pairs; LoadLevelsHistory and GetPlayerStat parse stored values,
 * and ApplyUserData and ApplyStats put them into the data. The last argument of the apply
 * functions chooses between replacing values with false and merging them with what was earned
 * locally with true.
 */
#include <gtest/gtest.h>

#include "game/accounts/player_data.hpp"

using namespace game;

TEST(PlayerData, SavesNineValuesInOrder) {
    PlayerData data;
    data.MapPlayHistoryIDs = {"a", "b"};
    data.openedHats = {0, 3};
    data.openedSkins = {0};
    data.top1TimeOnMap = 4;
    auto saved = data.GetAllMapInfoForSave();
    std::vector<std::string> keys;
    for (auto& [key, value] : saved) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"LevelHistory", "LevelCompletedKey", "LevelLikedKey",
                                        "LevelDislikedKey", "LevelCreated", "SkinsInfo", "TopMapTimeKey",
                                        "top1JumpOnMapKey", "CompletedLevelsDifficultiesKey"}));
    EXPECT_EQ(saved[0].second, R"(["a","b"])");
    // Hats, skins and flags share one value, in this order; a list with no items is written as []
    // so that the others keep their place.
    EXPECT_EQ(saved[5].second, R"("[0,3]|[0]|[]")");
    EXPECT_EQ(saved[6].second, "4");
    EXPECT_EQ(saved[8].second, "[0,0,0,0,0,0,0]");
}

TEST(PlayerData, LoadReplacesOnlyWhatCameBackReadable) {
    PlayerData data;
    data.top1TimeOnMap = 7;
    data.top1JumpOnMap = 7;
    data.openedHats = {9};
    data.openedSkins = {1};
    data.openedFlags = {2};
    data.LikedMapsIDs = {"kept"};
    // The cases differ on purpose: [] is a readable list and empties its target, null leaves the
    // target alone, and text that is no integer becomes 0. The difficulty list is taken as it
    // comes, so [1,2] shortens it from seven entries to two.
    services::TextMap stored{{"LevelHistory", R"(["x"])"},
                             {"LevelCompletedKey", "[]"},
                             {"LevelLikedKey", "null"},
                             {"top1JumpOnMapKey", "twelve"},
                             {"CompletedLevelsDifficultiesKey", "[1,2]"}};
    ApplyUserData(data, LoadLevelsHistory(stored), false);
    EXPECT_EQ(data.MapPlayHistoryIDs, IdList{"x"});
    EXPECT_TRUE(data.MapCompletedHistoryIDs.empty());
    EXPECT_EQ(data.LikedMapsIDs, IdList{"kept"});
    EXPECT_EQ(data.top1TimeOnMap, 7);  // missing: kept
    EXPECT_EQ(data.top1JumpOnMap, 0);  // not an integer: 0
    EXPECT_EQ(data.CompletedLevelsDifficulties, (IntList{1, 2}));
    // A missing skins value empties the hats and keeps the rest.
    EXPECT_TRUE(data.openedHats.empty());
    EXPECT_EQ(data.openedSkins, IntList{1});
    EXPECT_EQ(data.openedFlags, IntList{2});

    // Two parts where three are usual: hats and skins are replaced, while the flags, which have no
    // part, stay at 2.
    ApplyUserData(data, LoadLevelsHistory({{"SkinsInfo", R"("[1]|[2]")"}}), false);
    EXPECT_EQ(data.openedHats, IntList{1});
    EXPECT_EQ(data.openedSkins, IntList{2});
    EXPECT_EQ(data.openedFlags, IntList{2});
}

TEST(PlayerData, ABadValueStopsTheParseAtItsKey) {
    PlayerData data;
    data.CreatedMapIDs = {"mine"};
    // Keys are read in the order they are saved in. LevelHistory comes before the unreadable
    // LevelDislikedKey and is applied; LevelCreated comes after it, so its [] is not reached and
    // the local entry stays.
    services::TextMap stored{
        {"LevelHistory", R"(["x"])"}, {"LevelDislikedKey", "{oops"}, {"LevelCreated", "[]"}};
    ApplyUserData(data, LoadLevelsHistory(stored), false);
    EXPECT_EQ(data.MapPlayHistoryIDs, IdList{"x"});
    EXPECT_EQ(data.CreatedMapIDs, IdList{"mine"});
}

TEST(PlayerData, FirstLoadKeepsWhatWasEarnedBeforeIt) {
    PlayerData data;
    data.SetStat("money", 50);
    data.SetStat("30LivesBestKey", 4);
    data.MapPlayHistoryIDs = {"local", "both"};
    data.openedSkins = {3};
    data.CompletedLevelsDifficulties[2] = 1;
    // Money adds up, 50 + 1000 = 1050, while a best does not: 4 and 9 give 9, not 13. A statistic
    // the data does not know yet is appended at the end.
    ApplyStats(data, GetPlayerStat({{"money", 1000}, {"30LivesBestKey", 9}, {"custom", 5}}), true);
    EXPECT_EQ(data.Stat("money"), 1050);
    EXPECT_EQ(data.Stat("30LivesBestKey"), 9);
    EXPECT_EQ(data.stats.back(), (std::pair<std::string, int>{"custom", 5}));
    ApplyUserData(data,
                  LoadLevelsHistory({{"LevelHistory", R"(["both","server"])"},
                                     {"SkinsInfo", R"("[0]|[1]|[]")"},
                                     {"CompletedLevelsDifficultiesKey", "[0,0,2,0,0,0,0]"}}),
                  true);
    // Server entries come first and local ones follow unless already present, so both appears
    // once. The difficulty counters are added slot by slot: 2 + 1 = 3.
    EXPECT_EQ(data.MapPlayHistoryIDs, (IdList{"both", "server", "local"}));
    EXPECT_EQ(data.openedSkins, (IntList{1, 3}));
    EXPECT_EQ(data.CompletedLevelsDifficulties[2], 3);
}
