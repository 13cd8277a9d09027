// bopvex-server as its operator and its players meet it: help, clean stops, crashes, operator commands.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "harness.hpp"
#include "services/client/transport.hpp"

namespace services::testing {
namespace {

std::unique_ptr<WorldClient> ClientOf(const ServerProcess& server, MainThreadQueue& queue) {
    Error error;
    return std::make_unique<WorldClient>(MakeHttpTransport(server.Url(), "", &error), queue);
}

TEST(Server, HelpNamesEveryOption) {
    std::string out;
    EXPECT_EQ(RunServer({"--help"}, &out), 0);
    for (const char* option : {"--listen", "--db", "--cert", "--key", "--set-title", "--set-challenges",
                               "--games-verifier", "SIGTERM"}) {
        EXPECT_NE(out.find(option), std::string::npos) << option;
    }
    out.clear();
    EXPECT_NE(RunServer({"--bogus"}, &out), 0);
}

TEST(Server, AnAcknowledgedWriteSurvivesKillNineAndSigtermStopsCleanly) {
    TempDir dir;
    MainThreadQueue queue;
    {
        ServerProcess server(dir.File("w.sqlite"));
        auto c = ClientOf(server, queue);
        ASSERT_TRUE(Await<LoginResult>(queue, [&](auto r) { c->LoginWithCustomId("keeper", true, r); }).ok());
        ASSERT_TRUE(
            Await<Done>(queue, [&](auto r) { c->Set("Scores", "kept", R"({"n":7})", false, r); }).ok());
        EXPECT_EQ(server.Stop(SIGKILL), 128 + SIGKILL);
    }
    ServerProcess server(dir.File("w.sqlite"));
    auto c = ClientOf(server, queue);
    auto kept = Await<std::optional<std::string>>(queue, [&](auto r) { c->Get("Scores", "kept", r); });
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.value->value_or(""), R"({"n":7})");
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(Server, TheOperatorSetsTitleDataAndTheStoryLists) {
    TempDir dir;
    std::string db = dir.File("w.sqlite");
    {
        std::ofstream(dir.File("greet.txt")) << "Hello, operator";
        std::ofstream(dir.File("lists.json"))
            << R"({"Challenges":"[]","Story":"[\"online_mapX (by Y)\"]","StoryText":"[]"})";
        std::ofstream(dir.File("broken.json")) << "{nope";
    }
    std::string out;
    EXPECT_EQ(RunServer({"--db", db, "--set-title", "Greetings=" + dir.File("greet.txt"), "--set-challenges",
                         dir.File("lists.json")},
                        &out),
              0)
        << out;
    out.clear();
    EXPECT_NE(RunServer({"--db", db, "--set-challenges", dir.File("broken.json")}, &out), 0);

    ServerProcess server(db);
    MainThreadQueue queue;
    auto c = ClientOf(server, queue);
    auto title = Await<TextMap>(queue, [&](auto r) { c->GetTitleData({"Greetings"}, r); });
    EXPECT_EQ(title.value->at("Greetings"), "Hello, operator");
    auto lists =
        Await<std::optional<std::string>>(queue, [&](auto r) { c->Get("Challenges", "Challenges", r); });
    EXPECT_NE(lists.value->value_or("").find("online_mapX (by Y)"), std::string::npos);
}

TEST(Server, ServesHttpsToAClientThatTrustsItsCertificate) {
    TempDir dir;
    std::string cert = dir.File("cert.pem"), key = dir.File("key.pem");
    std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout '" +
        key + "' -out '" + cert + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl tool to make a certificate";
    ServerProcess server(dir.File("w.sqlite"), BOPVEX_WORLD_SEED_DIR, {"--cert", cert, "--key", key});
    MainThreadQueue queue;
    for (bool trusted : {true, false}) {
        Error error;
        auto transport = MakeHttpTransport(server.Url(), trusted ? cert : std::string(), &error);
        ASSERT_TRUE(transport) << error.message;
        WorldClient c(std::move(transport), queue);
        auto title = Await<TextMap>(queue, [&](auto r) { c.GetTitleData({"minVersion"}, r); });
        EXPECT_EQ(title.ok(), trusted) << (title.error ? title.error->message : "");
        if (!trusted) {
            EXPECT_EQ(title.code(), ErrorCode::kUnavailable);
        }
    }
}

TEST(Server, GamesServiceLoginsGoThroughTheOperatorsVerifier) {
    TempDir dir;
    std::string verifier = dir.File("verify.sh");
    std::ofstream(verifier) << "#!/bin/sh\nread proof\n[ \"$proof\" = \"code-for-g7\" ] && echo g7\n";
    std::filesystem::permissions(verifier, std::filesystem::perms::owner_all);
    ServerProcess server(dir.File("w.sqlite"), BOPVEX_WORLD_SEED_DIR, {"--games-verifier", verifier});
    MainThreadQueue queue;
    auto c = ClientOf(server, queue);
    auto login = [&](const std::string& proof) {
        return Await<LoginResult>(queue, [&](auto r) { c->LoginWithGamesService(proof, true, r); });
    };
    EXPECT_EQ(login("g7").code(), ErrorCode::kNotAuthorized);
    auto first = login("code-for-g7");
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first.value->newly_created);
    EXPECT_EQ(login("code-for-g7").value->player_id, first.value->player_id);
}

TEST(Server, RefusesAnUnusableDatabaseOrCertificate) {
    TempDir dir;
    {
        std::ofstream(dir.File("junk.sqlite")) << std::string(5000, 'j');
        std::ofstream(dir.File("cert.pem")) << "not a certificate";
    }
    std::string out;
    EXPECT_NE(RunServer({"--db", dir.File("junk.sqlite"), "--listen", "127.0.0.1:0"}, &out), 0);
    EXPECT_NE(out.find("cannot be used"), std::string::npos) << out;
    out.clear();
    EXPECT_NE(RunServer({"--db", dir.File("w.sqlite"), "--listen", "127.0.0.1:0", "--cert",
                         dir.File("cert.pem"), "--key", dir.File("cert.pem")},
                        &out),
              0);
}

}  // namespace
}  // namespace services::testing
