#pragma once
// Chooses how the game reaches the world: in-process on a database in the data folder (the default), or
// bopvex-server when the settings file names one with a line "server = https://host:port".
#include <memory>
#include <string>

#include "services/client/world_client.hpp"

namespace services {

struct ConnectOptions {
    std::string server;       // empty: in-process
    std::string data_folder;  // in-process: holds world.sqlite
    std::string seed_dir;     // in-process: fills a new database (normally assets/world)
    std::string ca_file;      // https: trust this certificate file instead of the system's roots
    ServiceFaults faults;
};

// The value of the "server" line of a settings text, or empty.
std::string ServerFromSettings(const std::string& settings_text);

// Never null. When the world cannot be reached or opened, `error` says why and every call of the returned
// client fails with that error, so the game carries on as a guest. An in-process world that does not exist
// yet is made and filled from the seed by the client's first call, on its worker, so that the game's first
// frame does not wait for it; when that fails, the calls' answers say why.
std::unique_ptr<WorldClient> Connect(const ConnectOptions& options, MainThreadQueue& queue, Error* error);

}  // namespace services
