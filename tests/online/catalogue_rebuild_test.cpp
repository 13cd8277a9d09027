// The maintenance rebuild: the catalogue written anew from the levels' Scores documents.
#include <gtest/gtest.h>

#include <filesystem>

#include "cloud_world.hpp"
#include "game/foundation/level_builder.hpp"

namespace {

namespace fs = std::filesystem;
using game::CatalogueValue;
using game::Level;
using game::LevelCloud;
using online_test::CloudWorld;

constexpr const char* kRebuilt = "20991231235959";

// A starter world without levels, so that every level in it is one the test's player uploads.
struct EmptySeed {
    fs::path folder = fs::temp_directory_path() / ("bopvex-empty-seed-" + std::to_string(::getpid()));
    EmptySeed() { fs::create_directories(folder); }
    ~EmptySeed() { fs::remove_all(folder); }
};

void Rebuild(CloudWorld& world) {
    game::catalogueClock = [] { return std::string(kRebuilt); };
    world.engine->FindComponent<LevelCloud>()->BuildCommonLevelsInfoDocumentBasedOnScoresDocuments();
    game::catalogueClock = nullptr;
    world.Settle();  // the list of the Scores documents
    world.Settle();  // the catalogue's write
}

class CatalogueRebuild : public ::testing::Test {
  protected:
    std::string Upload(const std::string& name) {
        game::LevelBuilder::_LevelForBuild = Level(name, "");
        bool shared = false;
        LevelCloud::ShareOnline([&](bool ok) { shared = ok; });
        EXPECT_TRUE(world.RunUntil([&] { return shared; }));
        world.Settle();
        return "online_map" + name + " (by Ann)";
    }

    EmptySeed seed;
    CloudWorld world{{}, true, seed.folder.string()};
};

TEST_F(CatalogueRebuild, EveryEntrySaysWhatItsScoresDocumentSaysUnderANewVersion) {
    ASSERT_TRUE(world.RunUntil([] { return LevelCloud::catalogueRead; }));
    const std::string tall = Upload("Tall Steps");
    const std::string low = Upload("Low Road");
    // A level deleted everywhere takes no vote: no Scores document comes back to be rebuilt from.
    const std::string gone = Upload("Gone Soon");
    LevelCloud::Del(gone);
    world.Settle();
    LevelCloud::Scores::Like(gone, true);
    world.Settle();
    EXPECT_FALSE(world.Read("Scores", gone));

    // The two documents disagree: a win and a like went to both, a loss reached only the Scores
    // document of one level and another loss only the catalogue entry of the other.
    LevelCloud::UpdateCommonLevelsInfoCollection(tall, {{"a", CatalogueValue::Int(1)},
                                                        {"b", CatalogueValue::Int(1)},
                                                        {"f", CatalogueValue::Number(12.3)},
                                                        {"g", CatalogueValue::Text("Bob")},
                                                        {"d", CatalogueValue::Int(4)}});
    LevelCloud::UpdateSingleLevelInfoDocument(tall, {{"TimeBestKey", CatalogueValue::Number(12.3)},
                                                     {"TimeBestScore_Owner", CatalogueValue::Text("Bob")},
                                                     {"JumpBestKey", CatalogueValue::Int(4)},
                                                     {"TriesKey", CatalogueValue::Int(1)},
                                                     {"SucessfulTriesKey", CatalogueValue::Int(1)}});
    LevelCloud::UpdateSingleLevelInfoDocument(
        tall, {{"TriesKey", CatalogueValue::Int(1)}, {"FailTriesKey", CatalogueValue::Int(1)}});
    LevelCloud::Scores::Like(tall, true);
    LevelCloud::UpdateCommonLevelsInfoCollection(
        low, {{"a", CatalogueValue::Int(1)}, {"c", CatalogueValue::Int(1)}});
    // A Scores document that is no level's stays out of the catalogue.
    bool written = false;
    world.client->Set("Scores", "notes", R"({"TriesKey":5})", false,
                      {world.life, [&](const auto&) { written = true; }, [](const auto&) {}});
    world.Settle();
    world.Settle();
    ASSERT_TRUE(written);
    const game::Catalogue before = world.CloudCatalogue();
    ASSERT_EQ(before.Find(low)->Find("a")->AsInt(), 1);

    Rebuild(world);

    const game::Catalogue after = world.CloudCatalogue();
    ASSERT_EQ(after.Size(), 2u);
    EXPECT_EQ(after.Items()[0].first, low) << "entries stand by id";
    EXPECT_EQ(after.Find(tall)->Write(),
              R"({"j":"Ann","c":1,"d":4,"e":99999,"b":1,"f":12.3,"g":"Bob","a":2,"h":1,"i":0,)"
              R"("k":"20991231235959","l":"20991231235959"})");
    EXPECT_EQ(after.Find(low)->Write(),
              R"({"j":"Ann","c":0,"d":99999,"e":99999,"b":0,"f":0.0,"g":null,"a":0,"h":0,"i":0,)"
              R"("k":"20991231235959","l":"20991231235959"})");
    for (const std::string& id : {tall, low}) {
        const Level fromEntry = LevelCloud::ReadDictionaryToMap(Level(), *after.Find(id));
        const Level fromScores = LevelCloud::ReadDocumentToMap(Level(), world.CloudScores(id));
        EXPECT_EQ(fromEntry.results.wins, fromScores.results.wins) << id;
        EXPECT_EQ(fromEntry.results.fails, fromScores.results.fails) << id;
        EXPECT_EQ(fromEntry.results.JumpBestScore, fromScores.results.JumpBestScore) << id;
        EXPECT_EQ(fromEntry.rating, fromScores.rating) << id;
        EXPECT_NE(before.Find(id)->Find("l")->AsText(), kRebuilt) << "every level gets a new version";
    }

    // Plays go on counting on the rebuilt catalogue.
    LevelCloud::UpdateCommonLevelsInfoCollection(
        low, {{"a", CatalogueValue::Int(1)}, {"c", CatalogueValue::Int(1)}});
    world.Settle();
    EXPECT_EQ(world.CloudCatalogue().Find(low)->Find("c")->AsInt(), 1);
}

// The world lets a player re-date only the entries of the levels that player uploaded: in a world
// with the operator's starter levels a player's rebuild is refused whole.
TEST(CatalogueRebuildRights, APlayersRebuildOfOthersLevelsChangesNothing) {
    CloudWorld world;
    ASSERT_TRUE(world.RunUntil([] { return LevelCloud::catalogueRead; }));
    LevelCloud::UpdateCommonLevelsInfoCollection(
        CloudWorld::kFirstHop, {{"a", CatalogueValue::Int(1)}, {"c", CatalogueValue::Int(1)}});
    world.Settle();
    const std::string before = world.CloudCatalogue().Write();
    Rebuild(world);
    EXPECT_EQ(world.CloudCatalogue().Write(), before);
}

}  // namespace
