// Logins, registration, linking and display names, in both worlds.
#include "contract.hpp"

namespace services::testing {
namespace {

class Accounts : public Contract {};
BOPVEX_CONTRACT(Accounts);

TEST_P(Accounts, DeviceAndCustomIdsCreateOnceAndFindTheSameAccountAgain) {
    auto c = backing->NewClient();
    for (bool custom : {false, true}) {
        auto login = [&](const std::string& id, bool create) {
            return Wait<LoginResult>([&](auto r) {
                custom ? c->LoginWithCustomId(id, create, r) : c->LoginWithDeviceId(id, create, r);
            });
        };
        // The custom id holds quotes, a slash, dots and spaces, to show that an id is taken as
        // plain text and not as a path or part of a query.
        std::string id = custom ? "custom \"id\" / ../x" : "device-1";
        // Without the create flag an unknown id must fail and leave nothing behind; newly_created
        // on the next login proves that no account was made here.
        EXPECT_EQ(login(id, false).code(), ErrorCode::kAccountNotFound);
        auto first = login(id, true);
        ASSERT_TRUE(first.ok());
        EXPECT_TRUE(first.value->newly_created);
        EXPECT_EQ(first.value->player_id.size(), 16u);
        auto again = login(id, true);
        ASSERT_TRUE(again.ok());
        EXPECT_FALSE(again.value->newly_created);
        EXPECT_EQ(again.value->player_id, first.value->player_id);
        EXPECT_TRUE(c->LoggedIn());
    }
}

TEST_P(Accounts, EmailRegistrationAndLoginReportEachFailureByCode) {
    auto c = backing->NewClient();
    // The mixed case matters: the tries below repeat this address, username and display name in
    // other cases and must still hit this account.
    Registration ann{"Ann@Example.com", "secret-1", "ann01", "AnnTheBold"};
    auto reg = Wait<LoginResult>([&](auto r) { c->Register(ann, r); });
    ASSERT_TRUE(reg.ok()) << reg.message();
    EXPECT_EQ(reg.value->display_name, "AnnTheBold");

    struct Case {
        Registration reg;
        ErrorCode code;
    } registrations[] = {
        {{"ann@example.com", "secret-2", "ann02", ""}, ErrorCode::kEmailNotAvailable},
        {{"bob@example.com", "secret-2", "ANN01", ""}, ErrorCode::kNameNotAvailable},
        {{"bob@example.com", "secret-2", "bob01", "annthebold"}, ErrorCode::kNameNotAvailable},
        {{"bob@example.com", "short", "bob01", ""}, ErrorCode::kInvalidInput},
        {{"not-an-address", "secret-2", "bob01", ""}, ErrorCode::kInvalidInput},
        {{"bob@example.com", "secret-2", "bob 01", ""}, ErrorCode::kInvalidInput},
    };
    for (const auto& k : registrations) {
        EXPECT_EQ(Wait<LoginResult>([&](auto r) { c->Register(k.reg, r); }).code(), k.code) << k.reg.username;
    }
    // Row 2 is the display name clash; its message is compared as well as its code, because the
    // exact text is part of the contract.
    auto taken = Wait<LoginResult>([&](auto r) { c->Register(registrations[2].reg, r); });
    EXPECT_EQ(taken.message(), kNameNotAvailableText);

    auto login = [&](const char* email, const char* password) {
        return Wait<LoginResult>([&](auto r) { c->LoginWithEmail(email, password, r); });
    };
    // An unknown address and a wrong password have separate codes, and both worlds must keep them
    // apart.
    EXPECT_EQ(login("nobody@example.com", "secret-1").code(), ErrorCode::kAccountNotFound);
    EXPECT_EQ(login("ann@example.com", "wrong-one").code(), ErrorCode::kWrongEmailOrPassword);
    auto good = login("ANN@example.com", "secret-1");
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.value->player_id, reg.value->player_id);
}

TEST_P(Accounts, LinkedCustomIdLogsIntoTheSameAccountAndIsNotTakenWithoutForce) {
    std::string ann_id;
    auto ann = Player(&ann_id);
    ASSERT_TRUE(Wait<Done>([&](auto r) { ann->LinkCustomId("remember-me", false, r); }).ok());
    auto other = Player();
    // The id already leads to Ann's account, so linking it without force must fail. The login
    // below shows that the link did not move.
    EXPECT_EQ(Wait<Done>([&](auto r) { other->LinkCustomId("remember-me", false, r); }).code(),
              ErrorCode::kNotAuthorized);
    auto fresh = backing->NewClient();
    // Create is false, so this login can succeed only by finding the account through the link.
    auto login = Wait<LoginResult>([&](auto r) { fresh->LoginWithCustomId("remember-me", false, r); });
    ASSERT_TRUE(login.ok());
    EXPECT_EQ(login.value->player_id, ann_id);
}

TEST_P(Accounts, GamesServiceLoginNeedsAVerifierOnTheServer) {
    auto c = backing->NewClient();
    // Create is true, yet no account may come of it: with no verifier the user id is only a claim,
    // and the client must stay logged out.
    auto r = Wait<LoginResult>([&](auto reply) { c->LoginWithGamesService("some-user-id", true, reply); });
    EXPECT_EQ(r.code(), ErrorCode::kNoVerifier);
    EXPECT_NE(r.message().find("verify"), std::string::npos);
    EXPECT_FALSE(c->LoggedIn());
}

TEST_P(Accounts, DisplayNamesAreUniqueAndProfilesArePublic) {
    std::string ann_id;
    auto ann = Player(&ann_id);
    auto bob = Player();
    ASSERT_TRUE(Wait<Done>([&](auto r) { ann->SetDisplayName("Robot42", r); }).ok());
    // The uniqueness check has to leave out the caller's own account, or saving an unchanged name
    // would fail.
    ASSERT_TRUE(Wait<Done>([&](auto r) { ann->SetDisplayName("Robot42", r); }).ok())
        << "one's own name again";
    auto clash = Wait<Done>([&](auto r) { bob->SetDisplayName("robot42", r); });
    EXPECT_EQ(clash.code(), ErrorCode::kNameNotAvailable);
    EXPECT_EQ(clash.message(), kNameNotAvailableText);
    // Two characters, a line break inside, and 26 characters: too short, a forbidden character and
    // too long.
    for (const char* bad : {"ab", "a\nbcdef", "abcdefghijklmnopqrstuvwxyz"}) {
        EXPECT_EQ(Wait<Done>([&](auto r) { bob->SetDisplayName(bad, r); }).code(), ErrorCode::kInvalidInput)
            << bad;
    }
    ASSERT_TRUE(Wait<Done>([&](auto r) { ann->SetAvatarUrl("hat:3", r); }).ok());
    auto profile = Wait<Profile>([&](auto r) { bob->GetProfile(ann_id, r); });
    ASSERT_TRUE(profile.ok());
    EXPECT_EQ(profile.value->display_name, "Robot42");
    EXPECT_EQ(profile.value->avatar_url, "hat:3");
    // This id has the usual length of 16 characters, so the answer is about a missing account and
    // not a malformed id.
    EXPECT_EQ(Wait<Profile>([&](auto r) { bob->GetProfile("0000000000000000", r); }).code(),
              ErrorCode::kAccountNotFound);
}

}  // namespace
}  // namespace services::testing
