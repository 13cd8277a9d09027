#pragma once
// The level that travels between scenes, with the flags that say what kind of level it is. Only
// the mode setters, PlayLevel, CreateNewLevel, the level lists and the editor change them; a
// launch starts with an empty level and every flag false. A scene raises the build-complete event
// once it has built the level's objects; subscribers run in subscription order, and every scene
// switch drops them all.
#include <string>

#include "engine/scene/engine.hpp"
#include "engine/scene/event.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class LevelBuilder : public Singleton<LevelBuilder> {
  public:
    static inline Level _LevelForBuild;
    /// From the cloud (story levels too). Kept by PlayLevel only for play mode.
    static inline bool onlineLevel = false;
    static inline bool trainingLevel = false;
    static inline bool storyLevel = false;
    static inline bool infStoryLevel = false;
    static inline int trainingLevelID = 0;
    static inline engine::Event<> _OnLevelBuildComplete;
    /// The level's objects have been built in this scene.
    static inline bool buildedLevel = false;

    /// The editor's robot marker; made at the level's spawn point.
    engine::Template playerTile;

    static void SetOnlineLevel() { SetFlags(true, false, false, false); }
    static void SetStoryLevel(bool inf) { SetFlags(true, false, true, inf); }
    static void SetLocalLevel() { SetFlags(false, false, false, false); }
    static void SetTrainingLevel() { SetFlags(false, true, false, false); }

    static void PlayLevel(const Level& level, bool online, int sceneIndex);
    /// Plays or edits the player's level of that name. Throws as SaveManager::LoadLevel does.
    static void PlayLevel(const std::string& levelName, bool online, int sceneIndex);
    /// Creates a new level of that name by that creator (the player's display name, which may be
    /// empty), saves it and makes it the current one. Mode flags stay.
    static void CreateNewLevel(const std::string& levelName, const std::string& creatorName);

    static void OnLevelBuildComplete();
    static void ClearOnLevelBuildComplete() { _OnLevelBuildComplete.Clear(); }

    engine::Object& InstantiatePlayerTile();

  protected:
    void Initialize() override { KeepAcrossScenes(); }

  private:
    static void SetFlags(bool online, bool training, bool story, bool inf) {
        onlineLevel = online;
        trainingLevel = training;
        storyLevel = story;
        infStoryLevel = inf;
    }
};

}  // namespace game
