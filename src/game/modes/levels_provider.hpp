#pragma once
// Where the seven-day challenge draws its levels from: four lists of online ids by difficulty.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/random.hpp"

namespace game {

class ILevelsProvider {
  public:
    virtual ~ILevelsProvider() = default;
    /// A random level of the difficulty ("easy", "medium", "hard", "expert"); empty when the list
    /// is empty. Throws std::invalid_argument "Difficulty is not recognized." for another name.
    virtual std::string GetRandomLevelByDifficulty(const std::string& difficulty) = 0;
    /// A random level of the difficulty that is not excluded; empty when none is left.
    virtual std::string GetRandomLevelByDifficultyExcludeCompleted(
        const std::string& difficulty, const std::vector<std::string>* exclude) = 0;
};

/// Draws from the lists that GetLevelsSourceByDifficulty names.
class AbstractLevelsProvider : public ILevelsProvider {
  public:
    using List = std::vector<std::string>;
    explicit AbstractLevelsProvider(engine::Random& random) : random_(random) {}

    /// The list of a difficulty; throws std::invalid_argument for an unknown name.
    [[nodiscard]] virtual const List& GetLevelsSourceByDifficulty(const std::string& difficulty) const = 0;
    std::string GetRandomLevelByDifficulty(const std::string& difficulty) override;
    std::string GetRandomLevelByDifficultyExcludeCompleted(const std::string& difficulty,
                                                           const std::vector<std::string>* exclude) override;

  protected:
    /// The list of a known name among four; throws for another name.
    static const List& Pick(const std::string& difficulty, const List& easy, const List& medium,
                            const List& hard, const List& expert);

  private:
    engine::Random& random_;
};

/// Four fixed lists.
class BaseLevelsProvider : public AbstractLevelsProvider {
  public:
    BaseLevelsProvider(List easy, List medium, List hard, List expert, engine::Random& random)
        : AbstractLevelsProvider(random),
          EasyLevels(std::move(easy)),
          MediumLevels(std::move(medium)),
          HardLevels(std::move(hard)),
          ExpertLevels(std::move(expert)) {}

    List EasyLevels, MediumLevels, HardLevels, ExpertLevels;

    [[nodiscard]] const List& GetLevelsSourceByDifficulty(const std::string& difficulty) const override {
        return Pick(difficulty, EasyLevels, MediumLevels, HardLevels, ExpertLevels);
    }
};

}  // namespace game
