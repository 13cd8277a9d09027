#include "content/playmode/backgrounds.hpp"

namespace content {
namespace {

struct Row {
    const char* name;
    int layers;
    bool wrapsVertically;
};

// Hazy, mid-light scenes without outlines, so that pieces and black enemies stand out.
constexpr Row kRows[] = {{"hills", 3, false}, {"city", 3, false}, {"caves", 2, true}, {"sky", 3, true}};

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
        for (const Row& row : kRows) made.push_back(Folder(row) + "/back.svg");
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
