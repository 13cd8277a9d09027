/*
 * Checks an address and hands it to a launcher as a program name with its arguments, so no shell
 * parses it. Unless another launcher was given, the program is spawned as a child process.
 */
#include "services/device/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace services {

namespace {
bool Spawn(const std::vector<std::string>& args) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    argv.reserve(copy.size() + 1);
    // These pointers reach into copy, which must stay alive and unchanged until the spawn has
    // returned.
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Without a wait the finished child would stay a zombie; pid is captured by value because this
    // function has returned by then.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reap it without waiting here
    return true;
}
}  // namespace

UrlOpener::UrlOpener(std::function<bool(const std::vector<std::string>&)> launch)
    : launch_(launch ? std::move(launch) : Spawn) {}

bool UrlOpener::Acceptable(const std::string& url) {
    bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme || url.size() > 2048) return false;
    // The address begins with one of the two schemes, so the find succeeds: the host starts at
    // index 8 for https and 7 for http.
    auto host_start = url.find("://") + 3;
    if (host_start >= url.size() || url[host_start] == '/') return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!Acceptable(url)) return false;
    return launch_({"xdg-open", url});
}

}  // namespace services
