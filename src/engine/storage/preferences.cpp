/*
 * Keeps typed settings in memory and mirrors them to one JSON file. Loading happens once, in the
 * constructor; after that the getters read only the map, and the setters change the map and mark
 * it dirty. Save writes the whole map, and Update calls it once changes have been quiet for the
 * debounce time. The shared store is created on first use, and PreferencesSaver drives it only if
 * it exists.
 */
#include "engine/storage/preferences.hpp"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/device/paths.hpp"
#include "engine/scene/log.hpp"
#include "engine/storage/files.hpp"

namespace engine {
namespace {

// Stays null until Shared is called, so the saver never opens a store just to save it.
std::unique_ptr<Preferences> g_shared;

// The file: {"ints": {...}, "floats": {...}, "strings": {...}}.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

// Types are not converted: an int 3 asked for as a float gives the fallback, just as a missing key
// does.
template <class T>
T Read(const std::map<std::string, std::variant<int, float, std::string>>& values, const std::string& key,
       T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* typed = std::get_if<T>(&it->second);
    return typed ? *typed : fallback;
}

// Moves an unreadable file out of the way under a name that is not taken yet.
void SetAside(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        // The first try ends in ".unreadable", the second in ".unreadable-2", and so on until a
        // name is free.
        std::filesystem::path aside = file.string() + ".unreadable" + (n == 1 ? "" : "-" + std::to_string(n));
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            log::Error("cannot set aside {}: {}", file.string(), ec.message());
        } else {
            log::Warning("preferences could not be read; kept as {}", aside.string());
        }
        // The first free name gets the only rename attempt; a failure is logged and not retried
        // under the next name.
        return;
    }
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Preferences::~Preferences() {
    SaveQuietly();
}

// For destructors: a failure to save at exit is logged, never thrown.
void Preferences::SaveQuietly() noexcept {
    // An exception leaving a noexcept function would end the program, so it is caught here.
    try {
        if (!Save()) log::Error("preferences not saved to {}", file_.string());
    } catch (const std::exception& e) {
        log::Error("preferences not saved: {}", e.what());
    }
}

Preferences& Preferences::Shared() {
    if (!g_shared) g_shared = std::make_unique<Preferences>(paths::DataFolder() / "preferences.json");
    return *g_shared;
}

void Preferences::CloseShared() {
    // Destroying the store saves pending changes. References obtained from Shared are invalid
    // afterwards.
    g_shared.reset();
}

void Preferences::Load() {
    std::error_code ec;
    // A missing file is a normal first run: the store stays empty and nothing is set aside.
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = files::Read(file_);
    bool ok = text.has_value();
    if (ok) {
        try {
            auto json = nlohmann::json::parse(*text);
            if (!json.is_object()) throw std::runtime_error("not an object");
            auto section = [&json](const char* name) {
                auto it = json.find(name);
                // A missing section counts as empty, but one of the wrong type rejects the whole
                // file.
                if (it == json.end()) return nlohmann::json::object();
                if (!it->is_object()) throw std::runtime_error(std::string(name) + " is not an object");
                return *it;
            };
            const nlohmann::json ints = section(kInts), floats = section(kFloats),
                                 strings = section(kStrings);
            // get throws on a value that does not convert, such as text among the ints, and this
            // too rejects the file. A key present in several sections keeps the value loaded last,
            // in the order ints, floats, strings.
            for (auto it = ints.begin(); it != ints.end(); ++it) values_[it.key()] = it->get<int>();
            for (auto it = floats.begin(); it != floats.end(); ++it) {
                if (!it->is_null())
                    values_[it.key()] = it->get<float>();  // null: a value that was not finite
            }
            for (auto it = strings.begin(); it != strings.end(); ++it)
                values_[it.key()] = it->get<std::string>();
        } catch (const std::exception& e) {
            log::Warning("preferences {}: {}", file_.string(), e.what());
            ok = false;
        }
    }
    if (!ok) {
        // Entries loaded before the error are dropped too, so the store never starts from part of
        // a file.
        values_.clear();
        SetAside(file_);
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Read(values_, key, fallback);
}
float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Read(values_, key, fallback);
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Read(values_, key, fallback);
}

// Storing replaces whatever type the key held, and counts as a change even if the value is the
// same.
void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Changed();
}
void Preferences::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    Changed();
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Changed();
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key)) Changed();
}

void Preferences::DeleteAll() {
    values_.clear();
    Changed();
}

// The setters know no time, so two flags are kept: dirty_ lasts until a successful save,
// changedSinceUpdate_ only until the next Update stamps the change.
void Preferences::Changed() {
    dirty_ = true;
    changedSinceUpdate_ = true;
}

bool Preferences::Save() {
    if (!dirty_) return true;
    nlohmann::json json = {{kInts, nlohmann::json::object()},
                           {kFloats, nlohmann::json::object()},
                           {kStrings, nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) json[kInts][key] = *i;
        // A NaN or infinite float is dumped as null, which Load skips, so the key is absent after
        // a reload.
        if (const float* f = std::get_if<float>(&value)) json[kFloats][key] = *f;
        if (const std::string* s = std::get_if<std::string>(&value)) json[kStrings][key] = *s;
    }
    // Invalid UTF-8 in a string is replaced rather than failing the whole write.
    if (!files::WriteAtomic(file_, json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace)))
        return false;
    // Cleared only after the write succeeded, so a failed save stays pending.
    dirty_ = false;
    return true;
}

// Each new change restarts the wait: with changes seen at 10.0 and 10.3, the write comes at the
// first Update from 10.8 on.
void Preferences::Update(double nowSeconds) {
    if (changedSinceUpdate_) {
        changedSinceUpdate_ = false;
        lastChange_ = nowSeconds;
    }
    if (dirty_ && nowSeconds - lastChange_ >= kDebounceSeconds) {
        if (!Save()) lastChange_ = nowSeconds;  // try again after another wait
    }
}

PreferencesSaver::~PreferencesSaver() {
    if (g_shared) g_shared->SaveQuietly();
}

void PreferencesSaver::OnLayout(Engine& engine) {
    // Unscaled time keeps the wait in real seconds even when game time is slowed or paused.
    if (g_shared) g_shared->Update(engine.GetTime().unscaledTime);
}

}  // namespace engine
