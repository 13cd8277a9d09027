/*
 * Runs the level storage against real files. The fixture points the engine's data folder at a
 * temporary directory and then creates a SaveManager, which makes the two level folders; after
 * that the tests go through its static functions and look at the disk themselves. Levels are
 * compared by their written document text, and the background id tells one saved version of a
 * level from another. Bad names, missing files and unreadable documents end in different results,
 * which the later tests pin down.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/device/paths.hpp"
#include "engine/scene/engine.hpp"
#include "game/foundation/level_document.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/utils.hpp"

using namespace game;
namespace fs = std::filesystem;

namespace {

class LevelFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        root = fs::temp_directory_path() / ("bopvex_levels_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The folder is redirected before the manager exists, because adding the manager is what
        // creates MyLevels and WebLevels under it.
        engine::paths::SetDataFolder(root / "data");
        world.CreateObject("save").Add<SaveManager>();
    }
    void TearDown() override { fs::remove_all(root); }

    static Level Named(const std::string& name, int backgroundId = 0) {
        Level level(name, "Ana");
        level.MetaData.BackgroundId = backgroundId;
        return level;
    }

    fs::path root;
    engine::Engine world;
};

TEST_F(LevelFiles, ManagerMakesBothFolders) {
    EXPECT_TRUE(fs::is_directory(root / "data" / "MyLevels"));
    EXPECT_TRUE(fs::is_directory(root / "data" / "WebLevels"));
    EXPECT_TRUE(SaveManager::GetLevelsInFolder().empty());
}

TEST_F(LevelFiles, SaveReplacesLoadReadsDeleteRemoves) {
    SaveManager::SaveLevel(Named("Hill", 1));
    SaveManager::SaveLevel(Named("Hill", 2));
    EXPECT_EQ(SaveManager::GetLevelsInFolder(), (std::vector<std::string>{"Hill"}));
    EXPECT_EQ(SaveManager::LoadLevel("Hill").MetaData.BackgroundId, 2);
    // The file holds exactly the document.
    std::ifstream in(root / "data" / "MyLevels" / "Hill.json");
    // The extra parentheses around the first iterator stop the line from being parsed as a
    // function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, level_document::Write(SaveManager::LoadLevel("Hill")));

    SaveManager::DeleteLevel("Hill");
    SaveManager::DeleteLevel("Hill");  // a second delete does nothing
    EXPECT_THROW(SaveManager::LoadLevel("Hill"), LevelFileError);
    // An empty folder also shows that the two saves left no helper file beside Hill.json.
    EXPECT_TRUE(fs::is_empty(root / "data" / "MyLevels"));
}

TEST_F(LevelFiles, ListsNewestFirst) {
    for (const char* name : {"first", "second", "third"}) {
        SaveManager::SaveLevel(Named(name));
        // Without the pause two saves could get the same file time, and their order in the list
        // would be open.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(SaveManager::GetLevelsInFolder(), (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(LevelFiles, OnlineCacheIsFoundUnderTheExactOnlineId) {
    Level level = Named("Caves");
    std::string id = level.GetOnlineName();
    EXPECT_FALSE(SaveManager::LoadOnlineLevel(id).has_value());
    EXPECT_FALSE(SaveManager::IsOnlineLevelExistsInLocalStorage(id));

    SaveManager::SaveOnlineLevel(id, level);
    // The id is spelled out here to pin its form: "online_map", the level name, then the creator
    // in brackets.
    EXPECT_TRUE(SaveManager::IsOnlineLevelExistsInLocalStorage("online_mapCaves (by Ana)"));
    auto back = SaveManager::LoadOnlineLevel(id);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(level_document::Write(*back), level_document::Write(level));
}

TEST_F(LevelFiles, NamesWithPathSeparatorsNeverLeaveTheirFolder) {
    // The subfolder really exists, so "sub/x" has to fail for its name and not for a missing
    // directory.
    fs::create_directories(root / "data" / "MyLevels" / "sub");
    // A readable level sits just outside the folder: if "../outside" were followed, LoadLevel
    // would succeed instead of throwing.
    std::ofstream(root / "data" / "outside.json") << level_document::Write(Named("outside"));
    // The explicit length 3 keeps the null byte inside the last name; a plain literal would end at
    // "a".
    for (const std::string& name :
         std::vector<std::string>{"../outside", "sub/x", "..\\outside", std::string("a\0b", 3)}) {
        Level level = Named(name);
        EXPECT_THROW(SaveManager::SaveLevel(level), LevelFileError) << name;
        EXPECT_THROW(SaveManager::SaveOnlineLevel(name, level), LevelFileError) << name;
        EXPECT_THROW(SaveManager::LoadLevel(name), LevelFileError) << name;
        EXPECT_FALSE(SaveManager::LoadOnlineLevel(name).has_value()) << name;
        EXPECT_FALSE(SaveManager::IsOnlineLevelExistsInLocalStorage(name)) << name;
        // Deleting under such a name must not throw, and outside.json must survive it.
        SaveManager::DeleteLevel(name);
    }
    EXPECT_TRUE(fs::exists(root / "data" / "outside.json"));
    EXPECT_TRUE(fs::is_empty(root / "data" / "MyLevels" / "sub"));
}

TEST_F(LevelFiles, ALevelThatCannotBeWrittenLeavesTheOldFile) {
    SaveManager::SaveLevel(Named("Hill", 1));
    Level broken = Named("Hill", 2);
    broken.MetaData.CreatorName = "\xff\xfe";  // not UTF-8
    EXPECT_THROW(SaveManager::SaveLevel(broken), LevelFormatError);
    // Background 1 is the first save, so the failed write did not touch the existing file.
    EXPECT_EQ(SaveManager::LoadLevel("Hill").MetaData.BackgroundId, 1);
    EXPECT_EQ(SaveManager::GetLevelsInFolder(), std::vector<std::string>{"Hill"});
}

TEST_F(LevelFiles, ABrokenFileFailsToParse) {
    std::ofstream(root / "data" / "MyLevels" / "bad.json") << "{\"MetaData\":";
    // This is valid JSON but an array, so it must throw too, whereas an online level that is
    // absent gives an empty optional.
    std::ofstream(root / "data" / "WebLevels" / "bad.json") << "[]";
    EXPECT_THROW(SaveManager::LoadLevel("bad"), LevelFormatError);
    EXPECT_THROW(SaveManager::LoadOnlineLevel("bad"), LevelFormatError);
}

// A separator in the middle passes here, as in "a/b", yet SaveManager refuses such a name. A
// one-character name is both first and last, so "-" fails and "a" passes.
TEST(FileNameCheck, OnlyTheEndsAreChecked) {
    struct Case {
        const char* name;
        bool correct;
    } cases[] = {
        {"My level 2", true}, {"a.b", true}, {"a/b", true},   {"ÿlevel", true}, {"", false},
        {".hidden", false},   {"_x", false}, {"end.", false}, {"end~", false},  {"end`", false},
        {"-", false},         {"x'", false}, {"a", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::IsCorrectFileName(c.name), c.correct) << c.name;
}

}  // namespace
