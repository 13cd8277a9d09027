/*
 * Reads the catalogue text into an ordered list of entries and writes it back in the same order.
 * Parsing is event driven: CatalogueReader follows the nesting depth, gathers one entry at a time
 * and hands it to Catalogue::Put when its object closes. The entries live in a vector that fixes
 * their order, and a hash index maps each id to its place there, so whatever changes the vector
 * must keep the index in step.
 */
#include "game/online/catalogue.hpp"

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

namespace game {

int64_t CatalogueValue::AsInt() const {
    switch (kind) {
        case Kind::integer:
        case Kind::boolean:
            return i;
        case Kind::number:
            // The fraction is cut toward zero, 2.9 to 2 and -2.9 to -2; infinities and NaN have no
            // whole part and give 0.
            return std::isfinite(f) ? static_cast<int64_t>(f) : 0;
        default:
            return 0;
    }
}

double CatalogueValue::AsNumber() const {
    switch (kind) {
        case Kind::integer:
        case Kind::boolean:
            return static_cast<double>(i);
        case Kind::number:
            return f;
        default:
            return 0.0;
    }
}

// Keys are compared one by one, and the first match wins if a key occurs twice. The pointer leads
// into the vector, so a Set that adds a key may leave it dangling.
const CatalogueValue* CatalogueEntry::Find(std::string_view key) const {
    for (const auto& [k, v] : values) {
        if (k == key) return &v;
    }
    return nullptr;
}

void CatalogueEntry::Set(const std::string& key, CatalogueValue value) {
    for (auto& [k, v] : values) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    values.emplace_back(key, std::move(value));
}

// The pointer leads into the item vector: a Put of a new id or a Remove may invalidate it.
const CatalogueEntry* Catalogue::Find(const std::string& id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &items_[it->second].second;
}

CatalogueEntry* Catalogue::Find(const std::string& id) {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &items_[it->second].second;
}

void Catalogue::Put(const std::string& id, CatalogueEntry entry) {
    // The size before the append is the place the new entry will get. For a known id emplace
    // changes nothing and returns the old place, so an id that occurs twice in a text keeps its
    // first position and takes its last good entry.
    auto [it, added] = index_.emplace(id, items_.size());
    if (added) {
        items_.emplace_back(id, std::move(entry));
    } else {
        items_[it->second].second = std::move(entry);
    }
}

bool Catalogue::Remove(const std::string& id) {
    auto it = index_.find(id);
    if (it == index_.end()) return false;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Every entry behind the erased one moves down a place, so the index is rebuilt: removing b
    // from a, b, c takes c from 2 to 1. The cost is linear in the catalogue for each removal.
    index_.clear();
    for (size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i].first, i);
    return true;
}

namespace {

// Reads the object of objects in one pass, in document order.
class CatalogueReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    Catalogue catalogue;
    size_t skipped = 0;
    bool rootIsObject = false;

