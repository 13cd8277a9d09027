#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/world/world_impl.hpp"

namespace services {

// Runs inside the caller's transaction, together with the seed: a world killed while it is being
// made is left empty, and made again at the next start.
void World::Impl::CreateSchema() {
    db->Exec(R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE players(id TEXT PRIMARY KEY, display_name TEXT UNIQUE COLLATE NOCASE,
                     avatar_url TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL);
CREATE TABLE credentials(kind TEXT NOT NULL, key_hash TEXT NOT NULL, player_id TEXT NOT NULL REFERENCES players(id),
                         PRIMARY KEY(kind, key_hash));
CREATE TABLE emails(email_hash TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE COLLATE NOCASE,
                    password_hash TEXT NOT NULL, player_id TEXT NOT NULL UNIQUE REFERENCES players(id));
CREATE TABLE login_failures(key_hash TEXT PRIMARY KEY, failures INTEGER NOT NULL, until INTEGER NOT NULL);
CREATE TABLE sessions(ticket_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),
                      expires INTEGER NOT NULL);
CREATE TABLE statistics(player_id TEXT NOT NULL REFERENCES players(id), name TEXT NOT NULL,
                        value INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY(player_id, name));
CREATE INDEX statistics_rank ON statistics(name, value DESC, updated, player_id);
CREATE TABLE user_data(player_id TEXT NOT NULL REFERENCES players(id), key TEXT NOT NULL, value TEXT NOT NULL,
                       PRIMARY KEY(player_id, key));
CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE documents(collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT, version INTEGER NOT NULL,
                       owner TEXT, PRIMARY KEY(collection, id));
)sql");
    db->Run("INSERT INTO meta(key, value) VALUES('pepper', ?), ('seq', '0')", {RandomHex(32)});
    db->Exec("PRAGMA user_version=1");
}

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string DateNow() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

}  // namespace

// The starter world: title_data.json (key to value; non-text values are stored as their JSON text),
// challenges.json (the Challenges document) and levels/*.json (level documents, published by the operator).
// Runs in the transaction that made the schema.
void World::Impl::Seed(const std::string& dir) {
    namespace fs = std::filesystem;
    if (fs::exists(fs::path(dir) / "title_data.json")) {
        json titles = ParseObject(ReadFile(fs::path(dir) / "title_data.json"), "title_data.json");
        for (auto& [key, value] : titles.items()) {
            db->Run("INSERT OR REPLACE INTO title_data(key, value) VALUES(?, ?)",
                    {key, value.is_string() ? value.get<std::string>() : value.dump()});
        }
    }
    if (fs::exists(fs::path(dir) / "challenges.json")) {
        json doc = ParseObject(ReadFile(fs::path(dir) / "challenges.json"), "challenges.json");
        ApplyWrite("", "set", "Challenges", "Challenges", &doc);
    }
    nlohmann::ordered_json catalogue = nlohmann::ordered_json::object();
    json ids = json::array();
    std::vector<fs::path> files;
    if (fs::is_directory(fs::path(dir) / "levels")) {
        for (auto& entry : fs::directory_iterator(fs::path(dir) / "levels")) {
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());  // a level's hint lies beside it
        }
    }
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        json level = ParseObject(ReadFile(file), "a starter level");
        auto& meta = level.at("MetaData");
        std::string creator = meta.value("CreatorName", "");
        std::string id = "online_map" + meta.value("LevelName", "") + " (by " + creator + ")";
        meta["ID"] = id;
        meta["online"] = true;
        json doc = {{"Map", level.dump()}};
        ApplyWrite("", "set", "maps", id, &doc);
        auto now = DateNow();
        // A starter level's counters are its measured plays and wins; records and votes start
        // empty: 99999 jumps means no record yet, so the first win sets one.
        const json results = level.value("results", json::object());
        auto counter = [&](const char* key) {
            const json& value = results.value(key, json(0));
            return value.is_number_integer() ? std::max<int64_t>(0, value.get<int64_t>()) : int64_t{0};
        };
        catalogue[id] = {{"j", creator},
                         {"c", counter("fails")},
                         {"d", 99999},
                         {"e", 99999},
                         {"b", counter("wins")},
                         {"f", 0.0},
                         {"g", nullptr},
                         {"a", counter("plays")},
                         {"h", 0},
                         {"i", 0},
                         {"k", now},
                         {"l", now}};
        // Plays, records and votes are counted in the level's Scores document, which must exist.
        // It starts from the same counters as the catalogue: the level's information screen
        // reads this document, its list rows the catalogue, and both must show one rate.
        json scores = {{"Creator", creator},
                       {"TriesKey", counter("plays")},
                       {"SucessfulTriesKey", counter("wins")},
                       {"FailTriesKey", counter("fails")}};
        ApplyWrite("", "set", "Scores", id, &scores);
        ids.push_back(id);
    }
    json params = {{"data", catalogue.dump()}};
    ApplyWrite("", "set", "maps", "listWithParams", &params);
    json list = {{"onlineMapsList", ids.dump()}};
    ApplyWrite("", "set", "maps", "list", &list);
}

}  // namespace services
