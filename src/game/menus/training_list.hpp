#pragma once
// The built-in training levels, in play order: their names and their level documents. The list
// is made in the menu scene and kept across scene loads, so that play mode's win screen can
// offer the next training level; a later menu's copy gives way to the first.
#include <string>
#include <vector>

#include "game/foundation/level.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class TrainingList : public Singleton<TrainingList> {
  public:
    std::vector<std::string> levelsName;
    /// The matching level documents, as JSON text.
    std::vector<std::string> levelsData;

    static std::vector<std::string> getLevelList();
    /// The level of that name, with its index; an empty level and -1 for an unknown name.
    /// Throws LevelFormatError when its document does not read.
    static Level LoadLevel(const std::string& name, int& index);
    /// The level after the named one. False for an unknown name or the last one: the level is
    /// then empty and the index is the name's own (-1 when unknown).
    static bool TryLoadNextLevel(const std::string& name, Level& level, int& index);

    /// The preference that marks a won training level.
    static std::string CompletedKey(const std::string& name) { return "training" + name; }

  protected:
    void Initialize() override;

  private:
    static int IndexOf(const std::string& name);
};

}  // namespace game
