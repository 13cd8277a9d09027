#pragma once
// The game backend: accounts, the player's statistics and user data, leaderboards and the operator's title
// data. Every call answers later on the main thread through its Reply. Writes need a logged-in session and
// touch only the logged-in player's own records. One client's calls reach the service in the order issued.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/common/reply.hpp"

namespace services {

struct LoginResult {
    std::string player_id;     // the backend id: 16 lower-case hex digits
    std::string display_name;  // empty when none is set
    bool newly_created = false;
};

struct Profile {
    std::string player_id;
    std::string display_name;
    std::string avatar_url;
};

struct LeaderboardEntry {
    int position = 0;  // 0 is the top
    std::string player_id;
    std::string display_name;
    std::int64_t value = 0;
    std::string avatar_url;  // the player's robot look, as the shop stores it
};

using Statistics = std::map<std::string, std::int64_t>;
using TextMap = std::map<std::string, std::string>;

struct Registration {
    std::string email;
    std::string password;  // at least 6 characters
    std::string username;  // unique; 3 to 20 letters or digits
    std::string display_name;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // Logins. `create` makes an account when none has these credentials, else kAccountNotFound.
    virtual void LoginWithDeviceId(const std::string& device_id, bool create, Reply<LoginResult> reply) = 0;
    virtual void LoginWithCustomId(const std::string& custom_id, bool create, Reply<LoginResult> reply) = 0;
    virtual void LoginWithEmail(const std::string& email, const std::string& password,
                                Reply<LoginResult> reply) = 0;
    // `proof` is the games service's one-time server code; the server must be able to verify it.
    virtual void LoginWithGamesService(const std::string& proof, bool create, Reply<LoginResult> reply) = 0;
    virtual void Register(const Registration& registration, Reply<LoginResult> reply) = 0;
    virtual void LinkCustomId(const std::string& custom_id, bool force, Reply<Done> reply) = 0;
    virtual void LinkGamesService(const std::string& proof, Reply<Done> reply) = 0;
    virtual bool LoggedIn() const = 0;
    virtual void Logout() = 0;

    virtual void GetProfile(const std::string& player_id, Reply<Profile> reply) = 0;
    virtual void SetDisplayName(const std::string& name, Reply<Done> reply) = 0;
    virtual void SetAvatarUrl(const std::string& url, Reply<Done> reply) = 0;

    virtual void GetStatistics(Reply<Statistics> reply) = 0;
    virtual void UpdateStatistics(const Statistics& values, Reply<Done> reply) = 0;
    // `count` entries from `start`, best first (ties: earlier first).
    virtual void GetLeaderboard(const std::string& statistic, int start, int count,
                                Reply<std::vector<LeaderboardEntry>> reply) = 0;
    // Up to `count` entries centred on the logged-in player.
    virtual void GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                            Reply<std::vector<LeaderboardEntry>> reply) = 0;

    // An empty `keys` asks for every key.
    virtual void GetUserData(const std::string& player_id, const std::vector<std::string>& keys,
                             Reply<TextMap> reply) = 0;
    virtual void UpdateUserData(const TextMap& values, Reply<Done> reply) = 0;
    virtual void GetTitleData(const std::vector<std::string>& keys, Reply<TextMap> reply) = 0;
};

}  // namespace services
