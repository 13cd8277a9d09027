/*
 * Turns the configuration text into checked numbers and refuses it with an exception at the first
 * thing it cannot use. The constructor tests the shape of the root, then sends each day through
 * ParseDay, which splits it into pairs and has Byte read the chances. The fields are filled along
 * the way and IsValid is set last.
 */
#include "game/modes/challenge_configuration.hpp"

#include <nlohmann/json.hpp>

namespace game {

namespace {

uint8_t Byte(const std::string& text) {
    // At most three digits reach stoi, so it cannot overflow. Signs, spaces and "12a" are refused,
    // while "007" reads as 7.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) {
        throw ChallengeConfigurationError("Not a number from 0 to 255: \"" + text + "\"");
    }
    const int value = std::stoi(text);
    if (value > 255) throw ChallengeConfigurationError("Not a number from 0 to 255: \"" + text + "\"");
    return static_cast<uint8_t>(value);
}

// Keeps empty pieces: "a;;b" gives three parts and an empty text gives one, so the result has a
// first element to read.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(by); at != std::string::npos; at = text.find(by, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

ChallengeConfigurationChanceDto JsonChallengeConfiguration::ParseDay(const std::string& entry) {
    ChallengeConfigurationChanceDto chances;
    for (const std::string& pair : Split(entry, ';')) {
        std::vector<std::string> parts = Split(pair, ':');
        uint8_t* chance = nullptr;
        if (parts[0] == "easy") chance = &chances.ChanceEasy;
        if (parts[0] == "medium") chance = &chances.ChanceMedium;
        if (parts[0] == "hard") chance = &chances.ChanceHard;
        if (parts[0] == "expert") chance = &chances.ChanceExpert;
        // This also skips the empty pair that a trailing ';' leaves. When a name is repeated, the
        // last value stays.
        if (chance == nullptr) continue;
        if (parts.size() < 2) throw ChallengeConfigurationError("No chance for \"" + parts[0] + "\"");
        *chance = Byte(parts[1]);
    }
    return chances;
}

JsonChallengeConfiguration::JsonChallengeConfiguration(const std::string& text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw ChallengeConfigurationError(std::string("Invalid Configuration. ") + e.what());
    }
    // The key tests come before root["days"], which would insert a missing key. The limit of 255
    // fits NumberOfDays, where 256 would wrap to 0.
    if (!root.is_object() || !root.contains("days") || !root.contains("title") || !root["days"].is_array() ||
        root["days"].empty() || root["days"].size() > 255) {
        throw ChallengeConfigurationError("Invalid Configuration.");
    }
    // A missing key gives null, which the integer test below refuses.
    const nlohmann::json& x2 = root.value("x2BonusMultiplier", nlohmann::json());
    if (!x2.is_number_integer() || x2.get<int64_t>() < 0 || x2.get<int64_t>() > 255) {
        throw ChallengeConfigurationError("Invalid Configuration. \"x2BonusMultiplier\" must be 0 to 255.");
    }
    for (const nlohmann::json& day : root["days"]) {
        if (!day.is_string())
            throw ChallengeConfigurationError("Invalid Configuration. A day is not a text.");
        Configuration.ChancesPerDayPerDifficulty.push_back(ParseDay(day.get<std::string>()));
    }
    const nlohmann::json& title = root["title"];
    // A title that is no string is kept as its JSON text, so 7 becomes "7".
    Configuration.Title = title.is_string() ? title.get<std::string>() : title.dump();
    Configuration.X2BonusMultiplier = static_cast<uint8_t>(x2.get<int64_t>());
    Configuration.NumberOfDays = static_cast<uint8_t>(Configuration.ChancesPerDayPerDifficulty.size());
    IsValid = true;
}

}  // namespace game
