// bopvex-server: serves one world database over HTTP(S) to many players, and lets its operator set the
// title data and the story and challenge lists.
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "games_verifier.hpp"
#include "services/world/world.hpp"

namespace {

const char* const kUsage = R"(usage: bopvex-server [options]

Serves the Bopvex world (accounts, player data, leaderboards, title data and the level documents).

  --listen HOST:PORT     address to listen on (default 127.0.0.1:8420; port 0 picks a free one)
  --db PATH              the world database (default world.sqlite; created and seeded when missing)
  --seed DIR             the starter world for a new database (default the game's assets/world)
  --cert FILE --key FILE serve HTTPS with this certificate and private key (PEM)
  --games-verifier PROG  checks games-service proofs: PROG reads a proof on stdin and, when the games
                         service vouches for it, prints the user id and exits 0. Without it,
                         games-service logins are refused
  --help                 this text

Operator commands (apply to --db, then exit):
  --set-title KEY=FILE   set title data KEY to the contents of FILE
  --set-challenges FILE  replace the "Challenges" document (challenge, story and story-hint lists)
                         with the JSON object in FILE

Stops cleanly on SIGTERM or SIGINT. Clients must use https unless the server listens on loopback.
)";

std::string ReadFile(const std::string& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    *ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An installed server seeds from the installed game's world; a built one from the tree's.
std::string DefaultSeedFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto installed = exe.parent_path().parent_path() / "share" / "bopvex" / "assets" / "world";
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return BOPVEX_WORLD_SEED_DIR;
}

constexpr size_t kThreads = 256;
constexpr size_t kRequestsPerConnection = 1000;

// Requests above this size (a level or the catalogue being written) are served a few at a time, so
// that many of them at once hold a bounded amount of memory.
constexpr size_t kSmallRequest = size_t{1} << 20;
class LargeRequests {
  public:
    class Slot {
      public:
        explicit Slot(LargeRequests& gate) : gate_(gate) {
            std::unique_lock lock(gate_.mutex_);
            gate_.free_.wait(lock, [&] { return gate_.taken_ < kAtOnce; });
            ++gate_.taken_;
        }
        ~Slot() {
            std::lock_guard lock(gate_.mutex_);
            --gate_.taken_;
            gate_.free_.notify_one();
        }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;

      private:
        LargeRequests& gate_;
    };

