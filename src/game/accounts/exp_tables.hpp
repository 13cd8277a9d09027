#pragma once
// Levels from totals. ExpToLevel: the player's experience, and what a won level is worth (an easy
// win is worth less at every level, an expert win never loses value). CreatorExpToLvl: the creator
// rank from the likes of uploaded levels (19 ranks). XLivesIcons: the rank of the best X-lives run.
// Each keeps its tables on a kept manager; without one in the scene the standard tables apply.
#include <vector>

#include "engine/ui/image.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

using Picture = engine::ui::Sprite;

class ExpToLevel : public Singleton<ExpToLevel> {
  public:
    std::vector<float> difficultyExpMod{0.8f, 0.85f, 0.95f, 1.0f};
    std::vector<float> difficultyStartExp{100, 200, 300, 400};
    int levelStartMode = 12500;
    float levelExpFactor = 1.25f;
    std::vector<Picture> playerLevelIcon;

    static int DifficultyToExp(int diff, int currentLevel);
    static int ExpToNextLevel(int currentLevel);
    static int GetLevel(int currentExp);
    static int GetLevel(int currentExp, int& rest);
    static Picture GetLevelPlayerIcon(int level);

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

class CreatorExpToLvl : public Singleton<CreatorExpToLvl> {
  public:
    std::vector<int> exp{75,   150,  225,  450,  675,  900,  1125, 1350, 1725, 2100,
                         2475, 2850, 3225, 3750, 4275, 4800, 5325, 5850, 6525};
    std::vector<Picture> LevelIcon;

    static int ExpToNextLevel(int currentLevel);
    static int GetLevel(int currentExp);
    static int GetLevel(int currentExp, int& rest);
    static Picture GetLevelPlayerIcon(int level);

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

class XLivesIcons : public Singleton<XLivesIcons> {
  public:
    std::vector<int> exp{1, 2, 3, 4, 6, 9, 11, 13, 17, 21, 24, 28, 32, 37, 42, 48, 53, 58, 65};
    std::vector<Picture> LevelIcon;

    static int ExpToNextLevel(int currentLevel);
    static int GetLevel(int currentExp);
    /// A best past the end of the table stays at the highest rank.
    static int GetLevel(int currentExp, int& rest);
    static Picture GetIcon(int level);
    static int GetRandomExp();

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

}  // namespace game
