/*
 * Picks the transport for a world client from the options: HTTP when a server is named, otherwise
 * a database in the data folder. A failure in either branch leaves the transport null, and a
 * broken one then takes its place.
 */
#include "services/client/connect.hpp"

#include <filesystem>
#include <sstream>

namespace services {

namespace {
std::string Trim(const std::string& s) {
    // The carriage return is trimmed too, so files with Windows line endings work.
    auto b = s.find_first_not_of(" \t\r");
    auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}
}  // namespace

std::string ServerFromSettings(const std::string& settings_text) {
    std::istringstream in(settings_text);
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        // The first matching line wins. The split is at the first equals sign, so the value may
        // contain more.
        if (eq != std::string::npos && Trim(line.substr(0, eq)) == "server") return Trim(line.substr(eq + 1));
    }
    return "";
}

std::unique_ptr<WorldClient> Connect(const ConnectOptions& options, MainThreadQueue& queue, Error* error) {
    *error = {};
    std::unique_ptr<Transport> transport;
    if (!options.server.empty()) {
        transport = MakeHttpTransport(options.server, options.ca_file, error);
    } else {
        std::error_code ec;
        std::filesystem::create_directories(options.data_folder, ec);
        WorldOptions world;
        world.path = (std::filesystem::path(options.data_folder) / "world.sqlite").string();
        world.seed_dir = options.seed_dir;
        // An existing database is opened right away even with this option set, so its errors reach
        // the caller.
        if (options.make_on_first_call && !std::filesystem::exists(world.path, ec)) {
            transport = MakeOpeningTransport(std::move(world));
        } else {
            std::shared_ptr<World> opened = World::Open(world, error);
            if (opened) transport = MakeLocalTransport(std::move(opened));
        }
    }
    if (!transport) transport = MakeBrokenTransport(*error);
    return std::make_unique<WorldClient>(std::move(transport), queue, options.faults);
}

}  // namespace services
