/*
 * Runs the real server binary as a child process and gives tests a world to connect to, either
 * inside the test process or behind that server. Spawn forks the server with its output on a pipe;
 * ServerProcess reads the port from the first line of that output, while RunServer reads
 * everything until the server ends. MakeBacking chooses between the two worlds, and the clients of
 * one Backing share its queue, so their answers reach the test when it pumps that queue.
 */
#include "harness.hpp"

#include <fcntl.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "services/client/transport.hpp"

namespace services::testing {

namespace {
pid_t Spawn(const std::vector<std::string>& args, int* out_fd) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // The server dies with the test process, also when the test crashes or is killed, so that no
        // server is left running. The signal is tied to the thread that forked: tests start servers
        // from their own thread. If the test has already gone, the request came too late: stop here.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        std::vector<char*> argv;
        std::string binary = BOPVEX_SERVER_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached when execv fails. _exit skips the exit handlers and stdio buffers that the child
        // inherited from the test.
        _exit(127);
    }
    // While the parent held a write end of its own, its reads would never reach the end of the
    // output.
    close(fds[1]);
    *out_fd = fds[0];
    return pid;
}

std::string ReadLine(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}
}  // namespace

ServerProcess::ServerProcess(const std::string& db, const std::string& seed, std::vector<std::string> extra) {
    int fd = -1;
    std::vector<std::string> args = {"--listen", "127.0.0.1:0", "--db", db, "--seed", seed};
    https_ = std::find(extra.begin(), extra.end(), "--cert") != extra.end();
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = Spawn(args, &fd);
    // Blocks until the server has written a line or ended. Port 0 in the arguments lets the system
    // choose, so the port is learned here: a line that opens with "listening on" and ends in
    // ":40123" gives 40123, and any other opening leaves port_ at 0.
    std::string line = ReadLine(fd);
    close(fd);
    auto colon = line.rfind(':');
    if (line.rfind("listening on", 0) == 0 && colon != std::string::npos)
        port_ = std::atoi(line.c_str() + colon + 1);
    EXPECT_GT(port_, 0) << "the server said: " << line;
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the process as reaped: a second Stop returns -1, and the destructor sends no signal to
    // a pid the system may have reused.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunServer(const std::vector<std::string>& args, std::string* output) {
    int fd = -1;
    pid_t pid = Spawn(args, &fd);
    char buf[4096];
    // Reads to the end before waiting, since a server that filled the pipe would block and never
    // exit. The text is appended, so callers clear the string between runs.
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) output->append(buf, static_cast<std::size_t>(n));
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool PumpUntil(MainThreadQueue& queue, const std::function<bool()>& pred, int ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The condition is tested before the deadline, so a late success still counts as one.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        queue.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

namespace {

class LocalBacking : public Backing {
  public:
    LocalBacking(const std::string& dir, const std::string& seed) {
        Error error;
        WorldOptions options;
        options.path = dir + "/world.sqlite";
        options.seed_dir = seed;
        world_ = World::Open(options, &error);
        EXPECT_TRUE(world_) << error.message;
    }
    std::unique_ptr<WorldClient> NewClient(ServiceFaults faults) override {
        return std::make_unique<WorldClient>(MakeLocalTransport(world_), queue, faults);
    }

  private:
    std::shared_ptr<World> world_;
};

class ServerBacking : public Backing {
  public:
    ServerBacking(const std::string& dir, const std::string& seed) : server_(dir + "/world.sqlite", seed) {}
    std::unique_ptr<WorldClient> NewClient(ServiceFaults faults) override {
        Error error;
        auto transport = MakeHttpTransport(server_.Url(), "", &error);
        EXPECT_TRUE(transport) << error.message;
        return std::make_unique<WorldClient>(std::move(transport), queue, faults);
    }

  private:
    ServerProcess server_;
};

}  // namespace

std::unique_ptr<Backing> MakeBacking(const std::string& kind, const std::string& dir,
                                     const std::string& seed) {
    // Any kind other than "server" gives the world inside the test process.
    if (kind == "server") return std::make_unique<ServerBacking>(dir, seed);
    return std::make_unique<LocalBacking>(dir, seed);
}

std::string LoginNewDevice(Backing& b, WorldClient& c) {
    static int counter = 0;
    // The counter separates calls within one process; the pid and the clock separate processes
    // that use the same world.
    std::string device = "device-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-" +
                         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    auto r = Await<LoginResult>(b.queue, [&](auto reply) { c.LoginWithDeviceId(device, true, reply); });
    EXPECT_TRUE(r.ok());
    return r.value ? r.value->player_id : "";
}

}  // namespace services::testing