  private:
    static constexpr int kAtOnce = 4;
    std::mutex mutex_;
    std::condition_variable free_;
    int taken_ = 0;
};

int Fail(const std::string& message) {
    std::cerr << "bopvex-server: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string listen = "127.0.0.1:8420", db = "world.sqlite", seed = DefaultSeedFolder(), cert, key,
                verifier;
    std::vector<std::pair<std::string, std::string>> titles;
    std::string challenges;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "bopvex-server: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--listen") {
            listen = value();
        } else if (a == "--db") {
            db = value();
        } else if (a == "--seed") {
            seed = value();
        } else if (a == "--cert") {
            cert = value();
        } else if (a == "--key") {
            key = value();
        } else if (a == "--games-verifier") {
            verifier = value();
        } else if (a == "--set-title") {
            auto kv = value();
            auto eq = kv.find('=');
            if (eq == std::string::npos) return Fail("--set-title wants KEY=FILE");
            titles.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--set-challenges") {
            challenges = value();
        } else {
            std::cerr << "bopvex-server: unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }

    services::Error error;
    services::WorldOptions options;
    options.path = db;
    options.seed_dir = seed;
    if (!verifier.empty()) options.verify_games_proof = ProgramVerifier(verifier);
    std::unique_ptr<services::World> world = services::World::Open(options, &error);
    if (!world) return Fail(error.message);

    if (!titles.empty() || !challenges.empty()) {
        for (auto& [k, file] : titles) {
            bool ok = false;
            auto text = ReadFile(file, &ok);
            if (!ok) return Fail("cannot read " + file);
            if (auto e = world->SetTitleData(k, text); e.code != services::ErrorCode::kNone)
                return Fail(e.message);
            std::cout << "title data " << k << " set\n";
        }
        if (!challenges.empty()) {
            bool ok = false;
            auto text = ReadFile(challenges, &ok);
            if (!ok) return Fail("cannot read " + challenges);
            auto e = world->SetOperatorDocument("Challenges", "Challenges", text);
            if (e.code != services::ErrorCode::kNone) return Fail(e.message);
            std::cout << "Challenges document set\n";
        }
        return 0;
    }

    auto colon = listen.rfind(':');
    if (colon == std::string::npos) return Fail("--listen wants HOST:PORT");
    std::string host = listen.substr(0, colon);
    int port = std::atoi(listen.c_str() + colon + 1);

    std::unique_ptr<httplib::Server> server;
    if (!cert.empty() || !key.empty()) {
        if (cert.empty() || key.empty()) return Fail("--cert and --key go together");
        auto ssl = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        if (!ssl->is_valid()) return Fail("the certificate or key cannot be loaded");
        server = std::move(ssl);
    } else {
        server = std::make_unique<httplib::Server>();
    }
    server->set_tcp_nodelay(true);
    // The listening socket is remembered as it is made: the library listens with a queue of only five
    // connections, and players coming back all at once (after a restart) would find it full.
    int listening = -1;
    server->set_socket_options([&listening](socket_t sock) {
        httplib::default_socket_options(sock);
        listening = sock;
    });
    // A kept-alive connection holds its thread until it has been idle for the keep-alive time, so there
    // are threads for many more players than cores; the world itself lets only a few reads run at once.
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server->set_keep_alive_timeout(2);
    // Every new connection costs a handshake, and queues behind the connections holding the threads;
    // a connection that has been served this many requests makes way for the others.
    server->set_keep_alive_max_count(kRequestsPerConnection);
    server->set_payload_max_length(services::World::kMaxRequest + size_t{64} * 1024);
    LargeRequests large;
    server->Post(R"(/api/([a-z._]{1,32}))", [&](const httplib::Request& req, httplib::Response& res,
                                                const httplib::ContentReader& read) {
        std::string body;
        std::optional<LargeRequests::Slot> slot;
        bool whole = read([&](const char* data, size_t length) {
            if (!slot && body.size() + length > kSmallRequest) slot.emplace(large);
            body.append(data, length);
            return true;
        });
        if (!whole) {  // cut off, or over the bound (then the status is already 413)
            if (res.status == -1) res.status = 400;
            return;
        }
        std::string ticket;
        auto auth = req.get_header_value("Authorization");
        if (auth.rfind("Bearer ", 0) == 0) ticket = auth.substr(7);
        auto answer = world->Handle(req.matches[1], body, ticket);
        if (answer.error.code == services::ErrorCode::kNone) {
            res.set_content(answer.body, "application/json");
            return;
        }
        res.status = answer.error.code == services::ErrorCode::kUnavailable ? 503 : 400;
        std::string message;
        for (char c : answer.error.message) {  // the message is plain text; keep the JSON well formed
            if (c == '"' || c == '\\') message += '\\';
            if (static_cast<unsigned char>(c) >= 0x20) message += c;
        }
        res.set_content(
            "{\"code\":" + std::to_string(answer.error.Code()) + ",\"message\":\"" + message + "\"}",
            "application/json");
    });

    // SIGTERM and SIGINT are taken by one thread, which stops the server; the others never see them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stop_signals, &sig);
        server->stop();
    });

    int bound = port == 0 ? server->bind_to_any_port(host) : (server->bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        // Wakes the thread that waits for a stop signal in sigwait; it ends on its own.
        pthread_kill(stopper.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
        stopper.join();
        return Fail("cannot listen on " + listen);
    }
    if (listening >= 0) ::listen(listening, SOMAXCONN);  // a larger queue for the same socket
    std::cout << "listening on " << host << ":" << bound << std::endl;
    server->listen_after_bind();
    if (stopper.joinable()) {
        // Wakes the thread that waits for a stop signal in sigwait; it ends on its own.
        pthread_kill(stopper.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
        stopper.join();
    }
    std::cout << "stopped" << std::endl;
    return 0;
}