    bool null() override { return Value(CatalogueValue::Null()); }
    bool boolean(bool v) override { return Value(CatalogueValue::Bool(v)); }
    bool number_integer(number_integer_t v) override { return Value(CatalogueValue::Int(v)); }
    // The parser reports whole numbers without a minus sign here. Those above INT64_MAX, from
    // 9223372036854775808 on, become floating point and lose exactness instead of wrapping to a
    // negative.
    bool number_unsigned(number_unsigned_t v) override {
        if (v > static_cast<number_unsigned_t>(INT64_MAX)) return Value(CatalogueValue::Number(double(v)));
        return Value(CatalogueValue::Int(static_cast<int64_t>(v)));
    }
    bool number_float(number_float_t v, const string_t&) override { return Value(CatalogueValue::Number(v)); }
    bool string(string_t& v) override { return Value(CatalogueValue::Text(std::move(v))); }
    // JSON text holds no binary values; the interface demands the method.
    bool binary(binary_t&) override { return Value(CatalogueValue::Null()); }

    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& k) override {
        // Depth 1 is inside the root, where keys are ids; depth 2 is inside an entry. Deeper keys
        // belong to nested objects, whose entry is already rejected.
        if (depth_ == 1) {
            id_ = std::move(k);
        } else if (depth_ == 2) {
            key_ = std::move(k);
        }
        return true;
    }
    // Returning false ends the parse, so Parse gives none and the entries read so far are dropped.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool Value(CatalogueValue v) {
        if (depth_ == 0) return false;  // the text is a single value, not a catalogue
        if (depth_ == 1) {
            ++skipped;  // an id whose entry is not an object
        } else if (depth_ == 2 && entryGood_) {
            entry_.values.emplace_back(std::move(key_), std::move(v));
        }
        return true;
    }
    // Also called for arrays, so that depth stays balanced with Close. An array in place of an
    // entry is walked through but marked bad.
    bool Open(bool object) {
        if (depth_ == 0) {
            if (!object) return false;
            rootIsObject = true;
        } else if (depth_ == 1) {
            entry_ = {};
            entryGood_ = object;
        } else if (depth_ == 2) {
            entryGood_ = false;  // nested values have no place in an entry
        }
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        // Back at depth 1 an entry has just ended, and it is kept or counted as a whole. For
        // {"a":{"n":1},"b":5,"c":{"x":[1]}} only a is kept and skipped ends at 2: b is counted in
        // Value, c here.
        if (depth_ == 1) {
            if (entryGood_) {
                catalogue.Put(id_, std::move(entry_));
            } else {
                ++skipped;
            }
        }
        return true;
    }

    int depth_ = 0;
    std::string id_, key_;
    CatalogueEntry entry_;
    bool entryGood_ = false;
};

void WriteValue(std::string& out, const CatalogueValue& v) {
    switch (v.kind) {
        case CatalogueValue::Kind::null:
            out += "null";
            break;
        case CatalogueValue::Kind::boolean:
            out += v.i ? "true" : "false";
            break;
        case CatalogueValue::Kind::integer:
            out += std::to_string(v.i);
            break;
        case CatalogueValue::Kind::number:
            // The library writes 2.0 with its fraction, so it reads back as a number and not an
            // integer; a non-finite value is written as null.
            out += nlohmann::json(v.f).dump();
            break;
        case CatalogueValue::Kind::text:
            // With the default handler dump throws on invalid UTF-8; here the bad bytes are
            // replaced, so one broken text cannot stop the whole write.
            out += nlohmann::json(v.s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            break;
    }
}

void WriteText(std::string& out, const std::string& s) {
    out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<Catalogue> Catalogue::Parse(std::string_view text, size_t* skipped) {
    CatalogueReader reader;
    bool ok = nlohmann::json::sax_parse(text, &reader);
    // `skipped` is set only on success; after a failure the caller's variable keeps its old value.
    if (!ok || !reader.rootIsObject) return std::nullopt;
    if (skipped) *skipped = reader.skipped;
    // A member of a local object is not moved implicitly on return; without the move the whole
    // catalogue would be copied.
    return std::move(reader.catalogue);
}

static void WriteEntry(std::string& out, const CatalogueEntry& entry) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : entry.values) {
        if (!first) out += ',';
        first = false;
        WriteText(out, key);
        out += ':';
        WriteValue(out, value);
    }
    out += '}';
}

std::string CatalogueEntry::Write() const {
    std::string out;
    WriteEntry(out, *this);
    return out;
}

std::string Catalogue::Write() const {
    std::string out;
    out.reserve(items_.size() * 160 + 2);
    out += '{';
    bool firstItem = true;
    for (const auto& [id, entry] : items_) {
        if (!firstItem) out += ',';
        firstItem = false;
        WriteText(out, id);
        out += ':';
        WriteEntry(out, entry);
    }
    out += '}';
    return out;
}

std::string CatalogueDateNow() {
    if (catalogueClock) return catalogueClock();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the struct on this stack, where localtime would use one shared by all threads.
    localtime_r(&now, &local);
    char text[32];
    // Fixed-width fields, largest unit first, make the texts sort by time: 5 March 2024, 09:07:02
    // gives "20240305090702".
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

}  // namespace game
