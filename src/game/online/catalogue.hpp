#pragma once
// The level catalogue: one compact JSON object, online id to entry, held in the cloud as one text.
// Entries keep the order of their first upload, and an entry keeps its keys in their written order.
// Parsing and writing are linear in the text: ids are found through an index, never by a search of
// the keys one by one. An entry that is not an object of plain values is skipped, not the catalogue.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

/// One value of an entry as the JSON reader gives it.
struct CatalogueValue {
    enum class Kind { null, integer, number, text, boolean };
    Kind kind = Kind::null;
    int64_t i = 0;
    double f = 0.0;
    std::string s;

    static CatalogueValue Null() { return {}; }
    static CatalogueValue Int(int64_t v) { return {Kind::integer, v, 0.0, {}}; }
    static CatalogueValue Number(double v) { return {Kind::number, 0, v, {}}; }
    static CatalogueValue Text(std::string v) { return {Kind::text, 0, 0.0, std::move(v)}; }
    static CatalogueValue Bool(bool v) { return {Kind::boolean, v ? 1 : 0, 0.0, {}}; }

    [[nodiscard]] bool IsNull() const { return kind == Kind::null; }
    /// The value as a whole number; a text or null gives 0.
    [[nodiscard]] int64_t AsInt() const;
    [[nodiscard]] double AsNumber() const;
    /// The text; any other kind gives an empty text.
    [[nodiscard]] std::string AsText() const { return kind == Kind::text ? s : std::string(); }
    bool operator==(const CatalogueValue&) const = default;
};

/// One catalogue entry: its keys in order.
struct CatalogueEntry {
    std::vector<std::pair<std::string, CatalogueValue>> values;

    [[nodiscard]] const CatalogueValue* Find(std::string_view key) const;
    /// Replaces the key's value, or adds the key at the end.
    void Set(const std::string& key, CatalogueValue value);
    /// The entry as a compact JSON object.
    [[nodiscard]] std::string Write() const;
};

/// Change maps of the play counters, records and votes: keys in the order given.
using ChangeMap = std::vector<std::pair<std::string, CatalogueValue>>;

class Catalogue {
  public:
    [[nodiscard]] size_t Size() const { return items_.size(); }
    [[nodiscard]] bool Empty() const { return items_.empty(); }
    [[nodiscard]] const std::vector<std::pair<std::string, CatalogueEntry>>& Items() const { return items_; }
    [[nodiscard]] const CatalogueEntry* Find(const std::string& id) const;
    CatalogueEntry* Find(const std::string& id);
    [[nodiscard]] bool Contains(const std::string& id) const { return index_.count(id) != 0; }
    /// Replaces the entry where it stands, or appends it as the newest.
    void Put(const std::string& id, CatalogueEntry entry);
    /// Removes the entry; the others keep their order.
    bool Remove(const std::string& id);

    /// Parses a catalogue text. Gives none when the text is not a JSON object; entries that are not
    /// objects of plain values are left out (their count goes to `skipped`).
    static std::optional<Catalogue> Parse(std::string_view text, size_t* skipped = nullptr);
    /// The compact JSON text, entries and keys in order.
    [[nodiscard]] std::string Write() const;

  private:
    std::vector<std::pair<std::string, CatalogueEntry>> items_;
    std::unordered_map<std::string, size_t> index_;
};

/// Local time now as "yyyyMMddHHmmss"; tests may replace the clock.
std::string CatalogueDateNow();
inline std::string (*catalogueClock)() = nullptr;

}  // namespace game
