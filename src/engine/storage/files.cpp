/*
 * Reads, lists, removes and replaces whole files, and reports failure through return values.
 * WriteAtomic makes the folder, writes and syncs a temporary file beside the target, renames it
 * over the target and then syncs the folder; that order is what keeps a half-written file from
 * showing under the real name. WriteAtomic and EnsureFolder log their failures, while Read, Exists
 * and Remove fail silently.
 */
#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/scene/log.hpp"

namespace engine::files {
namespace {

// write may take fewer bytes than asked, so the loop goes on from done: of 10 bytes with 4 taken,
// the next call offers 6 from offset 4. Empty contents succeed without a call.
bool WriteAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            // A signal came before any byte was taken, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The name stays in the target's own folder because rename cannot cross file systems.
std::string TemporaryName(const std::filesystem::path& path) {
    static std::mt19937_64 generator{std::random_device{}()};
    return path.string() + ".tmp" + std::to_string(generator() % 1000000);
}

}  // namespace

bool WriteAtomic(const std::filesystem::path& path, const std::string& contents) {
    if (!EnsureFolder(path.parent_path())) return false;
    std::string temporary = TemporaryName(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log::Error("cannot write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        log::Error("cannot write {}: {}", path.string(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last. A failure here is ignored, since the new
    // file is already in place.
    int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Remove(const std::filesystem::path& path) {
    std::error_code ec;
    // False means either that nothing was there or that removal failed.
    return std::filesystem::remove(path, ec);
}

std::vector<std::string> List(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == extension) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool EnsureFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) log::Error("cannot create folder {}: {}", folder.string(), ec.message());
    // create_directories returns false for a folder that already exists, so the error code decides
    // instead.
    return !ec;
}

}  // namespace engine::files
