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
    // In-process: a world that does not exist yet is made and filled by the first call, on the client's
    // worker, instead of before Connect returns (the game, so that its first frame need not wait).
    bool make_on_first_call = false;
};

// The value of the "server" line of a settings text, or empty.
std::string ServerFromSettings(const std::string& settings_text);

// Never null. When the world cannot be reached or opened, `error` says why and every call of the returned
// client fails with that error, so the game carries on as a guest. A world made on the first call that
// cannot be made fails every call in the same way, with no error here.
std::unique_ptr<WorldClient> Connect(const ConnectOptions& options, MainThreadQueue& queue, Error* error);

}  // namespace services
