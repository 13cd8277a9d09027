/*
 * Turns running totals into a level and the remainder towards the next one, and computes what a
 * won level is worth. The three classes share a pattern: GetLevel() starts at level 1 and pays the
 * price of each next level from the total until the rest is too small. Prices come from a growth
 * formula for ExpToLevel and from lists for the other two. All read their numbers through
 * Tables(), so a manager in the scene overrides the defaults.
 */
#include "game/accounts/exp_tables.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The fallback is built once per class from the member initialisers in the header. The manager is
// looked up on each call, so a change of its values takes effect at once.
template <class T>
const T& Tables() {
    static const T standard;
    T* live = T::_instance.Get();
    return live != nullptr ? *live : standard;
}

// Levels beyond the list show the last icon and those below 1 the first; an empty list gives a
// default Picture.
Picture IconAt(const std::vector<Picture>& icons, int index) {
    if (icons.empty()) return {};
    return icons[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(icons.size()) - 1))];
}

}  // namespace

// Start value times the modifier to the power of level - 1, rounded down. Difficulty 1 gives 200
// at level 1 and 200 * 0.85 = 170 at level 2. A difficulty missing from either table is worth 0.
int ExpToLevel::DifficultyToExp(int diff, int currentLevel) {
    const ExpToLevel& t = Tables<ExpToLevel>();
    if (diff < 0 || diff >= static_cast<int>(t.difficultyStartExp.size()) ||
        diff >= static_cast<int>(t.difficultyExpMod.size())) {
        return 0;
    }
    float mod = std::pow(t.difficultyExpMod[static_cast<size_t>(diff)], static_cast<float>(currentLevel - 1));
    return static_cast<int>(std::floor(t.difficultyStartExp[static_cast<size_t>(diff)] * mod));
}

int ExpToLevel::ExpToNextLevel(int currentLevel) {
    const ExpToLevel& t = Tables<ExpToLevel>();
    float factor = std::pow(t.levelExpFactor, static_cast<float>(currentLevel - 1));
    return static_cast<int>(std::floor(factor * static_cast<float>(t.levelStartMode)));
}

int ExpToLevel::GetLevel(int currentExp) {
    int rest = 0;
    return GetLevel(currentExp, rest);
}

// A total of 30000 pays 12500 and 15625, which gives level 3 with rest 1875, short of the 19531
// needed next. A negative total stays at level 1 and is returned as the rest.
int ExpToLevel::GetLevel(int currentExp, int& rest) {
    int level = 1;
    while (currentExp >= 0) {
        int need = ExpToNextLevel(level);
        // A price of zero or less would never use up the total, so it ends the loop.
        if (currentExp < need || need <= 0) break;
        currentExp -= need;
        ++level;
    }
    rest = currentExp;
    return level;
}

Picture ExpToLevel::GetLevelPlayerIcon(int level) {
    return IconAt(Tables<ExpToLevel>().playerLevelIcon, level - 1);
}

int CreatorExpToLvl::ExpToNextLevel(int currentLevel) {
    const std::vector<int>& exp = Tables<CreatorExpToLvl>().exp;
    if (exp.empty()) return 0;
    return exp[static_cast<size_t>(std::clamp(currentLevel - 1, 0, static_cast<int>(exp.size()) - 1))];
}

int CreatorExpToLvl::GetLevel(int currentExp) {
    int rest = 0;
    return GetLevel(currentExp, rest);
}

// The level can't exceed the number of entries, so the last price is never paid and the rest keeps
// growing at the top rank. A total of 250 pays 75 and 150: level 3, rest 25.
int CreatorExpToLvl::GetLevel(int currentExp, int& rest) {
    const std::vector<int>& exp = Tables<CreatorExpToLvl>().exp;
    int level = 1;
    while (currentExp >= 0 && level < static_cast<int>(exp.size())) {
        int need = exp[static_cast<size_t>(level - 1)];
        if (currentExp < need) break;
        ++level;
        currentExp -= need;
    }
    rest = currentExp;
    return level;
}

Picture CreatorExpToLvl::GetLevelPlayerIcon(int level) {
    return IconAt(Tables<CreatorExpToLvl>().LevelIcon, level - 1);
}

// Indexed by the level itself, so level 1 reads the second entry. Outside the table it returns 0,
// which GetLevel() takes as the end.
int XLivesIcons::ExpToNextLevel(int currentLevel) {
    const std::vector<int>& exp = Tables<XLivesIcons>().exp;
    if (currentLevel < 0 || currentLevel >= static_cast<int>(exp.size())) return 0;
    return exp[static_cast<size_t>(currentLevel)];
}

int XLivesIcons::GetLevel(int currentExp) {
    int rest = 0;
    return GetLevel(currentExp, rest);
}

// A best of 10 pays 2, 3 and 4 and stops at level 4 with rest 1, since the next price is 6.
int XLivesIcons::GetLevel(int currentExp, int& rest) {
    int level = 1;
    while (currentExp >= 0) {
        int need = ExpToNextLevel(level);
        if (need <= 0 || currentExp < need) break;  // past the table: the highest rank
        currentExp -= need;
        ++level;
    }
    rest = currentExp;
    return level;
}

Picture XLivesIcons::GetIcon(int level) {
    return IconAt(Tables<XLivesIcons>().LevelIcon, level - 1);
}

int XLivesIcons::GetRandomExp() {
    const std::vector<int>& exp = Tables<XLivesIcons>().exp;
    return exp.empty() ? 0 : engine::World().GetRandom().Range(0, exp.back());
}

}  // namespace game
