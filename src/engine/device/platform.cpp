/*
 * Answers the game's questions about the device from POSIX calls, system files and a few globals.
 * The opener and the network answer can be overridden, and an override is consulted before the
 * system is. The screen and frame rate are plain stored values that other code sets and reads. The
 * device id alone is persistent, living in the data folder that the paths code selects.
 */
#include "engine/device/platform.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <thread>

#include "engine/device/paths.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/storage/files.hpp"

extern char** environ;

namespace engine::platform {
namespace {

std::function<bool(const std::string&)> g_opener;
std::optional<bool> g_network;
Screen g_screen;
int g_frameRate = 60;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Starts xdg-open with the URL as its one argument, and reaps it in the background.
bool Launch(const std::string& url) {
    std::string program = "xdg-open";
    // The URL travels as a single argument with no shell in between, so characters such as & or ;
    // are not interpreted. The cast only satisfies the argv type.
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        log::Warning("cannot start {} to open a link", program);
        return false;
    }
    // A child that is never waited for stays behind as a zombie; the detached thread waits so that
    // the caller need not.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

// A file that cannot be opened yields an empty string, the same as an empty first line.
std::string ReadLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

bool IsHexId(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) &&
                      !std::isupper(static_cast<unsigned char>(c));
           });
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
    if (url.size() > 2048) return false;
    std::string lower = Lower(url);
    size_t rest = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (rest == 0 || rest >= url.size() || url[rest] == '/' || url[rest] == '@') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        log::Warning("refused to open a link that is not http(s)");
        return false;
    }
    // The check above runs before a replaced opener too, so tests see the same refusals as the
    // desktop.
    return g_opener ? g_opener(url) : Launch(url);
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
    g_opener = std::move(opener);
}

bool NetworkReachable() {
    if (g_network) return *g_network;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An entry may carry no address at all, so the null test must come before the family is
        // read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING)) {
            continue;
        }
        if (a->ifa_addr->sa_family == AF_INET) found = true;
        if (a->ifa_addr->sa_family == AF_INET6) {
            // A link-local address alone reaches no further than the cable.
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            // Plain assignment cannot undo an earlier success, because the loop stops as soon as
            // one address has counted.
            found = !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr);
        }
    }
    ::freeifaddrs(list);
    return found;
}

void SetNetworkOverride(std::optional<bool> reachable) {
    g_network = reachable;
}

std::string DeviceModel() {
    std::string vendor = ReadLine("/sys/class/dmi/id/sys_vendor");
    std::string product = ReadLine("/sys/class/dmi/id/product_name");
    std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    // Control characters are removed before the emptiness test, so a name made only of them still
    // falls back to "Linux PC".
    std::erase_if(model, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return model.empty() ? "Linux PC" : model.substr(0, 80);
}

std::string DeviceId() {
    static std::filesystem::path cachedFor;
    static std::string cached;
    const std::filesystem::path file = paths::DataFolder() / "device_id";
    // The cache is tied to the file's path: after SetDataFolder points elsewhere, the id is read
    // or made anew for that folder.
    if (file == cachedFor && !cached.empty()) return cached;
    std::string id = files::Read(file).value_or("");
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    // A missing, cut short or edited file fails the check and is replaced by a new id.
    if (!IsHexId(id)) {
        std::random_device random;
        static const char* digits = "0123456789abcdef";
        id.clear();
        // Each digit takes the low 4 bits of one random draw, which makes 128 bits over the 32
        // digits.
        for (int i = 0; i < 32; ++i) id += digits[random() & 15u];
        files::WriteAtomic(file, id + "\n");
    }
    cachedFor = file;
    cached = id;
    return id;
}

// The reference is to the live global, so a later SetScreen changes what its holder sees; copy it
// to keep or edit a value.
const Screen& GetScreen() {
    return g_screen;
}
void SetScreen(const Screen& screen) {
    g_screen = screen;
}

// This only files a request; App::Tick looks at it once the frame has run.
void Quit(Engine& engine) {
    engine.RequestQuit();
}

int TargetFrameRate() {
    return g_frameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    // Out-of-range values move to the nearest bound, 0 to 10 and 1000 to 240, so a stored rate can
    // be divided by.
    g_frameRate = std::clamp(framesPerSecond, 10, 240);
}

}  // namespace engine::platform
