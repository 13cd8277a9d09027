/*
 * Turns each event into one line of JSON and appends it to a local file. The three event methods
 * differ only in the fields they build; Append does the size check, the rotation and the write.
 */
#include "services/analytics/analytics.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace services {

using nlohmann::json;

FileAnalytics::FileAnalytics(std::string client, std::string file, std::uintmax_t max_bytes)
    : client_(std::move(client)), file_(std::move(file)), max_bytes_(max_bytes) {}

namespace {
std::int64_t Millis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void FileAnalytics::Event(const std::string& name, const std::map<std::string, std::string>& params) {
    // Without indentation the dump is a single line, as line breaks inside strings are escaped.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    Append(json{{"t", Millis()}, {"client", client_}, {"kind", "design"}, {"name", name}, {"params", params}}
               .dump(-1, ' ', false, json::error_handler_t::replace));
}

void FileAnalytics::ErrorEvent(const std::string& severity, const std::string& message) {
    Append(json{
        {"t", Millis()}, {"client", client_}, {"kind", "error"}, {"severity", severity}, {"message", message}}
               .dump(-1, ' ', false, json::error_handler_t::replace));
}

void FileAnalytics::AdEvent(const std::string& action, const std::string& network,
                            const std::string& placement) {
    Append(json{{"t", Millis()},
                {"client", client_},
                {"kind", "ad"},
                {"action", action},
                {"network", network},
                {"placement", placement}}
               .dump(-1, ' ', false, json::error_handler_t::replace));
}

void FileAnalytics::Append(const std::string& line) {
    if (line.size() + 1 > max_bytes_) return;  // an event larger than the bound is dropped
    // Held from the size check to the write, so two threads cannot both rotate the file.
    std::lock_guard lock(mutex_);
    std::error_code ec;
    auto size = std::filesystem::file_size(file_, ec);
    // With a bound of 1000, a file of 950 bytes and a line of 50 make 1001 with the newline, so
    // the file is renamed first. A missing file sets ec and skips this.
    if (!ec && size + line.size() + 1 > max_bytes_) std::filesystem::rename(file_, file_ + ".1", ec);
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
}

}  // namespace services
