#pragma once
// How a client reaches the world: a request (method, JSON body, session ticket) in, an answer out. Called
// only from the client's worker thread.
#include <memory>
#include <string>

#include "services/world/world.hpp"

namespace services {

class Transport {
  public:
    virtual ~Transport() = default;
    virtual WorldResponse Call(const std::string& method, const std::string& body,
                               const std::string& ticket) = 0;
};

// Straight into a World in this process.
std::unique_ptr<Transport> MakeLocalTransport(std::shared_ptr<World> world);

// A world in this process opened (made and filled, when new) by the first call; when it cannot be,
// every call fails with the reason.
std::unique_ptr<Transport> MakeOpeningTransport(WorldOptions options);

// Every call fails with this error: the client of a world that could not be opened.
std::unique_ptr<Transport> MakeBrokenTransport(Error error);

// HTTPS to bopvex-server; plain HTTP only to a loopback address. `ca_file` empty: the system's roots.
std::unique_ptr<Transport> MakeHttpTransport(const std::string& url, const std::string& ca_file,
                                             Error* error);

}  // namespace services
