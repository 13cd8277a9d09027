#pragma once
// The inside of World, shared by its .cpp files only.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "services/world/database.hpp"
#include "services/world/world.hpp"

namespace services {

using json = nlohmann::json;

struct ApiError {
    Error error;
};
[[noreturn]] void Throw(ErrorCode code, std::string message);

// Field readers that refuse what does not fit, with a text naming the field.
std::string Text(const json& request, const char* field, std::size_t min, std::size_t max);
bool Flag(const json& request, const char* field, bool fallback);
std::int64_t Integer(const json& request, const char* field, std::int64_t min, std::int64_t max);
json ParseObject(const std::string& text, const char* what);

std::string RandomHex(std::size_t bytes);

struct World::Impl {
    WorldOptions options;
    std::mutex mutex;  // guards db
    std::unique_ptr<db::Database> db;
    std::string pepper;

    std::int64_t Now() const;
    // A keyed hash: credentials and tickets are stored only in this form.
    std::string Hash(const std::string& kind, const std::string& value) const;
    // The player of a live session, or kNotAuthorized.
    std::string PlayerOf(const std::string& ticket);
    json NewSession(const std::string& player_id, bool newly_created);
    std::string NewPlayer();

    // Handlers: request in, answer out; they throw ApiError. "locked" ones run under `mutex`.
    using Handler = std::function<json(Impl&, const json& request, const std::string& ticket)>;
    struct Route {
        Handler handler;
        bool locked = true;
    };
    static const std::map<std::string, Route>& Routes();
    static void AddAccountRoutes(std::map<std::string, Route>& routes);
    static void AddPlayerRoutes(std::map<std::string, Route>& routes);
    static void AddDocumentRoutes(std::map<std::string, Route>& routes);

    void CreateSchema();
    void Seed(const std::string& dir);
    // Applies one checked write inside the caller's SQLite transaction; `player` empty is the operator.
    void ApplyWrite(const std::string& player, const std::string& op, const std::string& collection,
                    const std::string& id, const json* body);
    std::int64_t NextVersion();
};

}  // namespace services
