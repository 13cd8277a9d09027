#include <sodium.h>
#include <sqlite3.h>

#include <filesystem>

#include "services/world/world_impl.hpp"

namespace services {

void Throw(ErrorCode code, std::string message) {
    throw ApiError{Error{code, std::move(message)}};
}

std::string Text(const json& request, const char* field, std::size_t min, std::size_t max) {
    auto it = request.find(field);
    if (it == request.end() || !it->is_string())
        Throw(ErrorCode::kInvalidInput, std::string(field) + " is missing");
    const auto& s = it->get_ref<const std::string&>();
    if (s.size() < min || s.size() > max) {
        Throw(ErrorCode::kInvalidInput, std::string(field) + " must be " + std::to_string(min) + " to " +
                                            std::to_string(max) + " bytes long");
    }
    return s;
}

bool Flag(const json& request, const char* field, bool fallback) {
    auto it = request.find(field);
    if (it == request.end()) return fallback;
    if (!it->is_boolean()) Throw(ErrorCode::kInvalidInput, std::string(field) + " must be true or false");
    return it->get<bool>();
}

std::int64_t Integer(const json& request, const char* field, std::int64_t min, std::int64_t max) {
    auto it = request.find(field);
    if (it == request.end() || !it->is_number_integer()) {
        Throw(ErrorCode::kInvalidInput, std::string(field) + " must be an integer");
    }
    auto v = it->get<std::int64_t>();
    if (v < min || v > max) Throw(ErrorCode::kInvalidInput, std::string(field) + " is out of range");
    return v;
}

json ParseObject(const std::string& text, const char* what) {
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        Throw(ErrorCode::kInvalidInput, std::string(what) + " is not a JSON object");
    }
    return value;
}

std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), bytes);
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), bytes);
    hex.pop_back();
    return hex;
}

std::int64_t World::Impl::Now() const {
    if (options.now) return options.now();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string World::Impl::Hash(const std::string& kind, const std::string& value) const {
    std::string input = kind + '\0' + value;
    unsigned char out[32];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       reinterpret_cast<const unsigned char*>(pepper.data()), pepper.size());
    char hex[65];
    sodium_bin2hex(hex, sizeof hex, out, sizeof out);
    return hex;
}

namespace {

Error StorageError(const std::string& path, const std::string& why) {
    return {ErrorCode::kStorage, "the world database " + std::filesystem::path(path).filename().string() +
                                     " cannot be used (" + why + "); playing as a guest"};
}

}  // namespace

std::unique_ptr<World> World::Open(WorldOptions options, Error* error) {
    if (sodium_init() < 0) {
        *error = {ErrorCode::kStorage, "the crypto library failed to start"};
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    bool fresh = !std::filesystem::exists(options.path);
    try {
        impl->db = std::make_unique<db::Database>(options.path, fresh);
        auto& d = *impl->db;
        // A file without a single table is a world whose making was cut off (or an empty file):
        // it is made again. Anything else must prove to be a world before it is touched.
        if (!fresh && d.One("SELECT count(*) FROM sqlite_master").value_or("1") == "0") fresh = true;
        if (!fresh) {
            // Only reads until the file is known to be ours and readable: a bad file stays as it was.
            auto check = d.One("PRAGMA quick_check");
            if (!check || *check != "ok") {
                *error = StorageError(options.path, "it is corrupt");
                return nullptr;
            }
            auto version = std::stoi(d.One("PRAGMA user_version").value_or("0"));
            if (version > kSchemaVersion) {
                *error = StorageError(options.path, "it is from a newer version of the game");
                return nullptr;
            }
            if (version < 1) {
                *error = StorageError(options.path, "it is not a world database");
                return nullptr;
            }
        }
        d.Exec("PRAGMA journal_mode=WAL");
        d.Exec("PRAGMA synchronous=NORMAL");
        d.Exec("PRAGMA foreign_keys=ON");
        impl->options = std::move(options);
        if (fresh) {
            db::WriteTransaction tx(d);
            impl->CreateSchema();
            if (!impl->options.seed_dir.empty()) impl->Seed(impl->options.seed_dir);
            tx.Commit();
        }
        // Every login clears the expired sessions; without an index that reads them all.
        d.Exec("CREATE INDEX IF NOT EXISTS sessions_expiry ON sessions(expires)");
        impl->pepper = d.One("SELECT value FROM meta WHERE key='pepper'").value_or("");
    } catch (const db::SqlError& e) {
        bool damaged = e.code == SQLITE_NOTADB || e.code == SQLITE_CORRUPT;
        *error = StorageError(options.path.empty() ? impl->options.path : options.path,
                              damaged ? std::string("it is corrupt: ") + e.what() : std::string(e.what()));
        return nullptr;
    } catch (const ApiError& e) {
        *error = e.error;
        return nullptr;
    }
    return std::unique_ptr<World>(new World(std::move(impl)));
}

World::World(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
World::~World() = default;

const std::map<std::string, World::Impl::Route>& World::Impl::Routes() {
    static const auto routes = [] {
        std::map<std::string, Route> r;
        AddAccountRoutes(r);
        AddPlayerRoutes(r);
        AddDocumentRoutes(r);
        return r;
    }();
    return routes;
}

WorldResponse World::Handle(const std::string& method, const std::string& body, const std::string& ticket) {
    WorldResponse out;
    try {
        if (body.size() > kMaxBody) Throw(ErrorCode::kInvalidInput, "the request is too large");
        auto& routes = Impl::Routes();
        auto route = routes.find(method);
        if (route == routes.end()) Throw(ErrorCode::kInvalidInput, "unknown request " + method.substr(0, 40));
        json request = ParseObject(body.empty() ? "{}" : body, "the request");
        json answer;
        if (route->second.locked) {
            std::lock_guard lock(impl_->mutex);
            answer = route->second.handler(*impl_, request, ticket);
        } else {
            answer = route->second.handler(*impl_, request, ticket);
        }
        out.body = answer.dump();
    } catch (const ApiError& e) {
        out.error = e.error;
    } catch (const db::SqlError& e) {
        out.error = {ErrorCode::kUnavailable, std::string("database error: ") + e.what()};
    } catch (const json::exception& e) {
        out.error = {ErrorCode::kInvalidInput, std::string("malformed request: ") + e.what()};
    }
    return out;
}

Error World::SetTitleData(const std::string& key, const std::string& value) {
    std::lock_guard lock(impl_->mutex);
    try {
        if (key.empty() || key.size() > 128)
            Throw(ErrorCode::kInvalidInput, "a title data key is 1 to 128 bytes");
        impl_->db->Run(
            "INSERT INTO title_data(key, value) VALUES(?, ?) "
            "ON CONFLICT(key) DO UPDATE SET value=excluded.value",
            {key, value});
    } catch (const ApiError& e) {
        return e.error;
    } catch (const db::SqlError& e) {
        return {ErrorCode::kStorage, e.what()};
    }
    return {};
}

Error World::SetOperatorDocument(const std::string& collection, const std::string& id,
                                 const std::string& text) {
    std::lock_guard lock(impl_->mutex);
    try {
        json body = ParseObject(text, "the document");
        db::WriteTransaction tx(*impl_->db);
        impl_->ApplyWrite("", "set", collection, id, &body);
        tx.Commit();
    } catch (const ApiError& e) {
        return e.error;
    } catch (const db::SqlError& e) {
        return {ErrorCode::kStorage, e.what()};
    }
    return {};
}

}  // namespace services
