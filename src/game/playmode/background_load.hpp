#pragma once
// What a level's background is, by its id: a plain colour, or a stack of layer sprites that
// scroll with parallax. The editor's picker shows one icon per id.
#include <string>
#include <vector>

#include "engine/scene/math.hpp"

namespace game {

struct BackgroundLoad {
    bool colorOnly = false;
    engine::Color color{};
    /// Sprite names of layers 1, 2, ... in this order.
    std::vector<std::string> parts;
    /// The asset folder of the sprites.
    std::string path;
    /// The layers also wrap vertically.
    bool infY = false;
    /// The drawn size of every layer sprite.
    engine::Vec2 size{100, 100};

    /// path + "/" + each part, in order.
    [[nodiscard]] std::vector<std::string> GetPaths() const {
        std::vector<std::string> paths;
        for (const std::string& part : parts) paths.push_back(path + "/" + part);
        return paths;
    }
};

/// Indexed by background id.
struct BackgroundsLoad {
    std::vector<BackgroundLoad> backgrounds;
};

struct Background {
    std::string Icon;
};

/// The editor's picker icons, by background id.
struct Backgrounds {
    std::vector<Background> backgrounds;
};

}  // namespace game
