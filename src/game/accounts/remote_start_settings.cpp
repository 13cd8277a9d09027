/*
 * Turns the text map of remote start-up values into typed settings. ReadStartSettings looks up
 * each key and passes whole numbers to ParseDecimal and the WinOrLose JSON to ReadWinOrLose; a
 * value that is absent or refused leaves its own field empty and does not disturb the others.
 * CheckVersion works apart from that, comparing the app's version with two thresholds through the
 * same number parser. Apart from the constant key list, nothing is kept between calls.
 */
#include "game/accounts/remote_start_settings.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/scene/log.hpp"
#include "game/accounts/text_util.hpp"

namespace game {

namespace {

// Limit for each of the two lists; entries past it are dropped, and the configuration still counts
// as valid.
constexpr size_t kMostEntries = 256;

std::optional<WinOrLoseConfig> ReadWinOrLose(const std::string& text) {
    using nlohmann::json;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    json value = json::parse(text, nullptr, false);
    // The contains() tests must come first: operator[] on this non-const object would insert a
    // missing key as null.
    if (!value.is_object() || !value.contains("maxAllowedClicksOnButton") || !value.contains("rates") ||
        !value["rates"].is_array() || !value.contains("colors") || !value["colors"].is_array() ||
        !value["maxAllowedClicksOnButton"].is_number_integer() || value["rates"].empty() ||
        value["colors"].empty()) {
        engine::log::Error("Invalid WinOrLose configuration.");
        return std::nullopt;
    }
    // Element types are unchecked so far. A rate that is text, or a color that is a number, makes
    // get() throw, and the whole configuration is refused.
    try {
        WinOrLoseConfig config;
        config.MaxAllowedClicksOnButton =
            static_cast<std::uint8_t>(value["maxAllowedClicksOnButton"].get<int>());
        for (const json& rate : value["rates"]) {
            if (config.Rates.size() == kMostEntries) break;
            config.Rates.push_back(rate.get<double>());
        }
        for (const json& color : value["colors"]) {
            if (config.Colors.size() == kMostEntries) break;
            config.Colors.push_back(color.get<std::string>());
        }
        return config;
    } catch (const std::exception&) {
        engine::log::Error("Invalid WinOrLose configuration.");
        return std::nullopt;
    }
}

}  // namespace

// StartNotifications requests exactly these keys, so a key read in ReadStartSettings has to be
// listed here too.
const std::vector<std::string>& StartSettingsKeys() {
    static const std::vector<std::string> keys{"Greetings",
                                               "MaxDefeatsBeforeAd",
                                               "lastVersion",
                                               "minVersion",
                                               "MaxDefeatsBeforeShortAd",
                                               "BannerAdEnabledPlaces",
                                               "MaxWinsBeforeAd",
                                               "MaxWinsBeforeShortAd",
                                               "AdsProviderSettings",
                                               "WinOrLoseConfig",
                                               "StorePrices"};
    return keys;
}

// The whole text must be one decimal int: "+12" gives 12 and "-3" gives -3, while "", "+", "12a",
// " 12" and a number too large for int give nothing.
std::optional<int> ParseDecimal(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts a minus sign but no plus, so the plus is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || begin == end) return std::nullopt;
    return value;
}

RemoteStartSettings ReadStartSettings(const services::TextMap& values) {
    RemoteStartSettings s;
    // Returns a pointer into the caller's map, or null for an absent key.
    auto get = [&](const char* key) -> const std::string* {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    };
    if (const std::string* text = get("Greetings")) {
        // The line break arrives as two characters, a backslash and an n.
        s.greeting = ReplaceAll(*text, "\\n", "\n");
    }
    auto number = [&](const char* key, std::optional<int>& into) {
        if (const std::string* text = get(key)) into = ParseDecimal(*text);
    };
    number("MaxDefeatsBeforeAd", s.maxDefeatsBeforeAd);
    number("MaxDefeatsBeforeShortAd", s.maxDefeatsBeforeShortAd);
    number("MaxWinsBeforeAd", s.maxWinsBeforeAd);
    number("MaxWinsBeforeShortAd", s.maxWinsBeforeShortAd);
    if (const std::string* text = get("BannerAdEnabledPlaces")) {
        std::array<bool, 3> places{};
        // "101" gives on, off, on; "1" gives on, off, off. An empty text switches all three off,
        // unlike an absent key, which leaves the field unset.
        for (size_t i = 0; i < 3; ++i) places[i] = i < text->size() && (*text)[i] == '1';
        s.bannerPlaces = places;
    }
    const std::string* last = get("lastVersion");
    const std::string* min = get("minVersion");
    if (last != nullptr && min != nullptr) {
        auto l = ParseDecimal(*last), m = ParseDecimal(*min);
        // One unreadable version discards both, since the prompt needs the pair.
        if (l && m) {
            s.lastVersion = l;
            s.minVersion = m;
        }
    }
    if (const std::string* text = get("AdsProviderSettings")) s.adsProviderSettings = *text;
    if (const std::string* text = get("WinOrLoseConfig")) s.winOrLose = ReadWinOrLose(*text);
    if (const std::string* text = get("StorePrices")) s.storePrices = *text;
    return s;
}

// With lastVersion 12 and minVersion 10, version 12 gives None, 11 gives Recommend and 9 gives
// Need. A version that is no plain integer, such as "1.2", gives None.
UpdatePrompt CheckVersion(const std::string& appVersion, int lastVersion, int minVersion) {
    std::optional<int> version = ParseDecimal(appVersion);
    if (!version || *version >= lastVersion) return UpdatePrompt::None;
    return *version < minVersion ? UpdatePrompt::Need : UpdatePrompt::Recommend;
}

}  // namespace game
