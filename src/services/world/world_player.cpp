// Profiles, statistics, leaderboards, user data and title data.
#include <algorithm>

#include "services/world/world_impl.hpp"

namespace services {

namespace {

// These limits count bytes, not characters. kMaxKeys bounds both the key list of a read and the
// entries of one update.
constexpr std::size_t kMaxKey = 64;
constexpr std::size_t kMaxValue = std::size_t{64} * 1024;
constexpr std::size_t kMaxKeys = 100;

// Returns an empty list when the field is absent or an empty array; KeyValues takes either as a
// request for every row.
std::vector<std::string> Keys(const json& r) {
    std::vector<std::string> keys;
    if (!r.contains("keys")) return keys;
    const auto& list = r.at("keys");
    if (!list.is_array() || list.size() > kMaxKeys)
        Throw(ErrorCode::kInvalidInput, "keys must be a short list");
    for (const auto& k : list) {
        // The type test must come first, since get_ref throws a JSON type error on anything but a
        // string.
        if (!k.is_string() || k.get_ref<const std::string&>().size() > 128) {
            Throw(ErrorCode::kInvalidInput, "a key must be a text of at most 128 bytes");
        }
        keys.push_back(k.get<std::string>());
    }
    return keys;
}

// The (key, value) rows of a statement as an object: only the named keys, or every one when none is.
json KeyValues(db::Statement& s, const std::vector<std::string>& keys) {
    json out = json::object();
    while (s.Step()) {
        auto key = s.Text(0);
        // The filter runs here and not in the SQL, so every row is stepped through. A requested
        // key without a row is simply absent from the answer, and a key named twice changes
        // nothing.
        if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) out[key] = s.Text(1);
    }
    return out;
}

// A page of the ladder from `start`, or the page around `player` when one is given (from the top when
// the player has no value yet). The order comes from the ladder kept in memory, the names from the
// request's snapshot.
json Board(World::Impl& w, const std::string& stat, std::int64_t start, std::int64_t count,
           const std::string* player = nullptr) {
    // Filled under the lock and read after it is released, so the name queries below don't hold up
    // writers.
    std::vector<Ranking::Entry> rows;
    {
        // The board routes run as reads, without the write lock, yet LadderOf uses the writer and
        // the shared ladders. The mutex is not recursive, so Board must not be called by code that
        // already holds it.
        std::lock_guard lock(w.mutex);
        Ranking& ladder = w.LadderOf(stat);
        if (player) {
            // Signed arithmetic lets the subtraction go below zero before it is clamped. With
            // count 5, position 12 gives start 10 and so positions 10 to 14; position 1 gives -1,
            // clamped to 0.
            auto rank = static_cast<std::int64_t>(ladder.PositionOf(*player).value_or(0));
            start = std::max<std::int64_t>(0, rank - count / 2);
        }
        rows = ladder.Page(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
    }
    json out = json::array();
    // Positions in the answer count from zero: the top row is 0, and a page from start 20 begins
    // with 20.
    std::int64_t position = start;
    for (auto& row : rows) {
        db::Statement who(*w.db, "SELECT COALESCE(display_name, ''), avatar_url FROM players WHERE id=?");
        who.Bind(1, row.player);
        // The ladder can be newer than this request's snapshot, so a ranked player may have no row
        // here; the entry then goes out with empty texts.
        const bool known = who.Step();
        out.push_back({{"position", position++},
                       {"player_id", std::move(row.player)},
                       {"display_name", known ? who.Text(0) : std::string()},
                       {"value", row.value},
                       {"avatar_url", known ? who.Text(1) : std::string()}});
    }
    return out;
}

void CheckDisplayName(const std::string& name) {
    // Read as unsigned, because where char is signed the UTF-8 bytes from 0x80 up would be
    // negative and fail the test below.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f)
            Throw(ErrorCode::kInvalidInput, "a display name holds no control characters");
    }
}

// The ladders of so many statistics are kept; the one asked for least recently makes room.
constexpr std::size_t kMaxLadders = 8;

}  // namespace

