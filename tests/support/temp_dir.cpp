/*
 * Ties a uniquely named folder to an object's lifetime; removal errors go into an unread error
 * code.
 */
#include "support/temp_dir.hpp"

#include <unistd.h>

#include <stdexcept>

namespace support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bopvex-XXXXXX").string();
    // mkdtemp writes the chosen name into pattern itself.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace support
