/*
 * Turns a level drawn as text (header keys, legends, character grids and links) into a LevelMap,
 * and throws a MapError at the first mistake it finds. The parser walks the lines once and gathers
 * grid rows until a section, a link or the end of the text closes the grid; only then are the
 * pieces placed, so the screens and legend a grid relies on must come before it. Links are kept
 * aside and applied after the last line, when all pieces are known, and the block list is written
 * last. Updating the counters is a plain text edit that does not go through the parser.
 */
#include "tools/levelmap/level_map.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "content/blocks/block_catalogue.hpp"
#include "content/blocks/mechanism_blocks.hpp"
#include "game/blocks/constructor_parameters.hpp"

namespace levelmap {

MapError::MapError(const std::string& f, int l, int c, const std::string& what)
    : std::runtime_error(f + (l > 0 ? ":" + std::to_string(l) : "") + (c > 0 ? ":" + std::to_string(c) : "") +
                         ": " + what),
      file(f),
      line(l),
      column(c) {}

namespace {

using game::BlockLayer;
using game::BlockType;

// The meaning of one character: a kind and the settings copied into each piece drawn with it. The
// shared legend supplies only the kind, so its pieces keep the defaults below.
struct LegendEntry {
    BlockType type = BlockType::none;
    float angle = 0.0f;
    BlockType from = BlockType::none;
    BlockType to = BlockType::none;
    float delay = 0.0f;
};

// What each character means unless a file's legend says otherwise.
const std::map<char, BlockType>& SharedLegend() {
    static const std::map<char, BlockType> legend = {
        {'#', BlockType::defaultBlock},
        {'C', BlockType::constantBlock},
        {'S', BlockType::steelBlock},
        {'\\', BlockType::defaultObliqueToRightDownBlock},
        {'/', BlockType::defaultObliqueToLefttDownBlock},
        {'I', BlockType::iceBlock},
        {'G', BlockType::glassBlock},
        {'X', BlockType::deathBlock},
        {'^', BlockType::redSpike},
        {'-', BlockType::platformTopBlock},
        {'B', BlockType::bounceBlock},
        {'*', BlockType::goldBonus},
        {'o', BlockType::bombBlock},
        {'H', BlockType::hotBlock},
        {'1', BlockType::breakingStage1Block},
        {'2', BlockType::breakingStage2Block},
        {'3', BlockType::breakingStage3Block},
        {'J', BlockType::jumpBonus},
        {'D', BlockType::dashBonus},
        {'P', BlockType::propellerBonus},
        {'b', BlockType::bhopBonus},
        {'w', BlockType::redWalker},
        {'W', BlockType::BlakWalker},
        {'f', BlockType::redFlyer},
        {'>', BlockType::forceRight},
        {'<', BlockType::forceLeft},
        {'A', BlockType::forceUp},
        {'V', BlockType::forceDown},
        {'s', BlockType::Spring},
        {'t', BlockType::teleport},
        {'M', BlockType::movingBlock},
        {'m', BlockType::movingPlatform},
    };
    return legend;
}

// Both characters are reserved: ParseLegend refuses them, so Place can test for them before it
// looks in a legend.
constexpr char kSpawn = '@';
constexpr char kFinish = 'F';

// Strips blanks and a carriage return at both ends and keeps those inside; a string of nothing
// else gives an empty one.
std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> words;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Accepts a string only when the whole of it is one number: "12x" stops before the end and "" has
// no digits, so both give nullopt, as does a value too large for int. A leading plus or blank is
// refused too.
std::optional<int> ToInt(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// stof reports bad or out-of-range text by throwing, which becomes nullopt here. It also stops
// quietly at trailing text and accepts "inf" and "nan", so the length and finiteness are checked
// as well.
std::optional<float> ToFloat(std::string_view s) {
    try {
        size_t used = 0;
        float value = std::stof(std::string(s), &used);
        if (used != s.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The match is exact, including upper and lower case.
std::optional<BlockType> KindNamed(std::string_view name) {
    for (const content::BlockKind& kind : content::BlockKinds()) {
        if (kind.name == name) return kind.type;
    }
    return std::nullopt;
}

// Used for error messages, so a kind the catalogue does not list gives "?" rather than a failure.
std::string_view KindName(BlockType type) {
    const content::BlockKind* kind = content::FindKind(type);
    return kind ? kind->name : std::string_view("?");
}

// The kind a piece of this kind is paired with, or none when it stands alone.
BlockType PartnerKind(BlockType type) {
    const content::BlockKind* kind = content::FindKind(type);
    return kind ? kind->connected : BlockType::none;
}

// A grid position: x counts from the left and y from the bottom row, both from 0, as in the
// coordinates of a link line.
struct Cell {
    int x = 0;
    int y = 0;
    auto operator<=>(const Cell&) const = default;
};

// A block together with where its character stood in the text, so that a missing link, noticed
// only after the whole file is read, can still be reported at the right place.
struct Placed {
    game::Block block;
    int line = 0;
    int column = 0;
    bool partner = false;  // the second cell of a link: written as part of the first
    bool linked = false;
};

// The two cells of a link line, kept as written until ApplyLinks, since the link may stand above
// the grid that holds its pieces.
struct Link {
    Cell from, to;
    int line = 0;
};

class Parser {
  public:
    // Splits the text into lines once; lines_[n - 1] is then the text of line n, which the column
    // searches for error messages depend on. Carriage returns are dropped so that they are not
    // taken for grid characters.
    Parser(std::string_view text, std::string file) : file_(std::move(file)) {
        std::string line;
        std::istringstream in{std::string(text)};
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
        }
    }

    // Sets defaults, reads the lines, then checks and assembles the result. It moves map_ out at
    // the end, so it can run only once per Parser.
    LevelMap Parse() {
        map_.level.MetaData.CreatorName = std::string(kCreator);
        auto& info = map_.level.StructInfo;
        info.levelScreens = {1, 1};
        info.TimeLimit = 60;
        info.AllJumpsLimit = -1;
        info.GroundJumpsLimit = -1;
        map_.level.results.JumpBestScore = 99999;
        map_.level.results.JumpLandBestScore = 99999;

        enum class Section { Header, Legend, Grid } section = Section::Header;
        for (size_t i = 0; i < lines_.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const std::string& raw = lines_[i];
            const std::string line = Trim(raw);
            if (IsSection(line)) {
                // The open grid must be placed before StartGrid changes layer_, which Place reads,
                // and before a new legend can change what its characters mean.
                FinishGrid();
                if (line == "legend:") {
                    section = Section::Legend;
                } else {
                    section = Section::Grid;
                    StartGrid(line.substr(0, line.size() - 1), n);
                }
                continue;
            }
            // A link line is recognised in any section, even straight after grid rows, when a
            // digit follows the word. It closes the grid and returns to the header section, so
            // keys may follow links.
            if (line.rfind("link ", 0) == 0 && line.size() > 5 && Trim(line.substr(5)).size() > 0 &&
                std::isdigit(static_cast<unsigned char>(Trim(line.substr(5))[0]))) {
                FinishGrid();
                section = Section::Header;
                ParseLink(line.substr(5), n);
                continue;
            }
            // Grid rows are taken before the test for blanks and comments below, because '#' is a
            // piece here and a blank row still counts towards the height. The untrimmed line is
            // kept, since leading blanks are columns.
            if (section == Section::Grid) {
                grid_.push_back({raw, n});
                continue;
            }
            // This also skips a legend line that starts with '#', so that character always keeps
            // its shared meaning.
            if (line.empty() || line[0] == '#') continue;
            if (section == Section::Legend) {
                ParseLegend(line, n, static_cast<int>(raw.find_first_not_of(" \t")) + 1);
            } else {
                ParseHeader(line, n);
            }
        }
        // The last grid has no following section to close it. It must be placed before the checks
        // below, because Place is what sets spawn_ and finish_.
        FinishGrid();
        if (map_.level.MetaData.LevelName.empty()) throw Fault(0, 0, "the map has no name: line");
        if (!spawn_) throw Fault(0, 0, "the map has no robot start ('@' in the middle grid)");
        if (!finish_) throw Fault(0, 0, "the map has no finish ('F' in the middle grid)");
        ApplyLinks();
        // Pieces come out in key order: by layer, then x, then y, whatever the order of the grids
        // in the file. The second piece of a link is left out, as the first one carries its kind
        // and position; a piece whose kind has a partner but that no link names is an error.
        for (auto& [key, placed] : pieces_) {
            if (placed.partner) continue;
            const BlockType partner = PartnerKind(placed.block.BlockType);
            if (partner != BlockType::none && !placed.linked) {
                throw Fault(placed.line, placed.column,
                            std::string(KindName(placed.block.BlockType)) +
                                " is a pair and needs a link to its partner");
            }
            info.BlockTiles.push_back(placed.block);
        }
        return std::move(map_);
    }

  private:
    MapError Fault(int line, int column, const std::string& what) const {
        return MapError(file_, line, column, what);
    }

    static bool IsSection(const std::string& line) {
        return line == "legend:" || line == "middle:" || line == "back:" || line == "front:";
    }

    void ParseHeader(const std::string& line, int n) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) throw Fault(n, 1, "expected 'key: value', a legend or a grid");
        const std::string key = Trim(line.substr(0, colon));
        const std::string value = Trim(line.substr(colon + 1));
        // The column of the value in the untrimmed line, or of the colon when there is no value.
        // For "time: abc" the value is found at index 6, so errors point at column 7.
        const int valueColumn = static_cast<int>(lines_[n - 1].find(value.empty() ? ":" : value)) + 1;
        auto& meta = map_.level.MetaData;
        auto& info = map_.level.StructInfo;
        auto number = [&](int lowest) {
            auto v = ToInt(value);
            if (!v || *v < lowest) {
                throw Fault(n, valueColumn,
                            key + " must be a whole number of at least " + std::to_string(lowest));
            }
            return *v;
        };
        // A dash means no limit and gives -1, the same as leaving the key out. A written "-1" is
        // refused, because number(1) wants at least 1.
        auto limit = [&] { return value == "-" ? -1 : number(1); };
        if (key == "name") {
            if (value.empty()) throw Fault(n, valueColumn, "the name is empty");
            if (value.find_first_of("/\\") != std::string::npos) {
                throw Fault(n, valueColumn, "a name may not hold a slash");
            }
            meta.LevelName = value;
            meta.ID = value;
        } else if (key == "hint") {
            map_.hint = value;
        } else if (key == "screens") {
            // Splits at the first x: "2x3" gives 2 across and 3 down. In "2x3x4" the second part
            // is "3x4", which ToInt refuses.
            const size_t x = value.find('x');
            auto across = x == std::string::npos ? std::nullopt : ToInt(value.substr(0, x));
            auto down = x == std::string::npos ? std::nullopt : ToInt(value.substr(x + 1));
            if (!across || !down || *across < 1 || *down < 1 || *across > 20 || *down > 20) {
                throw Fault(n, valueColumn, "screens must be 'AxB' with A and B from 1 to 20");
            }
            info.levelScreens = {*across, *down};
        } else if (key == "background") {
            meta.BackgroundId = number(0);
        } else if (key == "time") {
            info.TimeLimit = number(1);
        } else if (key == "jumps") {
            info.AllJumpsLimit = limit();
        } else if (key == "ground-jumps") {
            info.GroundJumpsLimit = limit();
        } else if (key == "win") {
            for (const std::string& name : Words(value)) {
                auto type = KindNamed(name);
                if (!type) throw Fault(n, ColumnOf(n, name), "unknown kind '" + name + "'");
                // Each win line adds to the list, so the kinds may be spread over several lines.
                info.WinCondition.push_back(*type);
            }
        } else if (key == "counters") {
            int plays = 0, wins = 0;
            char tail = 0;
            // The %c catches text after "wins": it would raise the count of matches from 2 to 3
            // and the line would be refused.
            if (std::sscanf(value.c_str(), "%d plays, %d wins%c", &plays, &wins, &tail) != 2 || plays < 0 ||
                wins < 0 || wins > plays) {
                throw Fault(n, valueColumn, "counters must be 'P plays, W wins' with W at most P");
            }
            map_.counters = Counters{plays, wins};
            map_.level.results.plays = plays;
            map_.level.results.wins = wins;
            // Fails are not written in the file but derived: 5 plays with 2 wins give 3 fails.
            map_.level.results.fails = plays - wins;
        } else {
            throw Fault(n, 1, "unknown key '" + key + "'");
        }
    }

    int ColumnOf(int n, const std::string& word) const {
        return static_cast<int>(lines_[n - 1].find(word)) + 1;
    }

    // Reads a line such as "k = kindName rot=90 delay=2". The words are split at blanks, so the
    // character and the first equals sign must stand apart, while an option may hold no blanks. A
    // later line for the same character replaces the earlier one.
    void ParseLegend(const std::string& line, int n, int column) {
        const std::vector<std::string> words = Words(line);
        if (words.size() < 3 || words[0].size() != 1 || words[1] != "=") {
            throw Fault(n, column, "a legend line is 'c = kindName' with one character c");
        }
        const char c = words[0][0];
        if (c == '.' || c == kSpawn || c == kFinish || static_cast<unsigned char>(c) > 126) {
            throw Fault(n, column, std::string("'") + c + "' cannot stand for a kind");
        }
        LegendEntry entry;
        auto type = KindNamed(words[2]);
        if (!type) throw Fault(n, ColumnOf(n, words[2]), "unknown kind '" + words[2] + "'");
        entry.type = *type;
        for (size_t i = 3; i < words.size(); ++i) {
            const std::string& option = words[i];
            const size_t eq = option.find('=');
            const std::string name = option.substr(0, eq);
            // An option without an equals sign gets an empty value, which the number and kind
            // checks below then refuse.
            const std::string value = eq == std::string::npos ? "" : option.substr(eq + 1);
            const int at = ColumnOf(n, option);
            if (name == "rot") {
                auto v = ToFloat(value);
                if (!v) throw Fault(n, at, "rot must be a number of degrees");
                entry.angle = *v;
            } else if (name == "delay") {
                auto v = ToFloat(value);
                if (!v || *v < 0) throw Fault(n, at, "delay must be a number of seconds");
                entry.delay = *v;
            } else if (name == "from" || name == "to") {
                auto k = KindNamed(value);
                if (!k) throw Fault(n, at, "unknown kind '" + value + "'");
                (name == "from" ? entry.from : entry.to) = *k;
            } else {
                throw Fault(n, at, "unknown option '" + option + "' (rot=, from=, to=, delay=)");
            }
        }
        if (entry.type == BlockType::switchingBlock) {
            // Only the lack of both kinds is caught here; with one of them given, the entry goes
            // on to the pair check, whose message lists the valid pairs.
            if (entry.from == BlockType::none && entry.to == BlockType::none) {
                throw Fault(n, column, "a switchingBlock needs from= and to=");
            }
            const auto& pairs = content::SwitchingPairs();
            const bool known =
                std::any_of(pairs.begin(), pairs.end(), [&](const content::SwitchingPair& pair) {
                    // The order matters: a pair listed as from/to does not match when the two are
                    // swapped, unless the list also holds it that way round.
                    return pair.from == entry.from && pair.to == entry.to;
                });
            if (!known) {
                std::string list;
                for (const auto& pair : pairs) {
                    list += " " + std::string(KindName(pair.from)) + "/" + std::string(KindName(pair.to));
                }
                throw Fault(n, column, "a switchingBlock alternates between one of these pairs:" + list);
            }
        }
        legend_[c] = entry;
    }

    void ParseLink(const std::string& rest, int n) {
        int ax, ay, bx, by;
        char tail = 0;
        // The blanks in the format match any number of blanks, including none, so "3,4->10,4"
        // reads the same as "3,4 -> 10,4". Anything left after the fourth number fills tail, makes
        // the count 5 and is refused.
        if (std::sscanf(rest.c_str(), " %d , %d -> %d , %d %c", &ax, &ay, &bx, &by, &tail) != 4) {
            throw Fault(n, 6, "a link is 'link X,Y -> X,Y'");
        }
        links_.push_back({{ax, ay}, {bx, by}, n});
    }

    // Selects the layer for the rows that follow. Each layer may have one grid, so no two pieces
    // can claim the same key in pieces_.
    void StartGrid(const std::string& name, int n) {
        if (name == "middle") layer_ = BlockLayer::middleLayer;
        if (name == "back") layer_ = BlockLayer::backLayer;
        if (name == "front") layer_ = BlockLayer::frontLayer;
        if (gridsSeen_.count(layer_)) throw Fault(n, 1, "a second " + name + " grid");
        gridsSeen_[layer_] = true;
        inGrid_ = true;
    }

    // Places the rows gathered since StartGrid. It is called at every section, at every link and
    // at the end of the text, so it does nothing when no grid is open.
    void FinishGrid() {
        if (!inGrid_) return;
        inGrid_ = false;
        while (!grid_.empty() && Trim(grid_.back().first).empty()) grid_.pop_back();
        const game::ConstructorParameters geometry;
        // The size follows from the screens read so far, or 1 x 1 when no screens line has come
        // yet.
        const game::Vector2Int size = geometry.GetSize(map_.level.StructInfo.levelScreens);
        const int rows = static_cast<int>(grid_.size());
        for (int r = 0; r < rows; ++r) {
            const auto& [text, n] = grid_[r];
            // The text runs downwards but y runs upwards: of 3 rows, the first gets y 2 and the
            // last y 0. That is why blank lines after the grid are removed first; each one kept
            // would lift the whole level by a cell.
            const int y = rows - 1 - r;
            for (int x = 0; x < static_cast<int>(text.size()); ++x) {
                const char c = text[x];
                if (c == '.' || c == ' ') continue;
                // Only drawn cells are checked, so dots and blanks may run past the edge of the
                // level.
                if (y >= size.y || x >= size.x) {
                    throw Fault(n, x + 1,
                                "cell " + std::to_string(x) + "," + std::to_string(y) +
                                    " is outside the level (" + std::to_string(size.x) + " x " +
                                    std::to_string(size.y) + " cells)");
                }
                Place(c, {x, y}, n, x + 1);
            }
        }
        grid_.clear();
    }

    // Handles one drawn character. The start and finish become positions in the level and not
    // pieces, so a link cannot name them.
    void Place(char c, Cell cell, int n, int column) {
        auto& info = map_.level.StructInfo;
        if (c == kSpawn || c == kFinish) {
            if (layer_ != BlockLayer::middleLayer)
                throw Fault(n, column, "the start and finish go in the middle grid");
            bool& seen = c == kSpawn ? spawn_ : finish_;
            if (seen) throw Fault(n, column, c == kSpawn ? "a second robot start" : "a second finish");
            seen = true;
            (c == kSpawn ? info.PlayerSpawnPoint : info.FinishPosition) = {static_cast<float>(cell.x),
                                                                           static_cast<float>(cell.y), 0.0f};
            return;
        }
        LegendEntry entry;
        // The file's own legend is asked first, so it can give a shared character another kind.
        if (auto own = legend_.find(c); own != legend_.end()) {
            entry = own->second;
        } else if (auto shared = SharedLegend().find(c); shared != SharedLegend().end()) {
            entry.type = shared->second;
        } else {
            throw Fault(n, column, std::string("'") + c + "' is in no legend");
        }
        Placed placed;
        placed.block.BlockType = entry.type;
        placed.block.BlockLayer = layer_;
        placed.block.BlockPosition = {cell.x, cell.y, 0};
        placed.block.SwitchDelay = entry.delay;
        placed.block.FromBlock = entry.from;
        placed.block.ToBlock = entry.to;
        // Stands for no partner; ApplyLinks overwrites it on the first piece of a link.
        placed.block.ConnectedBlockPos = {-1, -1, -1};
        placed.block.ZAngle = entry.angle;
        placed.line = n;
        placed.column = column;
        pieces_[{static_cast<int>(layer_), cell.x, cell.y}] = placed;
    }

    // The paired piece at a cell, looked for in the middle layer first.
    Placed* PairedAt(Cell cell) {
        for (int layer : {1, 0, 2}) {
            auto it = pieces_.find({layer, cell.x, cell.y});
            if (it != pieces_.end()) return &it->second;
        }
        return nullptr;
    }

    // Joins the two pieces of each link. The direction counts: the kind of the first piece decides
    // which kind the second must be, and only the first records the connection. The pointers stay
    // valid because nothing is added to pieces_ here.
    void ApplyLinks() {
        for (const Link& link : links_) {
            auto where = [](Cell c) { return std::to_string(c.x) + "," + std::to_string(c.y); };
            Placed* from = PairedAt(link.from);
            Placed* to = PairedAt(link.to);
            if (!from) throw Fault(link.line, 6, "no piece at " + where(link.from));
            if (!to) throw Fault(link.line, 6, "no piece at " + where(link.to));
            const BlockType partner = PartnerKind(from->block.BlockType);
            if (partner == BlockType::none) {
                throw Fault(link.line, 6,
                            std::string(KindName(from->block.BlockType)) + " at " + where(link.from) +
                                " has no partner kind");
            }
            if (to->block.BlockType != partner) {
                throw Fault(link.line, 6,
                            "the partner of " + std::string(KindName(from->block.BlockType)) + " must be " +
                                std::string(KindName(partner)) + ", not " +
                                std::string(KindName(to->block.BlockType)));
            }
            // The test for from == to catches a link from a cell to itself, which passes the kind
            // check when a kind is its own partner.
            if (from->linked || to->linked || from == to) {
                throw Fault(link.line, 6, "each piece of a pair belongs to one link");
            }
            from->linked = to->linked = true;
            to->partner = true;
            from->block.ConnectedBlockType = to->block.BlockType;
            from->block.ConnectedBlockPos = to->block.BlockPosition;
        }
    }

    std::string file_;
    std::vector<std::string> lines_;
    LevelMap map_;
    std::map<char, LegendEntry> legend_;
    std::vector<Link> links_;
    std::map<std::tuple<int, int, int>, Placed> pieces_;
    std::vector<std::pair<std::string, int>> grid_;
    std::map<BlockLayer, bool> gridsSeen_;
    BlockLayer layer_ = BlockLayer::middleLayer;
    bool inGrid_ = false;
    bool spawn_ = false;
    bool finish_ = false;
};

}  // namespace

// Throws MapError on bad text, so a caller never gets a half-read map; file is used only in the
// messages.
LevelMap ParseLevelMap(std::string_view text, const std::string& file) {
    return Parser(text, file).Parse();
}

LevelMap ReadLevelMap(const std::string& path) {
    // Opened as binary so that the bytes arrive unchanged; the Parser deals with carriage returns
    // itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw MapError(path, 0, 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevelMap(text.str(), path);
}

// Replaces the first counters line of the header, or adds one after the last header key. With name
// and time on the first two lines, then a blank and "legend:", lastHeader ends at 2 and the new
// line goes in as the third. With no header keys it goes at the very top.
std::string WithCounters(std::string_view text, Counters counters) {
    const std::string line =
        "counters: " + std::to_string(counters.plays) + " plays, " + std::to_string(counters.wins) + " wins";
    std::istringstream in{std::string(text)};
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    size_t lastHeader = 0;
    bool found = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string t = Trim(lines[i]);
        // The search ends where the header does, so grid rows and legend lines are never mistaken
        // for keys.
        if (t == "legend:" || t == "middle:" || t == "back:" || t == "front:" || t.rfind("link ", 0) == 0)
            break;
        if (t.rfind("counters:", 0) == 0) {
            lines[i] = line;
            found = true;
            break;
        }
        if (!t.empty() && t[0] != '#' && t.find(':') != std::string::npos) lastHeader = i + 1;
    }
    if (!found) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastHeader), line);
    std::string out;
    // Each line gets a newline, so the result ends with one even if the text did not.
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace levelmap