// The reference points into the map, so use it only while the mutex is held: a later call may
// evict that ladder or clear them all.
Ranking& World::Impl::LadderOf(const std::string& statistic) {
    // SQLite moves this number for commits by other connections, not for the writer's own. That is
    // why stats.update has to bring the ladders up to date itself.
    auto version = writer->One("PRAGMA data_version").value_or("");
    if (version != ladders.data_version) {
        ladders.by_statistic.clear();
        ladders.last_use.clear();
        ladders.data_version = version;
    }
    // Stamped before the lookup, so a ladder about to be built already has the newest stamp and
    // can't be picked for eviction below.
    ladders.last_use[statistic] = ++ladders.uses;
    if (auto it = ladders.by_statistic.find(statistic); it != ladders.by_statistic.end()) return it->second;
    if (ladders.by_statistic.size() >= kMaxLadders) {
        auto oldest = std::min_element(ladders.last_use.begin(), ladders.last_use.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
        // The ladder goes first, because the key used to find it lives in the last_use entry that
        // the next line destroys.
        ladders.by_statistic.erase(oldest->first);
        ladders.last_use.erase(oldest);
    }
    Ranking ladder;
    // The order matches the statistics_rank index: highest value first, then the smaller
    // `updated`, then the player id.
    db::Statement s(*writer,
                    "SELECT player_id, value, updated FROM statistics WHERE name=? "
                    "ORDER BY value DESC, updated, player_id");
    s.Bind(1, statistic);
    while (s.Step()) {
        Ranking::Entry entry{s.Int(1), s.Int(2), s.Text(0)};
        // Rows arrive in rank order, so appending is the normal path; a row that Append refuses is
        // placed by Set instead.
        if (!ladder.Append(entry)) ladder.Set(entry.player, entry.value, entry.updated);
    }
    return ladders.by_statistic[statistic] = std::move(ladder);
}

// A route that names no access is a write: it runs on the writer with the mutex already held, so
// its handler must not lock it again.
void World::Impl::AddPlayerRoutes(std::map<std::string, Route>& routes) {
    routes["profile.get"] = {
        [](Impl& w, const json& r, const std::string&) {
            db::Statement s(*w.db, "SELECT COALESCE(display_name, ''), avatar_url FROM players WHERE id=?");
            s.Bind(1, Text(r, "player_id", 1, 64));
            if (!s.Step()) Throw(ErrorCode::kAccountNotFound, "User not found");
            return json{
                {"player_id", r.at("player_id")}, {"display_name", s.Text(0)}, {"avatar_url", s.Text(1)}};
        },
        Access::kRead};
    routes["profile.set_name"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        std::string name = Text(r, "display_name", 3, 25);
        CheckDisplayName(name);
        // The column compares without regard to ASCII case, so "Anna" finds a holder named "anna".
        // Holders may change the case of their own name; anyone else gets this error before the
        // UNIQUE constraint can fail.
        auto holder = w.db->One("SELECT id FROM players WHERE display_name=?", {name});
        if (holder && *holder != player) Throw(ErrorCode::kNameNotAvailable, kNameNotAvailableText);
        w.db->Run("UPDATE players SET display_name=? WHERE id=?", {name, player});
        return json::object();
    }};
    routes["profile.set_avatar"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        // A minimum length of 0 lets an empty text clear the avatar.
        w.db->Run("UPDATE players SET avatar_url=? WHERE id=?", {Text(r, "avatar_url", 0, 1024), player});
        return json::object();
    }};
    routes["stats.get"] = {[](Impl& w, const json&, const std::string& ticket) {
                               std::string player = w.PlayerOf(ticket);
                               db::Statement s(*w.db, "SELECT name, value FROM statistics WHERE player_id=?");
                               s.Bind(1, player);
                               json out = json::object();
                               while (s.Step()) out[s.Text(0)] = s.Int(1);
                               return out;
                           },
                           Access::kRead};
    routes["stats.update"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        const json& values = r.at("values");
        if (!values.is_object() || values.size() > kMaxKeys)
            Throw(ErrorCode::kInvalidInput, "values must be an object");
        // Every entry is checked before the first is written, so one bad entry refuses the whole
        // request. A value such as 3.0 is refused too, being a float in JSON.
        for (auto& [name, value] : values.items()) {
            if (name.empty() || name.size() > kMaxKey || !value.is_number_integer()) {
                Throw(ErrorCode::kInvalidInput, "a statistic is a short name and an integer");
            }
        }
        db::WriteTransaction tx(*w.db);
        struct Changed {
            std::string statistic;
            std::int64_t value, updated;
        };
        // Holds copies, because the callback that uses them runs after this handler has returned.
        std::vector<Changed> changed;
        for (auto& [name, value] : values.items()) {
            auto version = w.NextVersion();
            // Sending an unchanged value again touches no row, so `updated` stays and the player
            // keeps their place among equals. With two players at 500, updated 7 and 9, the first
            // stays ahead after resending 500. Only rows really inserted or changed are noted for
            // the ladders.
            if (w.db->Run("INSERT INTO statistics(player_id, name, value, updated) VALUES(?, ?, ?, ?) "
                          "ON CONFLICT(player_id, name) DO UPDATE SET value=excluded.value, "
                          "updated=excluded.updated WHERE value != excluded.value",
                          {player, name, value.get<std::int64_t>(), version}) > 0) {
                changed.push_back({name, value.get<std::int64_t>(), version});
            }
        }
        tx.Commit();
        // Under the write lock once committed: the ladders take the writes in the order they were made.
        w.AfterCommit([&w, player, changed = std::move(changed)] {
            for (const auto& c : changed) {
                // Only ladders already in memory are touched; one not loaded will read the
                // committed rows when LadderOf builds it.
                auto ladder = w.ladders.by_statistic.find(c.statistic);
                if (ladder != w.ladders.by_statistic.end()) ladder->second.Set(player, c.value, c.updated);
            }
        });
        return json::object();
    }};
    routes["board.page"] = {[](Impl& w, const json& r, const std::string&) {
                                return Board(w, Text(r, "statistic", 1, kMaxKey),
                                             Integer(r, "start", 0, 1 << 30), Integer(r, "count", 1, 100));
                            },
                            Access::kRead};
    routes["board.around"] = {[](Impl& w, const json& r, const std::string& ticket) {
                                  std::string player = w.PlayerOf(ticket);
                                  std::string stat = Text(r, "statistic", 1, kMaxKey);
                                  // The start of 0 is a placeholder: Board works out its own once
                                  // a player is given.
                                  return Board(w, stat, 0, Integer(r, "count", 1, 100), &player);
                              },
                              Access::kRead};
    routes["userdata.get"] = {[](Impl& w, const json& r, const std::string&) {
                                  std::string player = Text(r, "player_id", 1, 64);
                                  db::Statement s(*w.db,
                                                  "SELECT key, value FROM user_data WHERE player_id=?");
                                  s.Bind(1, player);
                                  // A player without data, or an unknown id, gives an empty object
                                  // and not an error, unlike profile.get.
                                  return KeyValues(s, Keys(r));
                              },
                              Access::kRead};
    routes["userdata.update"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        const json& values = r.at("values");
        if (!values.is_object() || values.size() > kMaxKeys)
            Throw(ErrorCode::kInvalidInput, "values must be an object");
        // As in stats.update, all entries are checked before any is stored. An empty value is
        // accepted and stored as such.
        for (auto& [key, value] : values.items()) {
            if (key.empty() || key.size() > kMaxKey || !value.is_string() ||
                value.get_ref<const std::string&>().size() > kMaxValue) {
                Throw(ErrorCode::kInvalidInput, "user data is a short key and a text of at most 64 KiB");
            }
        }
        db::WriteTransaction tx(*w.db);
        for (auto& [key, value] : values.items()) {
            // Replaces the named keys one by one; keys the request leaves out keep their values.
            w.db->Run("INSERT OR REPLACE INTO user_data(player_id, key, value) VALUES(?, ?, ?)",
                      {player, key, value.get<std::string>()});
        }
        tx.Commit();
        return json::object();
    }};
    routes["title.get"] = {[](Impl& w, const json& r, const std::string&) {
                               db::Statement s(*w.db, "SELECT key, value FROM title_data");
                               return KeyValues(s, Keys(r));
                           },
                           Access::kRead};
}

}  // namespace services
