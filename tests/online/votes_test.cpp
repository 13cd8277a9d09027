// Votes reach the cloud once, when the information screen goes away, and only when they changed.
#include <gtest/gtest.h>

#include "cloud_world.hpp"
#include "game/accounts/login_states.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/online/level_info_screen.hpp"

namespace {

using online_test::CloudWorld;

// Builds a like and a dislike button on one panel, for a level whose ID is set before the panel is
// first shown. Each test votes through Vote and judges the result by what the cloud then holds.
class Votes : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.RunUntil([] { return !game::LevelCloud::onlineMapNames().empty(); }));
        world.engine->CreateObject("states").Add<game::Login::States>();
        game::Login::States::SetAccount(true);
        game::LevelBuilder::_LevelForBuild.MetaData.ID = CloudWorld::kFirstHop;
        panel = &world.engine->CreateObject("votes");
        // Kept inactive until both buttons exist and know each other, so the first showing finds
        // the pair complete.
        panel->SetActive(false);
        like = &panel->Add<game::LikeButton>();
        dislike = &panel->Add<game::DislikeButton>();
        // Linked both ways because a click on one may have to take back the other's vote.
        like->dislikeButton = dislike;
        dislike->likeButton = like;
    }
    // Shows the buttons, clicks them in turn, closes them and waits for the cloud.
    game::CatalogueEntry Vote(std::initializer_list<game::RateButton*> clicks) {
        panel->SetActive(true);
        for (auto* button : clicks) button->TrySwitchState();
        // Closing the panel is the step that sends the vote, so the scores are read only after it
        // and after the world has settled.
        panel->SetActive(false);
        world.Settle();
        world.Settle();
        return world.CloudScores(CloudWorld::kFirstHop);
    }
    // Gives -1 for a missing field, which keeps "never written" apart from a stored 0.
    int64_t Field(const game::CatalogueEntry& scores, const char* key) {
        const auto* v = scores.Find(key);
        return v ? v->AsInt() : -1;
    }

    CloudWorld world;
    // These point at objects that live in the world's engine and are not owned here.
    engine::Object* panel = nullptr;
    game::LikeButton* like = nullptr;
    game::DislikeButton* dislike = nullptr;
};

// The second click undoes the first. The result is -1 and not 0, so the field was not even
// written.
TEST_F(Votes, LikeThenUnlikeSendsNothing) {
    EXPECT_EQ(Field(Vote({like, like}), "LikeKey"), -1);
}

// The same buttons serve both votes, so the dislike sent at the first closing has to be remembered
// and taken back at the second: 0 likes and 1 dislike become 1 and 0.
TEST_F(Votes, LikingADislikedLevelMovesTheVote) {
    auto first = Vote({dislike});
    EXPECT_EQ(Field(first, "DisLikeKey"), 1);
    auto moved = Vote({like});
    EXPECT_EQ(Field(moved, "LikeKey"), 1);
    EXPECT_EQ(Field(moved, "DisLikeKey"), 0);
    EXPECT_EQ(world.CloudCatalogue().Find(CloudWorld::kFirstHop)->Find("h")->AsInt(), 1);
}

}  // namespace
