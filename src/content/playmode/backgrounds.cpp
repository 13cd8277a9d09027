#include "content/playmode/backgrounds.hpp"

namespace content {
namespace {

struct Row {
    const char* name;
    int layers;  // 0: a plain colour
    bool wrapsVertically;
    uint32_t colour;  // the plain colour
};

// Hazy, mid-light scenes without outlines, so that pieces and black enemies stand out. The order
// is the background id stored in levels; ids 0 and 2 play the first level tune, the rest the second.
constexpr Row kRows[] = {{"hills", 3, false, 0}, {"city", 3, false, 0},  {"caves", 2, true, 0},
                         {"sky", 3, true, 0},    {"works", 3, false, 0}, {"plain", 0, false, 0xcdd5e8}};

std::string Folder(const Row& row) {
    return std::string("sprites/backgrounds/") + row.name;
}

}  // namespace

const game::BackgroundsLoad& BackgroundLayers() {
    static const game::BackgroundsLoad list = [] {
        game::BackgroundsLoad made;
        for (const Row& row : kRows) {
            game::BackgroundLoad load;
            load.path = Folder(row);
            load.colorOnly = row.layers == 0;
            load.color = engine::Color::Hex(row.colour);
            for (int i = 1; i <= row.layers; ++i) load.parts.push_back("layer" + std::to_string(i) + ".svg");
            load.infY = row.wrapsVertically;
            load.size = {40.0f, 40.0f};
            made.backgrounds.push_back(load);
        }
        return made;
    }();
    return list;
}

const std::vector<std::string>& BackgroundBacks() {
    static const std::vector<std::string> backs = [] {
        std::vector<std::string> made;
        // A plain colour has no back: the colour layer behind it shows.
        for (const Row& row : kRows)
            made.push_back(row.layers == 0 ? std::string() : Folder(row) + "/back.svg");
        return made;
    }();
    return backs;
}

const game::Backgrounds& BackgroundIcons() {
    static const game::Backgrounds icons = [] {
        game::Backgrounds made;
        for (const Row& row : kRows) made.backgrounds.push_back({Folder(row) + "/icon.svg"});
        return made;
    }();
    return icons;
}

}  // namespace content
