// bopvex-server as its operator and its players meet it: help, clean stops, crashes, operator commands.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "harness.hpp"
#include "services/client/transport.hpp"

namespace services::testing {
namespace {

std::unique_ptr<WorldClient> ClientOf(const ServerProcess& server, MainThreadQueue& queue) {
    Error error;
    return std::make_unique<WorldClient>(MakeHttpTransport(server.Url(), "", &error), queue);
}

// A connection to the loopback port succeeds when some process listens there, which tells whether
// a server lives without being its parent.
bool Listening(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool open = connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
    close(fd);
    return open;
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
        // SIGKILL gives the server no chance to save anything, so the write has to be in the
        // database file by the time it was acknowledged. Stop reports the signal as 128 + 9 = 137.
        EXPECT_EQ(server.Stop(SIGKILL), 128 + SIGKILL);
    }
    ServerProcess server(dir.File("w.sqlite"));
    auto c = ClientOf(server, queue);
    auto kept = Await<std::optional<std::string>>(queue, [&](auto r) { c->Get("Scores", "kept", r); });
    ASSERT_TRUE(kept.ok());
    // The outer value says that the call succeeded, the inner one that the document exists; a lost
    // document becomes an empty string here and fails the comparison.
    EXPECT_EQ(kept.value->value_or(""), R"({"n":7})");
    // 0 means that the server handled the signal and exited by itself; dying of it would give 128
    // + 15 = 143.
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(Server, ATestThatCrashesLeavesNoServerRunning) {
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);  // the server must not hold the pipe open
    pid_t test = fork();
    ASSERT_GE(test, 0);
    if (test == 0) {
        // A test that starts a server and dies before any destructor can stop it.
        close(fds[0]);
        ServerProcess server(dir.File("w.sqlite"));
        std::string url = server.Url();
        std::string said = std::to_string(server.Pid()) + " " + url.substr(url.rfind(':') + 1) + "\n";
        if (write(fds[1], said.data(), said.size()) < 0) _exit(1);
        // SIGKILL runs no destructor, so what is left to end the server is the parent-death signal
        // that Spawn asked for.
        raise(SIGKILL);
    }
    // Without this the read below would wait forever if the child died before it wrote its line.
    close(fds[1]);
    std::string said;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') said += c;
    close(fds[0]);
    int status = 0;
    waitpid(test, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the crashing test ended otherwise";
    int server = 0, port = 0;
    ASSERT_EQ(std::sscanf(said.c_str(), "%d %d", &server, &port), 2) << said;
    ASSERT_GT(port, 0);

    // The server is a grandchild, which waitpid can't wait for, and it ends a moment after its
    // parent, so the port is polled for up to 5 s.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Listening(port) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    bool left = Listening(port);
    EXPECT_FALSE(left) << "the server outlived the test that started it";
    if (left) kill(server, SIGKILL);
}

TEST(Server, TheOperatorSetsTitleDataAndTheStoryLists) {
    TempDir dir;
    std::string db = dir.File("w.sqlite");
    {
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before a server process reads them. The values in lists.json are strings that hold JSON
        // lists themselves.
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
    // Refused for broken JSON; the lists checked at the end are those of the run before, so the
    // failed run must not have replaced them.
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
    // The certificate signs itself, so a client that is given the file can check the server
    // against it directly. It names the IP address because the clients connect by address.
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
        // The transport is made in both rounds; a certificate the client does not trust shows up
        // later, as kUnavailable on the first call.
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
    // Prints the user id g7 for the one good proof; for other input it prints nothing and exits
    // with a failure status.
    std::ofstream(verifier) << "#!/bin/sh\nread proof\n[ \"$proof\" = \"code-for-g7\" ] && echo g7\n";
    // The script must be executable, and its stream is closed by now, as Linux refuses to run a
    // file that is still open for writing.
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
    // The same proof names the same user again, so the second login finds the first account
    // instead of creating another.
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
    // The database path is a usable one this time, so the certificate is what stops the server.
    EXPECT_NE(RunServer({"--db", dir.File("w.sqlite"), "--listen", "127.0.0.1:0", "--cert",
                         dir.File("cert.pem"), "--key", dir.File("cert.pem")},
                        &out),
              0);
}

}  // namespace
}  // namespace services::testing
