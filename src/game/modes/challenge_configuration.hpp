#pragma once
// The seven-day challenge's remote configuration: its title (which prefixes every stored key of
// its state, so a new title starts afresh), one entry of difficulty chances per day, and the
// multiplier of the week's bonus. A day entry reads "easy:30;medium:40;hard:20;expert:10":
// percent chances, used cumulatively in that order against a draw of 1 to 100, the rest going
// to easy. Unknown names are ignored; a known name with a bad value refuses the whole text.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

struct ChallengeConfigurationChanceDto {
    uint8_t ChanceEasy = 0, ChanceMedium = 0, ChanceHard = 0, ChanceExpert = 0;
    bool operator==(const ChallengeConfigurationChanceDto&) const = default;
};

struct ChallengeConfigurationDto {
    std::string Title;
    uint8_t NumberOfDays = 0;
    std::vector<ChallengeConfigurationChanceDto> ChancesPerDayPerDifficulty;
    uint8_t X2BonusMultiplier = 0;
};

class IChallengeConfiguration {
  public:
    virtual ~IChallengeConfiguration() = default;
    [[nodiscard]] virtual std::string GetTitle() const = 0;
    [[nodiscard]] virtual bool GetIsValid() const = 0;
    [[nodiscard]] virtual uint8_t GetNumberOfDays() const = 0;
    [[nodiscard]] virtual const std::vector<ChallengeConfigurationChanceDto>& GetChancesPerDayPerDifficulty()
        const = 0;
    [[nodiscard]] virtual uint8_t GetX2BonusMultiplier() const = 0;
};

/// A configuration text that cannot be used.
class ChallengeConfigurationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JsonChallengeConfiguration : public IChallengeConfiguration {
  public:
    /// Parses the remote text; throws ChallengeConfigurationError when it is not usable: no
    /// "title", no "days" or none in it (a challenge of no days could never be completed), a
    /// "x2BonusMultiplier" missing or outside 0-255, or a known difficulty with a bad value.
    explicit JsonChallengeConfiguration(const std::string& text);

    ChallengeConfigurationDto Configuration;
    bool IsValid = false;

    [[nodiscard]] std::string GetTitle() const override { return Configuration.Title; }
    [[nodiscard]] bool GetIsValid() const override { return IsValid; }
    [[nodiscard]] uint8_t GetNumberOfDays() const override { return Configuration.NumberOfDays; }
    [[nodiscard]] const std::vector<ChallengeConfigurationChanceDto>& GetChancesPerDayPerDifficulty()
        const override {
        return Configuration.ChancesPerDayPerDifficulty;
    }
    [[nodiscard]] uint8_t GetX2BonusMultiplier() const override { return Configuration.X2BonusMultiplier; }

    /// The chances of one day entry.
    static ChallengeConfigurationChanceDto ParseDay(const std::string& entry);
};

}  // namespace game
