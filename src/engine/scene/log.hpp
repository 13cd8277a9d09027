#pragma once
// The engine's log. Lines go to standard error and, once a file is set, to a size-bounded file.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Sends the log also to a file, which is restarted (the old one kept as ".1") past maxBytes.
void SetFile(const std::string& path, size_t maxBytes = size_t{2} * 1024 * 1024);
/// Keeps lines off standard error (tests keep their output clean with it).
void SetQuiet(bool quiet);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
