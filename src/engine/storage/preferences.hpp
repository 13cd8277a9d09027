#pragma once
// A typed key-value store of ints, floats and strings, kept in one file in the data folder.
//
// Changes are written atomically on Save, and also by themselves a short while after the last
// change (Update drives that; the Preferences system calls it every frame). A file that cannot be
// read is set aside under a new name, never overwritten, and the store starts empty.
// Reading a key as another type than it was stored gives the default.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/scene/engine.hpp"

namespace engine {

class Preferences {
  public:
    /// How long after the last change the file is written by itself.
    static constexpr double kDebounceSeconds = 0.5;

    explicit Preferences(std::filesystem::path file);
    ~Preferences();  // writes pending changes
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The app's store, in the data folder. Opened on first use.
    static Preferences& Shared();
    /// Writes and closes the app's store; the next Shared() opens it again (after the data folder moved).
    static void CloseShared();

    [[nodiscard]] int GetInt(const std::string& key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float fallback = 0.0f) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    [[nodiscard]] bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes now if anything changed. False when the write failed (it is tried again later).
    bool Save();
    /// Save() for destructors and exits: a failure is logged, never thrown.
    void SaveQuietly() noexcept;
    /// Writes once kDebounceSeconds of real time have passed since the last change.
    void Update(double nowSeconds);
    [[nodiscard]] bool Dirty() const { return dirty_; }
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

  private:
    using Value = std::variant<int, float, std::string>;
    void Changed();
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool changedSinceUpdate_ = false;
    double lastChange_ = 0.0;
};

/// Writes the app's preferences a short while after they change, and when the engine goes away.
class PreferencesSaver : public System {
  public:
    ~PreferencesSaver() override;
    void OnLayout(Engine& engine) override;
};

}  // namespace engine
