/*
 * Writes each message as one line to stderr and, once SetFile has opened one, to a log file of
 * limited size. All state sits in a single sink, and its mutex is held for the whole of each call.
 */
#include "engine/scene/log.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine::log {
namespace {

struct Sink {
    std::mutex mutex;
    std::ofstream file;
    std::string path;
    size_t maxBytes = 0;
    size_t written = 0;
    bool quiet = false;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

const char* LevelName(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "info";
}

// The caller holds the mutex. The check follows the write, so a file may pass the limit by part of
// a line: at a limit of 100, 90 bytes plus 20 make 110, then it rotates. One older file is kept.
void RotateIfFull(Sink& sink) {
    if (sink.written < sink.maxBytes) return;
    sink.file.close();
    std::error_code ignored;
    std::filesystem::rename(sink.path, sink.path + ".1", ignored);
    sink.file.open(sink.path, std::ios::trunc);
    sink.written = 0;
}

}  // namespace

void Write(Level level, std::string_view message) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    std::string line = fmt::format("[{}] {}\n", LevelName(level), message);
    // Errors reach stderr even when quiet.
    if (!sink.quiet || level == Level::Error) std::fputs(line.c_str(), stderr);
    if (sink.file.is_open()) {
        sink.file << line;
        sink.file.flush();
        sink.written += line.size();
        RotateIfFull(sink);
    }
}

void SetFile(const std::string& path, size_t maxBytes) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    sink.file.close();
    sink.path = path;
    sink.maxBytes = maxBytes;
    std::error_code ec;
    // The file is opened for appending, so what it already holds counts towards the limit.
    sink.written = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    sink.file.open(path, std::ios::app);
}

void SetQuiet(bool quiet) {
    std::lock_guard lock(TheSink().mutex);
    TheSink().quiet = quiet;
}

}  // namespace engine::log
