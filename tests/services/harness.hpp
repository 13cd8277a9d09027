#pragma once
// Test harness: a temporary folder, a real server process, a world reached either way, and Await, which
// pumps the main-thread queue until one answer has arrived.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "services/client/world_client.hpp"
#include "support/temp_dir.hpp"

namespace services::testing {

using support::TempDir;

class ServerProcess {
  public:
    // Starts bopvex-server on a free loopback port and waits until it listens.
    explicit ServerProcess(const std::string& db, const std::string& seed = BOPVEX_WORLD_SEED_DIR,
                           std::vector<std::string> extra = {});
    ~ServerProcess();
    std::string Url() const {
        return (https_ ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(port_);
    }
    int Stop(int signal);  // sends the signal and returns the exit status (or 128 + signal)
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    bool https_ = false;
};

// Runs bopvex-server with these arguments to the end; returns its exit code and output.
int RunServer(const std::vector<std::string>& args, std::string* output);

// Where the clients of one test connect.
class Backing {
  public:
    virtual ~Backing() = default;
    virtual std::unique_ptr<WorldClient> NewClient(ServiceFaults faults = {}) = 0;
    MainThreadQueue queue;
};
/// A world of the given kind in the folder, seeded from the given starter world.
std::unique_ptr<Backing> MakeBacking(const std::string& kind, const std::string& dir,
                                     const std::string& seed = BOPVEX_WORLD_SEED_DIR);

template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<Error> error;
    bool ok() const { return value.has_value(); }
    ErrorCode code() const { return error ? error->code : ErrorCode::kNone; }
    // Empty when the call succeeded or never answered.
    std::string message() const { return error ? error->message : std::string(); }
};

// Issues one call and pumps until it answers (10 s unless told otherwise).
template <class T, class Call>
Outcome<T> Await(MainThreadQueue& queue, Call call, std::chrono::seconds limit = std::chrono::seconds(10)) {
    auto life = MakeLifetime();
    auto out = std::make_shared<Outcome<T>>();
    bool done = false;
    call(Reply<T>{life,
                  [&, out](const T& v) {
                      out->value = v;
                      done = true;
                  },
                  [&, out](const Error& e) {
                      out->error = e;
                      done = true;
                  }});
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        queue.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(done) << "no answer within " << limit.count() << " s";
    return *out;
}

// Pumps until `pred` holds or a timeout passes.
bool PumpUntil(MainThreadQueue& queue, const std::function<bool()>& pred, int ms = 10000);

// Logs a fresh device account in and returns its id.
std::string LoginNewDevice(Backing& b, WorldClient& c);

}  // namespace services::testing
