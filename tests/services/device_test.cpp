// Notifications, the share sheet, opening addresses, analytics files, credentials and the sign-ins.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>

#include "harness.hpp"
#include "services/analytics/analytics.hpp"
#include "services/client/transport.hpp"
#include "services/device/credentials.hpp"
#include "services/device/notifications.hpp"
#include "services/device/share_sheet.hpp"
#include "services/signin/cloud_auth.hpp"
#include "services/signin/games_sign_in.hpp"

namespace services::testing {
namespace {

// Reads the bytes unchanged. A file that can't be opened gives an empty string, so a test that
// looks for absent text has to prove first that the file exists.
std::string Slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first object writes the answer and the schedule to n.json and is then destroyed; the second
// has to find both in that file, since nothing is scheduled on it again.
TEST(Notifications, AskOnceKeepTheScheduleAndShowWhatFallsDue) {
    TempDir dir;
    MainThreadQueue queue;
    auto life = MakeLifetime();
    int asked = 0;
    std::vector<int> shown;
    // Answers inside the call itself, so a granted flag that is still false right after
    // RequestPermission shows that StoredNotifications holds the answer back until the queue is
    // pumped.
    auto ask = [&](const std::function<void(bool)>& answer) { ++asked, answer(true); };
    auto notifier = [&](const ScheduledNotification& n) { return shown.push_back(n.id), true; };
    {
        StoredNotifications n(dir.File("n.json"), queue, ask, notifier);
        EXPECT_FALSE(n.Schedule({100, "main", "Come back", "QOR misses you", 50})) << "no permission yet";
        bool granted = false;
        n.RequestPermission(life, [&](bool g) { granted = g; });
        EXPECT_FALSE(granted) << "answers in a later frame";
        queue.Pump();
        EXPECT_TRUE(granted);
        EXPECT_TRUE(n.Schedule({100, "main", "Come back", "QOR misses you", 50}));
        EXPECT_TRUE(n.Schedule({101, "main", "Daily level", "A new level", 80}));
        // Scheduling id 100 again replaces the entry: its time moves from 50 to 60 and its text
        // changes. With 101 cancelled, one entry is left for the second object.
        EXPECT_TRUE(n.Schedule({100, "main", "Come back", "replaced", 60}));
        n.Cancel(101);
    }
    StoredNotifications n(dir.File("n.json"), queue, ask, notifier);
    n.RequestPermission(life, [](bool) {});
    queue.Pump();
    EXPECT_EQ(asked, 1) << "the answer is stored";
    ASSERT_EQ(n.Scheduled().size(), 1u);
    EXPECT_EQ(n.Scheduled()[0].text, "replaced");
    // One short of the due time 60. An entry that had kept its first time, 50, would be shown
    // here.
    n.Tick(59);
    EXPECT_TRUE(shown.empty());
    n.Tick(60);
    n.Tick(61);
    EXPECT_EQ(shown, std::vector<int>{100});
    EXPECT_TRUE(n.Scheduled().empty());
}

TEST(Notifications, ARepeatingOneComesBackAtItsNextTimeAfterARelaunch) {
    TempDir dir;
    MainThreadQueue queue;
    auto life = MakeLifetime();
    std::vector<std::int64_t> shownAt;
    std::int64_t now = 0;
    auto notifier = [&](const ScheduledNotification&) { return shownAt.push_back(now), true; };
    {
        StoredNotifications n(
            dir.File("n.json"), queue, [](auto answer) { answer(true); }, notifier);
        n.RequestPermission(life, [](bool) {});
        queue.Pump();
        // First due at 100, then every 24. The tick at 100 shows it and moves it to 124, so the
        // tick at 110 finds nothing due.
        ASSERT_TRUE(n.Schedule({102, "main", "Daily level", "A new level", 100, 24}));
        n.Tick(now = 100);
        n.Tick(now = 110);
    }
    StoredNotifications n(dir.File("n.json"), queue, nullptr, notifier);
    ASSERT_EQ(n.Scheduled().size(), 1u) << "a repeating notification stays after it is shown";
    EXPECT_EQ(n.Scheduled()[0].fire_at, 124);
    // A gap of several periods shows it once and moves on to the first time after it.
    n.Tick(now = 200);
    EXPECT_EQ(shownAt, (std::vector<std::int64_t>{100, 200}));
    // The steps after 124 are 148, 172, 196 and 220; the first one later than 200 is 220. The
    // missed times are not made up, so shownAt has two entries.
    EXPECT_EQ(n.Scheduled()[0].fire_at, 220);
}

TEST(ShareSheet, TheSheetCopiesItsText) {
    std::string clipboard;
    ShareSheet sheet([&](const std::string& t) { return clipboard = t, true; });
    EXPECT_FALSE(sheet.CopyText());
    sheet.Share({"My record", "I beat it! https://bopvex.example", "/tmp/share_screenshot.png"});
    EXPECT_EQ(sheet.Current()->picture, "/tmp/share_screenshot.png");
    EXPECT_TRUE(sheet.CopyText());
    EXPECT_EQ(clipboard, "I beat it! https://bopvex.example");
    sheet.Close();
    EXPECT_FALSE(sheet.Current());
}

TEST(Analytics, BothClientsStayWithinTheirBound) {
    TempDir dir;
    FileAnalytics design("design", dir.File("design.log"), 2000);
    FileAnalytics cloud("cloud", dir.File("cloud.log"), 2000);
    // Writes more than 2000 bytes to each log, so that both have to move older lines to their .1
    // file. The size checks need all four files, as file_size throws for a missing one.
    for (int i = 0; i < 200; ++i) {
        design.Event("MenuPlayButton", {{"i", std::to_string(i)}});
        cloud.AdEvent("shown", "mediation", "win");
    }
    design.ErrorEvent("error", std::string(5000, 'x'));  // larger than the bound: dropped
    for (const char* f : {"design.log", "design.log.1", "cloud.log", "cloud.log.1"}) {
        auto size = std::filesystem::file_size(dir.File(f));
        EXPECT_GT(size, 0u) << f;
        EXPECT_LE(size, 2000u) << f;
    }
    EXPECT_NE(Slurp(dir.File("design.log")).find("\"name\":\"MenuPlayButton\""), std::string::npos);
    // The last of the 200 events is still in the current file: the oversized event that came after
    // it was dropped without pushing it out.
    EXPECT_NE(Slurp(dir.File("design.log")).find("\"i\":\"199\""), std::string::npos);
}

TEST(Credentials, TheSealedFileIsPrivateUnreadableAndTamperProof) {
    TempDir dir;
    const std::string secret = "remember-me-0f3c2a";
    {
        SealedFileCredentials c(dir.path().string());
        EXPECT_TRUE(c.Set("BackendIdPassGuid", secret));
        EXPECT_TRUE(c.Set("EmailKey", "ann@example.com"));
        c.Remove("EmailKey");
    }
    for (const char* f : {"credentials.key", "credentials.sealed"}) {
        struct stat st {};
        ASSERT_EQ(stat(dir.File(f).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
    }
    EXPECT_EQ(Slurp(dir.File("credentials.sealed")).find(secret), std::string::npos);
    {
        auto c = OpenCredentials(dir.path().string());
        EXPECT_EQ(c->Get("BackendIdPassGuid"), secret);
        EXPECT_FALSE(c->Get("EmailKey"));
    }
    auto sealed = Slurp(dir.File("credentials.sealed"));
    // Flipping a bit with XOR is certain to change the byte, which writing a fixed value would not
    // be.
    sealed[sealed.size() / 2] ^= 1;
    // The temporary stream closes at the end of this statement, so the changed bytes are in the
    // file before the next object reads it.
    std::ofstream(dir.File("credentials.sealed"), std::ios::binary) << sealed;
    SealedFileCredentials tampered(dir.path().string());
    EXPECT_FALSE(tampered.Get("BackendIdPassGuid"));
}

TEST(SignIn, TheDesktopHasNoGamesServiceAndScriptsPlayEveryStatus) {
    MainThreadQueue queue;
    auto life = MakeLifetime();
    DesktopGamesSignIn desktop(queue);
    std::optional<SignInStatus> got;
    desktop.SignIn(false, life, [&](SignInStatus s) { got = s; });
    queue.Pump();
    EXPECT_EQ(got, SignInStatus::kNotAuthenticated);

    std::set<std::string> names;
    // Counts on the statuses being numbered from 0 without gaps and on kAlreadyInProgress being
    // the last. Two statuses with the same name would make the set smaller than 9.
    for (int s = 0; s <= static_cast<int>(SignInStatus::kAlreadyInProgress); ++s) {
        names.insert(StatusName(static_cast<SignInStatus>(s)));
    }
    EXPECT_EQ(names.size(), 9u);

    ScriptedGamesSignIn scripted(queue);
    scripted.next_status = SignInStatus::kSuccess;
    scripted.user_id = "g1";
    scripted.server_code = "code-g1";
    std::vector<SignInStatus> answers;
    scripted.SignIn(true, life, [&](SignInStatus s) { answers.push_back(s); });
    // Asked before the queue is pumped, so the first sign-in is still open and this one is
    // answered with kAlreadyInProgress, after the first one's answer.
    scripted.SignIn(true, life, [&](SignInStatus s) { answers.push_back(s); });
    queue.Pump();
    EXPECT_EQ(answers, (std::vector<SignInStatus>{SignInStatus::kSuccess, SignInStatus::kAlreadyInProgress}));
    std::optional<std::string> code;
    scripted.RequestServerCode(life, [&](auto c) { code = c; });
    queue.Pump();
    EXPECT_EQ(code, "code-g1");
}

TEST(SignIn, TheCloudSignInIsTheBackendsGamesServiceLogin) {
    TempDir dir;
    WorldOptions options;
    options.path = dir.File("w.sqlite");
    // Plays the games service: one proof is good and names the user g1, and nullopt turns down the
    // rest.
    options.verify_games_proof = [](const std::string& p) -> std::optional<std::string> {
        return p == "code-g1" ? std::optional<std::string>("g1") : std::nullopt;
    };
    Error error;
    std::shared_ptr<World> world = World::Open(options, &error);
    MainThreadQueue queue;
    WorldClient client(MakeLocalTransport(world), queue);
    ASSERT_TRUE(
        Await<LoginResult>(queue, [&](auto r) { client.LoginWithGamesService("code-g1", true, r); }).ok());
    BackendCloudAuth cloud(client);
    // g1 is the user id, not the proof, so it is refused, and a refused sign-in leaves no current
    // user.
    EXPECT_EQ(Await<CloudUser>(queue, [&](auto r) { cloud.SignInWithGamesCode("g1", r); }).code(),
              ErrorCode::kNotAuthorized);
    EXPECT_FALSE(cloud.CurrentUser());
    auto user = Await<CloudUser>(queue, [&](auto r) { cloud.SignInWithGamesCode("code-g1", r); });
    ASSERT_TRUE(user.ok());
    EXPECT_EQ(cloud.CurrentUser()->user_id, user.value->user_id);
}

}  // namespace
}  // namespace services::testing
