/*
 * Tests the figures on the profile panels, the ladder with its pages and row pictures, and the
 * sharing of a screenshot. The profile and colour rules are plain functions checked by value. The
 * ladder tests first create players with coins through the client, then activate a Ladder that
 * fetches its rows from the same backend. The sharing test swaps in its own share sheet and screen
 * capture through AccountServices.
 */
#include <gtest/gtest.h>

#include "account_world.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/accounts/ladder.hpp"
#include "game/accounts/profile_rules.hpp"
#include "game/accounts/social_share.hpp"
#include "game/foundation/level_builder.hpp"

using namespace game;
using accounts_test::AccountWorld;

TEST(Profile, WinRateAndTotals) {
    // The wins shown are the larger of the win counter and the sum of first wins: 3 against 1
    // shows 3, while 2 against 5 shows 5. With no games played the rate has no value to show,
    // hence the question marks.
    struct Case {
        int wins, fails;
        std::vector<int> firstWins;
        std::string rate;
        int shownWins;
    } cases[] = {{0, 0, {0, 0, 0, 0, 0, 0, 0}, "??%", 0},
                 {3, 1, {1, 0, 0, 0, 0, 0, 0}, "75.0%", 3},
                 {2, 0, {1, 1, 1, 1, 1, 0, 0}, "100.0%", 5}};
    for (const Case& c : cases) {
        PlayerData data;
        data.PutStat("WinsKey", c.wins);
        data.PutStat("FailsKey", c.fails);
        data.CompletedLevelsDifficulties = c.firstWins;
        PlayerPanel p = MakePlayerPanel(data, "%");
        EXPECT_EQ(p.winrate, c.rate);
        EXPECT_EQ(p.wins, c.shownWins);
    }
    PlayerData none;
    // Without games the numeric rate is 0.5, which avoids dividing by zero and puts it in the
    // middle.
    EXPECT_FLOAT_EQ(MakePlayerPanel(none, "%").rate, 0.5f);
    // Level 2 begins at 12500, so 12510 leaves 10 of the 15625 points needed for level 3.
    none.PutStat("playerExpKey", 12510);
    EXPECT_EQ(MakePlayerPanel(none, "%").playerLevel, "level 2 \nexp=10/15625");
}

TEST(Profile, BarsAndMoney) {
    // Each of ten cells stands for 0.1 of the bar, and its alpha runs from 0.2 when empty to 0.6
    // when full. At 0.35 cell 2 is full, cell 3 is half filled and so gets 0.4, and cell 4 is
    // empty.
    auto alphas = ExpBarAlphas(10, 0.35f);
    EXPECT_FLOAT_EQ(alphas[2], 0.6f);
    EXPECT_NEAR(alphas[3], 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(alphas[4], 0.2f);
    EXPECT_NEAR(ExpBarAlphas(10, 0.05f)[0], 0.4f, 1e-5);

    // A side of 4 gives 16 cells, of which 6 are blank; the other 10 form rows of 4, 3, 2 and 1
    // icons. Half of 10 is 5 full icons: the whole first row and one in the second.
    auto cells = HalfRectCells(4, 0.5f);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), GridCell::Blank), 6);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), GridCell::Full), 5);
    EXPECT_EQ(cells[4], GridCell::Full);  // the first icon of the second row
    EXPECT_EQ(cells[5], GridCell::Empty);

    EXPECT_EQ(MoneyText(1234567), "1,234,567");
    // Zero is shown as empty text, not as the digit.
    EXPECT_EQ(MoneyText(0), "");
    EXPECT_EQ(MoneyText(999), "999");
}

TEST(Profile, CreatorPanelCountsUploadsByBand) {
    Results easy, none;
    easy.wins = 90;
    easy.fails = 20;
    // 75 likes are exactly the threshold of creator level 2, so the rest is 0, and level 3 at 225
    // is 150 further.
    Rating rating{75, 3};
    CreatorPanel c = MakeCreatorPanel({easy, none}, rating);
    EXPECT_EQ(c.creatorLevel, "Level 2\nexp=0/150");
    EXPECT_EQ(c.uploads, 2);
    // Both levels count as uploads, but just one falls into band 0.
    EXPECT_EQ(c.byDifficulty[0], 1);
}

