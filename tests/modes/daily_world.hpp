#pragma once
// A world for the daily modes: the starter world plus six easy levels and one hard one (by their
// catalogue counts of wins and fails), a fixed seven-day challenge of easy levels with a bonus
// multiplier of 2, and a level of the day picked by each device. Written before the first launch
// into the data folder the launches share.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/paths.hpp"
#include "services/world/world.hpp"

namespace modes_test {

inline const char* kWeek =
    R"({"title":"TestWeek","x2BonusMultiplier":2,)"
    R"("days":["easy:100","easy:100","easy:100","easy:100","easy:100","easy:100","easy:100"]})";

inline std::string OnlineId(const std::string& name) {
    return "online_map" + name + " (by QOR)";
}

inline std::vector<std::string> EasyLevels() {
    return {"Easy One", "Easy Two", "Easy Three", "Easy Four", "Easy Five", "Easy Six"};
}

inline const char* kHardLevel = "Hard One";

/// Fills the world of `folder` (its database made from the starter world) with the fixture.
inline void WriteDailyWorld(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path seed = engine::paths::FindAssetFolder("world");
    ASSERT_FALSE(seed.empty());
    services::Error error;
    auto world = services::World::Open({(folder / "world.sqlite").string(), seed.string()}, &error);
    ASSERT_TRUE(world) << error.message;

    std::ifstream in(seed / "levels" / "first_hop.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json model = nlohmann::json::parse(text.str());

    nlohmann::ordered_json catalogue = nlohmann::ordered_json::object();
    nlohmann::json ids = nlohmann::json::array();
    auto add = [&](const std::string& name, int wins, int fails) {
        nlohmann::json level = model;
        level["MetaData"]["LevelName"] = name;
        level["MetaData"]["ID"] = OnlineId(name);
        level["MetaData"]["CreatorName"] = "QOR";  // the creator its online id names
        level["MetaData"]["online"] = true;
        level["results"]["wins"] = wins;
        level["results"]["fails"] = fails;
        level["results"]["plays"] = wins + fails;
        ASSERT_EQ(
            world->SetOperatorDocument("maps", OnlineId(name), nlohmann::json{{"Map", level.dump()}}.dump())
                .code,
            services::ErrorCode::kNone);
        // The scores a level is played with.
        const nlohmann::json scores = {{"TriesKey", wins + fails},
                                       {"SucessfulTriesKey", wins},
                                       {"FailTriesKey", fails},
                                       {"Creator", "QOR"}};
        ASSERT_EQ(world->SetOperatorDocument("Scores", OnlineId(name), scores.dump()).code,
                  services::ErrorCode::kNone);
        catalogue[OnlineId(name)] = {{"j", "QOR"},
                                     {"c", fails},
                                     {"d", 0},
                                     {"e", 0},
                                     {"b", wins},
                                     {"f", 0.0},
                                     {"g", nullptr},
                                     {"a", wins + fails},
                                     {"h", 0},
                                     {"i", 0},
                                     {"k", "20261201000000"},
                                     {"l", "20261201000000"}};
        ids.push_back(OnlineId(name));
    };
    for (const std::string& name : EasyLevels()) add(name, 90, 30);  // 75 % of tries won: easy
    add(kHardLevel, 10, 100);                                        // 9 %: hard
    ASSERT_EQ(
        world
            ->SetOperatorDocument("maps", "listWithParams", nlohmann::json{{"data", catalogue.dump()}}.dump())
            .code,
        services::ErrorCode::kNone);
    ASSERT_EQ(
        world->SetOperatorDocument("maps", "list", nlohmann::json{{"onlineMapsList", ids.dump()}}.dump())
            .code,
        services::ErrorCode::kNone);
    ASSERT_EQ(world->SetTitleData("SevenDaysChallengeConfig", kWeek).code, services::ErrorCode::kNone);
    ASSERT_EQ(world->SetTitleData("LevelOfDay", "?").code, services::ErrorCode::kNone);
}

}  // namespace modes_test
