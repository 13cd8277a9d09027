// Profiles, statistics, leaderboards, user data and title data.
#include "services/world/world_impl.hpp"

namespace services {

namespace {

constexpr std::size_t kMaxKey = 64;
constexpr std::size_t kMaxValue = std::size_t{64} * 1024;
constexpr std::size_t kMaxKeys = 100;

std::vector<std::string> Keys(const json& r) {
    std::vector<std::string> keys;
    if (!r.contains("keys")) return keys;
    const auto& list = r.at("keys");
    if (!list.is_array() || list.size() > kMaxKeys)
        Throw(ErrorCode::kInvalidInput, "keys must be a short list");
    for (const auto& k : list) {
        if (!k.is_string() || k.get_ref<const std::string&>().size() > 128) {
            Throw(ErrorCode::kInvalidInput, "a key must be a text of at most 128 bytes");
        }
        keys.push_back(k.get<std::string>());
    }
    return keys;
}

json Board(World::Impl& w, const std::string& stat, std::int64_t start, std::int64_t count) {
    // The rows are skipped in the ranking index alone; only the page's rows look up their names.
    db::Statement s(w.db->Handle(),
                    "SELECT s.player_id, COALESCE(p.display_name, ''), s.value FROM "
                    "(SELECT player_id, value, updated FROM statistics WHERE name=? "
                    " ORDER BY value DESC, updated, player_id LIMIT ? OFFSET ?) s "
                    "JOIN players p ON p.id = s.player_id ORDER BY s.value DESC, s.updated, s.player_id");
    s.Bind(1, stat).Bind(2, count).Bind(3, start);
    json out = json::array();
    for (std::int64_t position = start; s.Step(); ++position) {
        out.push_back({{"position", position},
                       {"player_id", s.Text(0)},
                       {"display_name", s.Text(1)},
                       {"value", s.Int(2)}});
    }
    return out;
}

void CheckDisplayName(const std::string& name) {
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f)
            Throw(ErrorCode::kInvalidInput, "a display name holds no control characters");
    }
}

}  // namespace

void World::Impl::AddPlayerRoutes(std::map<std::string, Route>& routes) {
    routes["profile.get"] = {[](Impl& w, const json& r, const std::string&) {
        db::Statement s(w.db->Handle(),
                        "SELECT COALESCE(display_name, ''), avatar_url FROM players WHERE id=?");
        s.Bind(1, Text(r, "player_id", 1, 64));
        if (!s.Step()) Throw(ErrorCode::kAccountNotFound, "User not found");
        return json{{"player_id", r.at("player_id")}, {"display_name", s.Text(0)}, {"avatar_url", s.Text(1)}};
    }};
    routes["profile.set_name"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        std::string name = Text(r, "display_name", 3, 25);
        CheckDisplayName(name);
        auto holder = w.db->One("SELECT id FROM players WHERE display_name=?", {name});
        if (holder && *holder != player) Throw(ErrorCode::kNameNotAvailable, kNameNotAvailableText);
        w.db->Run("UPDATE players SET display_name=? WHERE id=?", {name, player});
        return json::object();
    }};
    routes["profile.set_avatar"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        w.db->Run("UPDATE players SET avatar_url=? WHERE id=?", {Text(r, "avatar_url", 0, 1024), player});
        return json::object();
    }};
    routes["stats.get"] = {[](Impl& w, const json&, const std::string& ticket) {
        db::Statement s(w.db->Handle(), "SELECT name, value FROM statistics WHERE player_id=?");
        s.Bind(1, w.PlayerOf(ticket));
        json out = json::object();
        while (s.Step()) out[s.Text(0)] = s.Int(1);
        return out;
    }};
    routes["stats.update"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        const json& values = r.at("values");
        if (!values.is_object() || values.size() > kMaxKeys)
            Throw(ErrorCode::kInvalidInput, "values must be an object");
        for (auto& [name, value] : values.items()) {
            if (name.empty() || name.size() > kMaxKey || !value.is_number_integer()) {
                Throw(ErrorCode::kInvalidInput, "a statistic is a short name and an integer");
            }
        }
        db::WriteTransaction tx(*w.db);
        for (auto& [name, value] : values.items()) {
            w.db->Run(
                "INSERT INTO statistics(player_id, name, value, updated) VALUES(?, ?, ?, ?) "
                "ON CONFLICT(player_id, name) DO UPDATE SET value=excluded.value, updated=excluded.updated "
                "WHERE value != excluded.value",
                {player, name, value.get<std::int64_t>(), w.NextVersion()});
        }
        tx.Commit();
        return json::object();
    }};
    routes["board.page"] = {[](Impl& w, const json& r, const std::string&) {
        return Board(w, Text(r, "statistic", 1, kMaxKey), Integer(r, "start", 0, 1 << 30),
                     Integer(r, "count", 1, 100));
    }};
    routes["board.around"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        std::string stat = Text(r, "statistic", 1, kMaxKey);
        auto count = Integer(r, "count", 1, 100);
        // Those above by value are counted over a range of the ranking index; the ties apart.
        db::Statement mine(
            w.db->Handle(),
            "SELECT (SELECT COUNT(*) FROM statistics o WHERE o.name = s.name AND o.value > s.value) + "
            "(SELECT COUNT(*) FROM statistics o WHERE o.name = s.name AND o.value = s.value AND "
            "(o.updated < s.updated OR (o.updated = s.updated AND o.player_id < s.player_id))) "
            "FROM statistics s WHERE s.name=? AND s.player_id=?");
        mine.Bind(1, stat).Bind(2, player);
        std::int64_t rank = mine.Step() ? mine.Int(0) : 0;
        return Board(w, stat, std::max<std::int64_t>(0, rank - count / 2), count);
    }};
    routes["userdata.get"] = {[](Impl& w, const json& r, const std::string&) {
        std::string player = Text(r, "player_id", 1, 64);
        json out = json::object();
        auto keys = Keys(r);
        db::Statement s(w.db->Handle(), "SELECT key, value FROM user_data WHERE player_id=?");
        s.Bind(1, player);
        while (s.Step()) {
            auto key = s.Text(0);
            if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) out[key] = s.Text(1);
        }
        return out;
    }};
    routes["userdata.update"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        const json& values = r.at("values");
        if (!values.is_object() || values.size() > kMaxKeys)
            Throw(ErrorCode::kInvalidInput, "values must be an object");
        for (auto& [key, value] : values.items()) {
            if (key.empty() || key.size() > kMaxKey || !value.is_string() ||
                value.get_ref<const std::string&>().size() > kMaxValue) {
                Throw(ErrorCode::kInvalidInput, "user data is a short key and a text of at most 64 KiB");
            }
        }
        db::WriteTransaction tx(*w.db);
        for (auto& [key, value] : values.items()) {
            w.db->Run("INSERT OR REPLACE INTO user_data(player_id, key, value) VALUES(?, ?, ?)",
                      {player, key, value.get<std::string>()});
        }
        tx.Commit();
        return json::object();
    }};
    routes["title.get"] = {[](Impl& w, const json& r, const std::string&) {
        auto keys = Keys(r);
        json out = json::object();
        db::Statement s(w.db->Handle(), "SELECT key, value FROM title_data");
        while (s.Step()) {
            auto key = s.Text(0);
            if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) out[key] = s.Text(1);
        }
        return out;
    }};
}

}  // namespace services
