#pragma once
// Internal to the client: the JSON of the requests and the transaction loop.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "services/documents/document_store.hpp"

namespace services {
class WorldClient;
}

namespace services::wire {

using json = nlohmann::json;

json Parse(const std::string& text);  // throws Error on a malformed answer

// Runs `body` against fresh reads until its commit goes through, backing off between tries.
std::string RunWithRetries(WorldClient& client, const std::function<std::string(Transaction&)>& body);

}  // namespace services::wire
