// Logins, registration, linking and sessions.
#include <sodium.h>

#include <algorithm>
#include <cctype>

#include "services/world/world_impl.hpp"

namespace services {

namespace {

constexpr std::size_t kMaxId = 256;
// Argon2id at about 19 MiB and two passes.
constexpr unsigned long long kHashOps = 2;
// This applies to new hashes only: the string crypto_pwhash_str returns carries its own cost
// settings, so stored passwords still verify after a change here.
constexpr std::size_t kHashMemory = 19u << 20;
// After this many failed logins in a row, each further one waits twice as long as the last, up to a cap.
constexpr int kFreeFailures = 3;
// Doubling reaches the cap at the 13th failure in a row: the 12th waits 2^9 = 512 s, the 13th
// would wait 1024 s and is cut to 900.
constexpr std::int64_t kMaxLockSeconds = 900;

// True for an empty string as well, so the length has to be checked separately, as Register does
// through Text.
bool AllAlnum(const std::string& s) {
    // The parameter is unsigned because isalnum is undefined for negative values, which a plain
    // char above 127 can be.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// Turns a ticket into its player or throws kNotAuthorized. The lookup goes by the ticket's hash,
// because that is what NewSession stores. It neither extends nor deletes the session.
std::string World::Impl::PlayerOf(const std::string& ticket) {
    if (ticket.empty()) Throw(ErrorCode::kNotAuthorized, "log in first: this needs a session");
    db::Statement s(*db, "SELECT player_id, expires FROM sessions WHERE ticket_hash=?");
    s.Bind(1, Hash("ticket", ticket));
    if (!s.Step()) Throw(ErrorCode::kNotAuthorized, "the session is not valid; log in again");
    // A session is already over in the second named by expires; the purge in NewSession draws the
    // same line.
    if (s.Int(1) <= Now()) Throw(ErrorCode::kNotAuthorized, "the session has expired; log in again");
    return s.Text(0);
}

// Opens no transaction of its own: the callers wrap it with their other writes, so the session and
// those changes are committed together. The clear ticket goes out in the returned JSON while the
// table gets its hash. The player's other live sessions stay valid.
json World::Impl::NewSession(const std::string& player_id, bool newly_created) {
    std::string ticket = RandomHex(32);
    auto lifetime = static_cast<std::int64_t>(options.ticket_lifetime.count());
    // Sweeps out the expired sessions of all players, so the table is trimmed whenever someone
    // logs in.
    db->Run("DELETE FROM sessions WHERE expires <= ?", {Now()});
    db->Run("INSERT INTO sessions(ticket_hash, player_id, expires) VALUES(?, ?, ?)",
            {Hash("ticket", ticket), player_id, Now() + lifetime});
    auto name = db->One("SELECT display_name FROM players WHERE id=?", {player_id});
    return {{"player_id", player_id},
            {"display_name", name.value_or("")},
            {"newly_created", newly_created},
            {"ticket", ticket},
            {"expires_in", lifetime}};
}

// The new player has no credential and no display name yet. The caller adds a credentials or
// emails row in the same transaction; without one there would be no way to log in to the account.
std::string World::Impl::NewPlayer() {
    std::string id = RandomHex(8);
    db->Run("INSERT INTO players(id, created) VALUES(?, ?)", {id, Now()});
    return id;
}

namespace {

// Device, custom and games-service ids: one table, told apart by kind.
json LoginWithKey(World::Impl& w, const std::string& kind, const std::string& key, bool create) {
    // Lookup, account creation and session share one transaction, so a failure halfway leaves no
    // player without a credential. The function does not take w.mutex; a kOwnLocks route must hold
    // it before calling.
    db::WriteTransaction tx(*w.db);
    auto player =
        w.db->One("SELECT player_id FROM credentials WHERE kind=? AND key_hash=?", {kind, w.Hash(kind, key)});
    bool created = false;
    if (!player) {
        if (!create) Throw(ErrorCode::kAccountNotFound, "User not found");
        player = w.NewPlayer();
        w.db->Run("INSERT INTO credentials(kind, key_hash, player_id) VALUES(?, ?, ?)",
                  {kind, w.Hash(kind, key), *player});
        created = true;
    }
    json out = w.NewSession(*player, created);
    tx.Commit();
    return out;
}

// Ties one more id to an existing player. Linking an id the player already has is accepted, and
// with force an id held by another account moves to this player, so it then logs in here instead.
void Link(World::Impl& w, const std::string& player, const std::string& kind, const std::string& key,
          bool force) {
    db::WriteTransaction tx(*w.db);
    auto owner =
        w.db->One("SELECT player_id FROM credentials WHERE kind=? AND key_hash=?", {kind, w.Hash(kind, key)});
    if (owner && *owner != player && !force) {
        Throw(ErrorCode::kNotAuthorized, "this id is already linked to another account");
    }
    w.db->Run("INSERT OR REPLACE INTO credentials(kind, key_hash, player_id) VALUES(?, ?, ?)",
              {kind, w.Hash(kind, key), player});
    tx.Commit();
}

// Touches no database, so it can run before the mutex is taken. An empty user id is refused like a
// missing one, since it would otherwise become a single credential shared by everyone who got it.
std::string VerifiedGamesUser(World::Impl& w, const std::string& proof) {
    if (!w.options.verify_games_proof) {
        Throw(ErrorCode::kNoVerifier,
              "games-service login is not available: this server cannot verify games-service proofs");
    }
    auto user = w.options.verify_games_proof(proof);
    if (!user || user->empty())
        Throw(ErrorCode::kNotAuthorized, "the games service did not vouch for this proof");
    return *user;
}

// Seconds until the next attempt is allowed, or 0 with no record or a past one: until 1000 gives
// 60 at time 940 and 0 at time 1005.
std::int64_t LockedFor(World::Impl& w, const std::string& key_hash) {
    auto until = w.db->One("SELECT until FROM login_failures WHERE key_hash=?", {key_hash});
    return until ? std::max<std::int64_t>(0, std::stoll(*until) - w.Now()) : 0;
}

// The count keeps growing after a wait has run out; LoginWithEmail clears it on success. Failures
// 1 to 3 cost nothing, the 4th waits 2 s, the 5th 4 s, the 6th 8 s.
void NoteFailure(World::Impl& w, const std::string& key_hash) {
    auto failures =
        std::stoll(
            w.db->One("SELECT failures FROM login_failures WHERE key_hash=?", {key_hash}).value_or("0")) +
        1;
    // The inner limit of 20 keeps the shift within the width of the type however large the count
    // grows; the outer one applies the cap.
    std::int64_t wait = failures <= kFreeFailures
                            ? 0
                            : std::min<std::int64_t>(kMaxLockSeconds, 1LL << std::min<std::int64_t>(
                                                                          failures - kFreeFailures, 20));
    w.db->Run("INSERT OR REPLACE INTO login_failures(key_hash, failures, until) VALUES(?, ?, ?)",
              {key_hash, failures, w.Now() + wait});
}

json LoginWithEmail(World::Impl& w, const json& r) {
    std::string email = Lower(Text(r, "email", 3, 254));
    std::string password = Text(r, "password", 1, 256);
    std::string key = w.Hash("email", email);
    // Copies that outlive the first lock and its statement, for use in the unlocked password
    // check.
    std::optional<std::string> stored, player;
    {
        std::lock_guard lock(w.mutex);
        // During a wait even the right password is refused, and such an attempt is not counted, so
        // it does not lengthen the wait.
        if (auto wait = LockedFor(w, key); wait > 0) {
            Throw(ErrorCode::kTooManyAttempts,
                  "too many failed logins; try again in " + std::to_string(wait) + " s");
        }
        db::Statement s(*w.db, "SELECT password_hash, player_id FROM emails WHERE email_hash=?");
        s.Bind(1, key);
        if (s.Step()) {
            stored = s.Text(0);
            player = s.Text(1);
        }
    }
    // The slow check runs outside the lock, so one login does not hold up every other request.
    bool good = stored && crypto_pwhash_str_verify(stored->c_str(), password.c_str(), password.size()) == 0;
    // The mutex is needed again because both outcomes write: a failure count or a new session.
    std::lock_guard lock(w.mutex);
    if (!good) {
        // Recorded before the throws and outside any transaction opened here, so the count stays.
        // Unknown addresses are counted too.
        NoteFailure(w, key);
        if (!stored) Throw(ErrorCode::kAccountNotFound, "User not found");
        Throw(ErrorCode::kWrongEmailOrPassword, "Invalid email address or password");
    }
    db::WriteTransaction tx(*w.db);
    w.db->Run("DELETE FROM login_failures WHERE key_hash=?", {key});
    json out = w.NewSession(*player, false);
    tx.Commit();
    return out;
}

// The slow hashing comes before the lock. The availability checks and the inserts then run under
// one lock and transaction, so two registrations cannot both find the same name free.
json Register(World::Impl& w, const json& r) {
    std::string email = Lower(Text(r, "email", 3, 254));
    if (email.find('@') == std::string::npos) Throw(ErrorCode::kInvalidInput, "Email address is not valid");
    std::string password = Text(r, "password", 6, 100);
    std::string username = Text(r, "username", 3, 20);
    if (!AllAlnum(username)) Throw(ErrorCode::kInvalidInput, "a user name holds only letters and digits");
    std::string display = r.contains("display_name") ? Text(r, "display_name", 0, 25) : std::string();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.c_str(), password.size(), kHashOps, kHashMemory) != 0) {
        Throw(ErrorCode::kUnavailable, "the server is out of memory");
    }
    std::lock_guard lock(w.mutex);
    db::WriteTransaction tx(*w.db);
    if (w.db->One("SELECT 1 FROM emails WHERE email_hash=?", {w.Hash("email", email)})) {
        Throw(ErrorCode::kEmailNotAvailable, "Email address not available");
    }
    if (w.db->One("SELECT 1 FROM emails WHERE username=?", {username})) {
        Throw(ErrorCode::kNameNotAvailable, "The user name entered is not available.");
    }
    // An empty display name means none was chosen, so it is not checked and many players may go
    // without one.
    if (!display.empty() && w.db->One("SELECT 1 FROM players WHERE display_name=?", {display})) {
        Throw(ErrorCode::kNameNotAvailable, kNameNotAvailableText);
    }
    std::string player = w.NewPlayer();
    if (!display.empty()) w.db->Run("UPDATE players SET display_name=? WHERE id=?", {display, player});
    w.db->Run("INSERT INTO emails(email_hash, username, password_hash, player_id) VALUES(?, ?, ?, ?)",
              {w.Hash("email", email), username, std::string(hash), player});
    json out = w.NewSession(player, true);
    tx.Commit();
    return out;
}

}  // namespace

// Handlers marked kOwnLocks take w.mutex themselves, at the points where they need the database;
// the others call the helpers without locking.
void World::Impl::AddAccountRoutes(std::map<std::string, Route>& routes) {
    routes["login.device"] = {[](Impl& w, const json& r, const std::string&) {
        return LoginWithKey(w, "device", Text(r, "device_id", 1, kMaxId), Flag(r, "create", true));
    }};
    // Unlike a device id, an unknown custom id creates no account unless the request asks for it.
    routes["login.custom"] = {[](Impl& w, const json& r, const std::string&) {
        return LoginWithKey(w, "custom", Text(r, "custom_id", 1, kMaxId), Flag(r, "create", false));
    }};
    // The proof is checked outside the lock: the check may ask the games service and take a while.
    routes["login.games"] = {[](Impl& w, const json& r, const std::string&) {
                                 std::string user = VerifiedGamesUser(w, Text(r, "proof", 1, 4096));
                                 std::lock_guard lock(w.mutex);
                                 return LoginWithKey(w, "games", user, Flag(r, "create", false));
                             },
                             Access::kOwnLocks};
    routes["login.email"] = {[](Impl& w, const json& r, const std::string&) { return LoginWithEmail(w, r); },
                             Access::kOwnLocks};
    routes["register"] = {[](Impl& w, const json& r, const std::string&) { return Register(w, r); },
                          Access::kOwnLocks};
    routes["link.custom"] = {[](Impl& w, const json& r, const std::string& ticket) {
        Link(w, w.PlayerOf(ticket), "custom", Text(r, "custom_id", 1, kMaxId), Flag(r, "force", false));
        return json::object();
    }};
    routes["link.games"] = {[](Impl& w, const json& r, const std::string& ticket) {
                                std::string user = VerifiedGamesUser(w, Text(r, "proof", 1, 4096));
                                std::lock_guard lock(w.mutex);
                                // PlayerOf reads the database, so it waits for the lock. Force is
                                // fixed to false: a games id linked to another account is refused.
                                Link(w, w.PlayerOf(ticket), "games", user, false);
                                return json::object();
                            },
                            Access::kOwnLocks};
    // The old ticket's removal and the new session commit together, so a failure in between leaves
    // the old ticket usable. An expired ticket cannot be renewed, as PlayerOf throws first.
    routes["session.renew"] = {[](Impl& w, const json&, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        db::WriteTransaction tx(*w.db);
        w.db->Run("DELETE FROM sessions WHERE ticket_hash=?", {w.Hash("ticket", ticket)});
        json out = w.NewSession(player, false);
        tx.Commit();
        return out;
    }};
}

}  // namespace services