TEST(Ladders, RowColoursAndIcons) {
    LadderColors colors;
    colors.top1 = {1, 0, 0, 1};
    colors.top3 = {0, 1, 0, 1};
    colors.top10 = {0, 0, 1, 1};
    colors.top100 = {1, 1, 0, 1};
    // Rows count from 0: row 2 is third place and still top3, row 3 is the first in top10, and row
    // 10 is eleventh place and so top100.
    EXPECT_EQ(LadderRowColor(LadderType::exp, 0, colors), colors.top1);
    EXPECT_EQ(LadderRowColor(LadderType::exp, 10, colors), colors.top100);
    EXPECT_EQ(LadderRowColor(LadderType::hard, 2, colors), colors.top3);
    EXPECT_EQ(LadderRowColor(LadderType::hard, 3, colors), colors.top10);
    EXPECT_EQ(LadderRankIcon(LadderType::hard, 25).level, 3);
    // The rich ladder has no rank icon, whatever the row.
    EXPECT_FALSE(LadderRankIcon(LadderType::rich, 25).shown);
    EXPECT_FLOAT_EQ(LadderRankIcon(LadderType::constructed, 80).scale, 0.5f);
}

TEST(Ladders, PagesFromTheBackend) {
    AccountWorld w;
    // 101 players with coins.
    for (int i = 0; i < 101; ++i) {
        // The callback writes to a variable of this loop pass, so the wait has to end before the
        // pass does. It also keeps the next login from starting before these coins are stored.
        bool done = false;
        w.client->LoginWithCustomId("p" + std::to_string(i), true, {w.life, [](const auto&) {}, nullptr});
        w.client->UpdateStatistics({{"money", i + 1}}, {w.life, [&](const auto&) { done = true; }, nullptr});
        ASSERT_TRUE(w.RunUntil([&] { return done; }));
    }
    engine::Object& root = w.engine->CreateObject("ladder");
    // The ladder starts loading when it becomes active, so its object stays inactive until all
    // fields are set.
    root.SetActive(false);
    engine::Object& rows = w.engine->CreateObject("rows", &root);
    engine::Object& next = w.engine->CreateObject("next", &root);
    engine::Object& prev = w.engine->CreateObject("prev", &root);
    Ladder& ladder = root.Add<Ladder>();
    ladder.charName = "money";
    ladder.type = LadderType::rich;
    ladder.holder = &rows;
    ladder.pageSwitchButtonNext = &next.Add<engine::ui::Button>();
    ladder.pageSwitchButtonPrev = &prev.Add<engine::ui::Button>();
    ladder.rowTemplate = [](engine::Object& row) { row.Add<LadderEntry>(); };
    root.SetActive(true);
    ASSERT_TRUE(w.RunUntil([&] { return !ladder.loading; }));
    // A page holds 100 rows, so 101 players fill the first and leave one for the second. The
    // buttons follow from that: next is hidden on the last page and prev on the first.
    EXPECT_EQ(ladder.elements.size(), 100u);
    EXPECT_TRUE(next.ActiveSelf());
    EXPECT_FALSE(prev.ActiveSelf());
    ladder.pageSwitchButtonNext->onClick.Raise();
    ladder.pageSwitchButtonNext->onClick.Raise();  // while loading: nothing
    ASSERT_TRUE(w.RunUntil([&] { return !ladder.loading; }));
    w.Frame();
    // Pages count from 0. A second press that took effect would have led past page 1.
    EXPECT_EQ(ladder.page, 1);
    EXPECT_EQ(ladder.elements.size(), 1u);
    EXPECT_FALSE(next.ActiveSelf());
    EXPECT_TRUE(prev.ActiveSelf());
}

