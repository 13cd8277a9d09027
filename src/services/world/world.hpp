#pragma once
// The one implementation of the backend and the document database, on a SQLite file. Both ways of reaching
// it (in-process and bopvex-server) send it the same requests: a method name, a JSON body and the caller's
// session ticket. Thread-safe: reads run side by side, each on a connection of its own; writes run one at a
// time on the one writing connection.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/common/error.hpp"

namespace services {

// Checks a games-service proof (a one-time server code) and returns the games-service user id it
// vouches for, or nothing. A world without one refuses games-service logins.
using GamesProofVerifier = std::function<std::optional<std::string>(const std::string& proof)>;

struct WorldOptions {
    std::string path;      // the database file; created when missing
    std::string seed_dir;  // filled from here when the database is new (empty: no seed)
    std::chrono::seconds ticket_lifetime{24 * 3600};
    GamesProofVerifier verify_games_proof;
    std::function<std::int64_t()> now;  // seconds; the system clock when empty
};

struct WorldResponse {
    Error error;       // code kNone on success
    std::string body;  // JSON
};

class World {
  public:
    // Fails with kStorage when the file is corrupt, not a database or from a newer version; such a file
    // is left exactly as it was.
    static std::unique_ptr<World> Open(WorldOptions options, Error* error);
    ~World();

    WorldResponse Handle(const std::string& method, const std::string& body, const std::string& ticket);

    // The operator's writes, which no session may make.
    Error SetTitleData(const std::string& key, const std::string& value);
    Error SetOperatorDocument(const std::string& collection, const std::string& id, const std::string& json);

    static constexpr int kSchemaVersion = 1;
    // A stored document is at most 8 MiB: the game's catalogue of all levels is one document, about
    // 190 bytes a level, so some 40,000 levels. Inside a request a document is a JSON string, which
    // escaping at most doubles; a request is bounded to hold one such document and some small ones.
    static constexpr std::size_t kMaxDocument = std::size_t{8} << 20;
    static constexpr std::size_t kMaxRequest = 2 * kMaxDocument + (std::size_t{1} << 20);

    struct Impl;

  private:
    explicit World(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace services
