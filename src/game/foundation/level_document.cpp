/*
 * Converts a level to JSON text and back. Write builds the document from ordered objects, so the
 * order of the assignments is the order of keys in the text. Read limits size and nesting during
 * parsing, then hands each section to its own reader. Those readers fetch fields through small
 * typed helpers that share one contract: an absent or null member gives a zero or empty value, and
 * a wrong type or range ends in Fail with the dotted path of the field. The path is passed down
 * and extended by Join at each level.
 */
#include "game/foundation/level_document.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace game::level_document {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// ---- writing

// The shortest text that reads back as the same float, so 0.1f is written 0.1.
double Shortest(float value) {
    // Widening 0.1f directly would give the double 0.10000000149011612, and that long number would
    // land in the text. Going through the shortest float text gives the double nearest to 0.1
    // instead.
    return std::stod(fmt::format("{}", value));
}

OrderedJson Write3(const Vector3& v) {
    return {{"x", Shortest(v.x)}, {"y", Shortest(v.y)}, {"z", Shortest(v.z)}};
}
OrderedJson Write3(const Vector3Int& v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
int32_t Kind(BlockType type) {
    return static_cast<int32_t>(type);
}

// These keys must match the ones ReadBlock asks for: a key renamed on one side would be ignored as
// unknown and its field would silently read as zero.
OrderedJson WriteBlock(const Block& b) {
    OrderedJson j;
    j["BlockType"] = Kind(b.BlockType);
    j["BlockLayer"] = static_cast<int32_t>(b.BlockLayer);
    j["BlockPosition"] = Write3(b.BlockPosition);
    j["SwitchDelay"] = Shortest(b.SwitchDelay);
    j["FromBlock"] = Kind(b.FromBlock);
    j["ToBlock"] = Kind(b.ToBlock);
    j["ConnectedBlockPos"] = Write3(b.ConnectedBlockPos);
    j["ConnectedBlockType"] = Kind(b.ConnectedBlockType);
    j["ZAngle"] = Shortest(b.ZAngle);
    return j;
}

// ---- reading

[[noreturn]] void Fail(const std::string& path, std::string_view why) {
    throw LevelFormatError(fmt::format("level document: {} {}", path, why));
}

/// An object's member, or null when absent (a JSON null counts as absent).
const Json* Member(const Json& object, const char* key) {
    // The result points into the parsed document, so it is valid only as long as that document
    // lives and is not changed.
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

std::string Join(const std::string& path, const char* key) {
    // The empty path stands for the document root, which gives "MetaData" rather than ".MetaData";
    // one level down it gives "MetaData.webId".
    return path.empty() ? key : path + "." + key;
}

/// The member as an object; an absent one reads as an empty object.
const Json& ObjectAt(const Json& object, const char* key, const std::string& path) {
    // Returned by reference, so it has to outlive the call. Callers can read fields from it as
    // from a real object, and each one then takes its absent value.
    static const Json empty = Json::object();
    const Json* j = Member(object, key);
    if (!j) return empty;
    if (!j->is_object()) Fail(Join(path, key), "is not an object");
    return *j;
}

// Accepts the three number forms the parser produces and checks them against min and max, both
// inclusive. An absent member returns 0 without a range check. max must not be negative, because
// it is also compared as an unsigned value.
int64_t IntegerAt(const Json& object, const char* key, const std::string& path, int64_t min, int64_t max) {
    const Json* j = Member(object, key);
    if (!j) return 0;
    int64_t value = 0;
    if (j->is_number_unsigned()) {
        uint64_t u = j->get<uint64_t>();
        // Compared before the cast: a value above the int64 range, such as 18446744073709551615,
        // would turn into -1 and could then pass a range that begins at -1.
        if (u > static_cast<uint64_t>(max)) Fail(Join(path, key), fmt::format("is out of range ({})", u));
        value = static_cast<int64_t>(u);
    } else if (j->is_number_integer()) {
        value = j->get<int64_t>();
    } else if (j->is_number_float()) {
        double d = j->get<double>();
        // A whole number written with a fraction part is still that number.
        if (!(d >= static_cast<double>(min) && d <= static_cast<double>(max)) || d != std::trunc(d)) {
            Fail(Join(path, key), "is not a whole number in range");
        }
        value = static_cast<int64_t>(d);
    } else {
        Fail(Join(path, key), "is not a number");
    }
    // Still needed after the branches above: the signed one has checked nothing yet, the unsigned
    // one has not looked at min, and a large max is rounded when made a double. kMaxTicks becomes
    // 3155378976000000000 there, one too many, and that value is caught here.
    if (value < min || value > max) Fail(Join(path, key), fmt::format("is out of range ({})", value));
    return value;
}

int32_t Int32At(const Json& object, const char* key, const std::string& path, int32_t min, int32_t max) {
    // The cast loses nothing, because the bounds are int32 values themselves. An absent member
    // gives 0 even where min is larger.
    return static_cast<int32_t>(IntegerAt(object, key, path, min, max));
}

int32_t AnyInt32At(const Json& object, const char* key, const std::string& path) {
    return Int32At(object, key, path, std::numeric_limits<int32_t>::min(),
                   std::numeric_limits<int32_t>::max());
}

float FloatAt(const Json& object, const char* key, const std::string& path, float min, float max) {
    const Json* j = Member(object, key);
    if (!j) return 0.0f;
    if (!j->is_number()) Fail(Join(path, key), "is not a number");
    double d = j->get<double>();
    // Checked as a double, before narrowing, so a number too large for a float is reported instead
    // of being converted.
    if (!std::isfinite(d) || d < min || d > max)
        Fail(Join(path, key), fmt::format("is out of range ({})", d));
    return static_cast<float>(d);
}

std::string TextAt(const Json& object, const char* key, const std::string& path) {
    const Json* j = Member(object, key);
    if (!j) return {};
    if (!j->is_string()) Fail(Join(path, key), "is not a text");
    return j->get<std::string>();
}

bool BoolAt(const Json& object, const char* key, const std::string& path) {
    const Json* j = Member(object, key);
    if (!j) return false;
    // Numbers are not taken as truth values: a stored 0 or 1 fails here.
    if (!j->is_boolean()) Fail(Join(path, key), "is not true or false");
    return j->get<bool>();
}

const Json::array_t& ArrayAt(const Json& object, const char* key, const std::string& path, size_t maxCount) {
    static const Json::array_t empty;
    const Json* j = Member(object, key);
    if (!j) return empty;
    if (!j->is_array()) Fail(Join(path, key), "is not an array");
    const auto& array = j->get_ref<const Json::array_t&>();
    // Checked before the caller reserves space or walks the entries. The array is returned by
    // reference into the document, not copied.
    if (array.size() > maxCount)
        Fail(Join(path, key), fmt::format("has too many entries ({})", array.size()));
    return array;
}

Vector3 Read3(const Json& object, const char* key, const std::string& path) {
    const Json& j = ObjectAt(object, key, path);
    // The components are read with the vector's own path, so an error names for example
    // StructInfo.PlayerSpawnPoint.x.
    std::string at = Join(path, key);
    return {FloatAt(j, "x", at, -kMaxCoordinate, kMaxCoordinate),
            FloatAt(j, "y", at, -kMaxCoordinate, kMaxCoordinate),
            FloatAt(j, "z", at, -kMaxCoordinate, kMaxCoordinate)};
}

Vector3Int ReadCell(const Json& object, const char* key, const std::string& path) {
    const Json& j = ObjectAt(object, key, path);
    std::string at = Join(path, key);
    return {Int32At(j, "x", at, -kMaxCell, kMaxCell), Int32At(j, "y", at, -kMaxCell, kMaxCell),
            Int32At(j, "z", at, -kMaxCell, kMaxCell)};
}

/// A stored kind; one this build does not know reads as none.
BlockType KindAt(const Json& object, const char* key, const std::string& path) {
    // Any int32 is accepted before the lookup, so an unknown kind does not fail the document, but
    // text or a fraction in its place still does.
    int32_t value = AnyInt32At(object, key, path);
    return IsKnownBlockType(value) ? static_cast<BlockType>(value) : BlockType::none;
}

// Gives nothing for a piece to be skipped and throws for one that is malformed.
std::optional<Block> ReadBlock(const Json& j, const std::string& path) {
    if (!j.is_object()) Fail(path, "is not an object");
    int32_t kind = AnyInt32At(j, "BlockType", path);
    // Decided before the other fields are read, so a piece of an unknown kind is dropped without
    // its remaining fields being checked.
    if (!IsKnownBlockType(kind)) return std::nullopt;
    Block b;
    b.BlockType = static_cast<BlockType>(kind);
    b.BlockLayer = static_cast<BlockLayer>(Int32At(j, "BlockLayer", path, 0, 2));
    b.BlockPosition = ReadCell(j, "BlockPosition", path);
    b.SwitchDelay = FloatAt(j, "SwitchDelay", path, -kMaxCoordinate, kMaxCoordinate);
    b.FromBlock = KindAt(j, "FromBlock", path);
    b.ToBlock = KindAt(j, "ToBlock", path);
    b.ConnectedBlockPos = ReadCell(j, "ConnectedBlockPos", path);
    b.ConnectedBlockType = KindAt(j, "ConnectedBlockType", path);
    b.ZAngle = FloatAt(j, "ZAngle", path, -kMaxCoordinate, kMaxCoordinate);
    return b;
}

MetaData ReadMetaData(const Json& j) {
    const std::string path = "MetaData";
    MetaData m;
    m.LevelName = TextAt(j, "LevelName", path);
    m.CreatorName = TextAt(j, "CreatorName", path);
    m.ID = TextAt(j, "ID", path);
    // Read apart from IntegerAt because the field uses the full uint64 range, which an int64
    // result cannot carry. Unlike there, a whole number written as 5.0 is refused.
    if (const Json* web = Member(j, "webId")) {
        if (!web->is_number_unsigned() && !(web->is_number_integer() && web->get<int64_t>() >= 0)) {
            Fail("MetaData.webId", "is not a whole number of zero or more");
        }
        m.webId = web->get<uint64_t>();
    }
    m.online = BoolAt(j, "online", path);
    m.BackgroundId = AnyInt32At(j, "BackgroundId", path);
    m.createTime = IntegerAt(j, "createTime", path, 0, kMaxTicks);
    return m;
}

StructInfo ReadStructInfo(const Json& j) {
    const std::string path = "StructInfo";
    StructInfo s;
    s.PlayerSpawnPoint = Read3(j, "PlayerSpawnPoint", path);
    s.FinishPosition = Read3(j, "FinishPosition", path);
    s.AllJumpsLimit = AnyInt32At(j, "AllJumpsLimit", path);
    s.GroundJumpsLimit = AnyInt32At(j, "GroundJumpsLimit", path);
    s.TimeLimit = Int32At(j, "TimeLimit", path, -1, kMaxTimeLimit);
    const auto& win = ArrayAt(j, "WinCondition", path, kMaxWinCondition);
    for (size_t i = 0; i < win.size(); ++i) {
        // The helpers look values up by key, so the bare array entry is wrapped in a small object
        // to get the same type and range checks. The path still names the entry by index, and a
        // null entry reads as 0.
        Json holder = {{"kind", win[i]}};
        int32_t kind = AnyInt32At(holder, "kind", fmt::format("{}.WinCondition[{}]", path, i));
        if (IsKnownBlockType(kind)) s.WinCondition.push_back(static_cast<BlockType>(kind));
    }
    const Json& screens = ObjectAt(j, "levelScreens", path);
    s.levelScreens = {Int32At(screens, "x", "StructInfo.levelScreens", 0, kMaxScreens),
                      Int32At(screens, "y", "StructInfo.levelScreens", 0, kMaxScreens)};
    const auto& tiles = ArrayAt(j, "BlockTiles", path, kMaxBlocks);
    // An upper bound, since skipped pieces leave the list shorter than the array. The order of the
    // kept pieces is that of the document.
    s.BlockTiles.reserve(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (auto block = ReadBlock(tiles[i], fmt::format("{}.BlockTiles[{}]", path, i))) {
            s.BlockTiles.push_back(*block);
        }
    }
    return s;
}

Results ReadResults(const Json& j) {
    const std::string path = "results";
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Results r;
    r.plays = Int32At(j, "plays", path, 0, kMax);
    r.wins = Int32At(j, "wins", path, 0, kMax);
    r.fails = Int32At(j, "fails", path, 0, kMax);
    r.JumpBestScore = Int32At(j, "JumpBestScore", path, 0, kMax);
    r.JumpLandBestScore = Int32At(j, "JumpLandBestScore", path, 0, kMax);
    // The best time may reach 86400 * 100 = 8640000 seconds, a hundred times the largest time
    // limit; a float holds that number exactly.
    r.TimeBestScore = FloatAt(j, "TimeBestScore", path, 0.0f, static_cast<float>(kMaxTimeLimit) * 100.0f);
    r.TimeBestScore_Owner = TextAt(j, "TimeBestScore_Owner", path);
    return r;
}

}  // namespace

std::string Write(const Level& level) {
    const MetaData& m = level.MetaData;
    const StructInfo& s = level.StructInfo;
    const Results& r = level.results;
    OrderedJson meta;
    meta["LevelName"] = m.LevelName;
    meta["CreatorName"] = m.CreatorName;
    meta["ID"] = m.ID;
    meta["webId"] = m.webId;
    meta["online"] = m.online;
    meta["BackgroundId"] = m.BackgroundId;
    meta["createTime"] = m.createTime;

    OrderedJson info;
    info["PlayerSpawnPoint"] = Write3(s.PlayerSpawnPoint);
    info["FinishPosition"] = Write3(s.FinishPosition);
    info["AllJumpsLimit"] = s.AllJumpsLimit;
    info["GroundJumpsLimit"] = s.GroundJumpsLimit;
    info["TimeLimit"] = s.TimeLimit;
    // Created as an array up front, so that an empty list is written as [] instead of leaving its
    // key out. BlockTiles below needs the same.
    info["WinCondition"] = OrderedJson::array();
    for (BlockType kind : s.WinCondition) info["WinCondition"].push_back(Kind(kind));
    info["levelScreens"] = {{"x", s.levelScreens.x}, {"y", s.levelScreens.y}};
    info["BlockTiles"] = OrderedJson::array();
    for (const Block& b : s.BlockTiles) info["BlockTiles"].push_back(WriteBlock(b));

    OrderedJson results;
    results["plays"] = r.plays;
    results["wins"] = r.wins;
    results["fails"] = r.fails;
    results["JumpBestScore"] = r.JumpBestScore;
    results["JumpLandBestScore"] = r.JumpLandBestScore;
    results["TimeBestScore"] = Shortest(r.TimeBestScore);
    results["TimeBestScore_Owner"] = r.TimeBestScore_Owner;

    OrderedJson doc;
    doc["MetaData"] = std::move(meta);
    doc["StructInfo"] = std::move(info);
    doc["results"] = std::move(results);
    doc["rating"] = {{"likes", level.rating.likes}, {"dislikes", level.rating.dislikes}};
    try {
        // Invalid UTF-8 in a name shows up here and not when the string is stored, so the dump is
        // what has to be guarded; the library's error becomes the one type callers expect.
        return doc.dump();
    } catch (const OrderedJson::exception& e) {
        throw LevelFormatError(fmt::format("level document: cannot write ({})", e.what()));  // text not UTF-8
    }
}

Level Read(std::string_view text) {
    // Checked first, so an oversized text is never parsed.
    if (text.size() > kMaxBytes) throw LevelFormatError("level document: too large");
    Json doc;
    try {
        // The callback sees each object or array as it opens, with the root at depth 0, so eight
        // nested levels pass and a ninth stops the parse. The deepest regular path, root,
        // StructInfo, BlockTiles, piece, BlockPosition, uses five. Content under unknown keys
        // counts as well, as it is parsed before it can be ignored.
        doc = Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
            if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
                depth >= kMaxDepth) {
                throw LevelFormatError("level document: nested too deep");
            }
            return true;
        });
    } catch (const Json::exception& e) {
        throw LevelFormatError(fmt::format("level document: not valid JSON ({})", e.what()));
    }
    if (!doc.is_object()) throw LevelFormatError("level document: not an object");
    Level level;
    // An empty path marks the sections as top-level members. The first field that fails ends the
    // read, and no partly filled level is returned.
    level.MetaData = ReadMetaData(ObjectAt(doc, "MetaData", ""));
    level.StructInfo = ReadStructInfo(ObjectAt(doc, "StructInfo", ""));
    level.results = ReadResults(ObjectAt(doc, "results", ""));
    const Json& rating = ObjectAt(doc, "rating", "");
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    level.rating.likes = Int32At(rating, "likes", "rating", 0, kMax);
    level.rating.dislikes = Int32At(rating, "dislikes", "rating", 0, kMax);
    return level;
}

}  // namespace game::level_document