TEST(Ladders, EachRowWearsItsPlayersLook) {
    struct Case {
        const char* avatar;
        int skin, hat;
    } cases[] = {{"", 0, 0}, {"3|5", 3, 5}, {"2", 2, 0}, {"x|4", 0, 4}, {"1|y", 1, 0}};
    // The text is skin|hat. A part that is missing or no number becomes 0 without spoiling the
    // other: x|4 still gives hat 4, and 1|y still gives skin 1.
    for (const Case& c : cases) {
        const AvatarLook look = ParseAvatarLook(c.avatar);
        EXPECT_EQ(look.skin, c.skin) << c.avatar;
        EXPECT_EQ(look.hat, c.hat) << c.avatar;
    }

    AccountWorld w;
    // "dressed" wears skin 2 and hat 1 and leads; "plain" has never been to the shop; "newer"
    // wears items this game does not have.
    const std::pair<const char*, const char*> players[] = {
        {"dressed", "2|1"}, {"plain", ""}, {"newer", "9|9"}};
    // Scores fall from 30 to 28 in the order of the array, so each player's index is also the row
    // on the ladder.
    int score = 30;
    for (auto [id, avatar] : players) {
        bool done = false;
        w.client->LoginWithCustomId(id, true, {w.life, [](const auto&) {}, nullptr});
        // The avatar field carries the look. It is skipped for plain, so that this player has no
        // avatar at all.
        if (*avatar) w.client->SetAvatarUrl(avatar, {w.life, [](const auto&) {}, nullptr});
        w.client->UpdateStatistics({{"money", score--}},
                                   {w.life, [&](const auto&) { done = true; }, nullptr});
        ASSERT_TRUE(w.RunUntil([&] { return done; }));
    }
    engine::Object& root = w.engine->CreateObject("ladder");
    root.SetActive(false);
    engine::Object& rows = w.engine->CreateObject("rows", &root);
    Ladder& ladder = root.Add<Ladder>();
    ladder.charName = "money";
    ladder.type = LadderType::rich;
    ladder.holder = &rows;
    // The index in these lists is the item number. Hat 0 has an empty picture and means no hat;
    // skin 9 and hat 9 lie past the end, which is what newer needs.
    ladder.skinHeads = {"head0", "head1", "head2"};
    ladder.hatPictures = {"", "cap"};
    // The child names matter: shown below finds the pictures of a row by head and hat.
    ladder.rowTemplate = [&w](engine::Object& row) {
        auto& entry = row.Add<LadderEntry>();
        for (auto [part, name] : {std::pair{&entry.iconSkin, "head"}, std::pair{&entry.hatSkin, "hat"}}) {
            engine::Object& o = w.engine->CreateObject(name, &row);
            o.Add<engine::ui::RectTransform>();
            *part = &o.Add<engine::ui::Image>();
        }
    };
    root.SetActive(true);
    ASSERT_TRUE(w.RunUntil([&] { return !ladder.loading; }));
    ASSERT_EQ(ladder.elements.size(), 3u);
    const auto shown = [&](size_t row, const char* part) -> const engine::ui::Image& {
        return *ladder.elements[row]->FindChild(part)->Get<engine::ui::Image>();
    };
    EXPECT_EQ(shown(0, "head").sprite.asset, "head2");
    EXPECT_EQ(shown(0, "hat").sprite.asset, "cap");
    EXPECT_TRUE(shown(0, "hat").Enabled());
    // No look and an unknown look end the same way: the first head, and the hat image switched off
    // instead of showing an empty picture.
    for (size_t row : {1u, 2u}) {
        EXPECT_EQ(shown(row, "head").sprite.asset, "head0") << row;
        EXPECT_FALSE(shown(row, "hat").Enabled()) << row;
    }
}

TEST(Sharing, TextNamesTheLevelAndItsCreator) {
    // The level is read from this static field, not passed to ShareText; the second argument
    // decides whether it is mentioned.
    LevelBuilder::_LevelForBuild = Level("Clock Tower", "Ana");
    EXPECT_EQ(SocialShare::ShareText("See you in QOR", true),
              "See you in QOR in map \"Clock Tower\" constructed by Ana");
    EXPECT_EQ(SocialShare::ShareText("See you in QOR", false), "See you in QOR");
}

TEST(Sharing, OneShareAtATime) {
    AccountWorld w;
    services::ShareSheet sheet([](const std::string&) { return true; });
    AccountServices s = AccountServices::Get();
    // Just the pointer is stored, so sheet has to live as long as sharing may use it.
    s.shareSheet = &sheet;
    int captures = 0;
    // Stands in for the real capture: it counts the calls and reports success without writing a
    // picture.
    s.captureScreen = [&](const std::string&) {
        ++captures;
        return true;
    };
    AccountServices::Set(s);
    SocialShare& share = w.engine->CreateObject("share").Add<SocialShare>();
    share.TakeScreenShotAndShareF();
    // The second call comes before any frame has run, while the first share is still being
    // processed, so it must not capture again.
    share.TakeScreenShotAndShareF();
    w.Frames(3);
    EXPECT_EQ(captures, 1);
    ASSERT_TRUE(sheet.Current().has_value());
    // The last 20 characters are the file name, compared alone because the folder differs between
    // machines.
    EXPECT_EQ(sheet.Current()->picture.substr(sheet.Current()->picture.size() - 20), "share_screenshot.png");
    EXPECT_FALSE(share.isProcessing);
}
