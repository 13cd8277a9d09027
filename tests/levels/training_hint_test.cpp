// A training level shows its map's one-line hint over the play field, so that someone who has
// read nothing knows what to do.
#include <gtest/gtest.h>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/playmode/hud/training_texts.hpp"
#include "support/game_launch.hpp"
#include "tools/levelmap/level_map.hpp"
#include "tools/levelplay/level_files.hpp"

namespace {

TEST(TrainingHint, EachTrainingLevelShowsTheHintOfItsMap) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    // Counts training levels only, so the ids given below run from 0 without gaps even if other
    // levels stand between them in the list.
    int index = 0;
    for (const levelplay::ShippedLevel& shipped : levelplay::ShippedLevels()) {
        if (!shipped.training) continue;
        SCOPED_TRACE(shipped.id);
        const std::string hint = levelmap::ReadLevelMap(shipped.mapPath).hint;
        EXPECT_FALSE(hint.empty()) << "every training level has a hint";
        // Level, training mode and id are all set before the scene is loaded, because play mode is
        // built from these static values.
        game::LevelBuilder::_LevelForBuild = levelplay::LoadShipped(shipped);
        game::LevelBuilder::SetTrainingLevel();
        game::LevelBuilder::trainingLevelID = index++;
        game::AppManager::LoadScene(game::scene_index::kPlaymode);
        ASSERT_TRUE(game.WaitForScene("Playmode"));
        game.Frames(10);
        auto* texts = game.Engine().FindComponent<TrainingTexts>();
        ASSERT_NE(texts, nullptr);
        ASSERT_TRUE(texts->GetObject().ActiveInHierarchy());
        EXPECT_EQ(texts->text->text, hint);
        // The index has already moved on, so 5 here means the level with trainingLevelID 4.
        if (index == 5) game.Screenshot("flip");
    }
    // Also guards the loop itself: with no training levels found, none of the checks above would
    // have run.
    EXPECT_EQ(index, 10);
}

}  // namespace
