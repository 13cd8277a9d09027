/*
 * Drives Preferences through a real file: typed values across a reopen, writing that waits for
 * changes to pause, unreadable files set aside, and the shared store saved by an engine system.
 * Each test has its own folder, emptied before and after, so a new Preferences on the same path
 * shows what reached the disk. Time is handed to Update or stepped with RunFrame, so no test
 * sleeps.
 */
#include "engine/storage/preferences.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/paths.hpp"
#include "engine/scene/log.hpp"
#include "engine/storage/files.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log::SetQuiet(true);
        // Process id and test name together keep tests out of each other's folder, even when
        // several test processes run at once.
        folder =
            fs::temp_directory_path() / ("bopvex-prefs-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "preferences.json";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder, file;
};

TEST_F(PreferencesTest, TypedValuesSurviveAReopen) {
    {
        Preferences prefs(file);
        EXPECT_FLOAT_EQ(prefs.GetFloat("Sound", 1.0f), 1.0f);  // absent: the default
        prefs.SetInt("level", 7);
        prefs.SetFloat("Sound", 0.1f);
        prefs.SetString("name", "Skyrrel \"QOR\" ✓");
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        EXPECT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.Dirty());
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("level"), 7);
    EXPECT_EQ(prefs.GetFloat("Sound"), 0.1f);  // bit for bit
    EXPECT_EQ(prefs.GetString("name"), "Skyrrel \"QOR\" ✓");
    EXPECT_FALSE(prefs.HasKey("gone"));
    // Another type than stored reads as the default.
    EXPECT_EQ(prefs.GetInt("Sound", -1), -1);
    EXPECT_EQ(prefs.GetString("level", "x"), "x");
    prefs.SetFloat("level", 2.5f);  // a key may change type
    EXPECT_EQ(prefs.GetInt("level", -1), -1);
    EXPECT_EQ(prefs.GetFloat("level"), 2.5f);

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("name"));
    prefs.Save();
    EXPECT_FALSE(Preferences(file).HasKey("Sound"));
}

TEST_F(PreferencesTest, ChangesAreWrittenAfterTheyPause) {
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    prefs.Update(10.0);
    prefs.SetInt("a", 2);
    prefs.Update(10.3);  // a change restarts the wait
    EXPECT_FALSE(fs::exists(file));
    // The change at 10.3 moved the deadline to 10.3 + kDebounceSeconds; 0.01 before it the file
    // must still be absent.
    prefs.Update(10.3 + Preferences::kDebounceSeconds - 0.01);
    EXPECT_FALSE(fs::exists(file));
    prefs.Update(10.3 + Preferences::kDebounceSeconds);
    EXPECT_FALSE(prefs.Dirty());
    EXPECT_EQ(Preferences(file).GetInt("a"), 2);
}

TEST_F(PreferencesTest, UnreadableFileIsSetAsideNotOverwritten) {
    // Valid JSON of the wrong shape counts as unreadable too: the second text is an array, the
    // third holds text under ints.
    for (const char* broken : {"{\"ints\": {\"a\": 1", "[1, 2]", "{\"ints\": {\"a\": \"text\"}}", ""}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_TRUE(files::WriteAtomic(file, broken));
        // Takes the plain set-aside name in advance, so the broken file has to go to the -2 name
        // and the older one must survive.
        files::WriteAtomic(folder / "preferences.json.unreadable", "older");
        {
            Preferences prefs(file);
            EXPECT_FALSE(prefs.HasKey("a")) << broken;
            // There is no Save here: the change reaches the file when prefs goes out of scope, as
            // the last check of the loop shows.
            prefs.SetInt("b", 3);
        }
        EXPECT_EQ(files::Read(folder / "preferences.json.unreadable-2"), broken);
        EXPECT_EQ(files::Read(folder / "preferences.json.unreadable"), "older");
        EXPECT_EQ(Preferences(file).GetInt("b"), 3);
    }
}

TEST_F(PreferencesTest, SaverWritesTheSharedStore) {
    const fs::path previous = paths::DataFolder();
    paths::SetDataFolder(folder);
    Preferences::CloseShared();
    {
        Engine engine;
        engine.AddSystem<PreferencesSaver>();
        Preferences::Shared().SetFloat("Music", 0.25f);
        engine.RunFrame(Time::kStep);
        EXPECT_TRUE(Preferences::Shared().Dirty());
        // One frame is still inside the wait; these 40 outlast it.
        for (int i = 0; i < 40; ++i) engine.RunFrame(Time::kStep);
        EXPECT_FALSE(Preferences::Shared().Dirty());
        Preferences::Shared().SetFloat("Music", 0.5f);
    }  // the saver writes what is pending when the engine goes away
    // Closing first makes the next Shared() read 0.5 from the file and not from memory.
    Preferences::CloseShared();
    EXPECT_EQ(Preferences::Shared().GetFloat("Music"), 0.5f);
    Preferences::CloseShared();
    paths::SetDataFolder(previous);
}

}  // namespace
