// Turns a text map into the level document the game reads:
//   bopvex-levelmap MAP.txt OUT.json
// and writes the map's hint beside it, as OUT.hint (empty when the map has none).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/foundation/level_document.hpp"
#include "tools/levelmap/level_map.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bopvex-levelmap MAP.txt OUT.json\n";
        return 2;
    }
    try {
        const levelmap::LevelMap map = levelmap::ReadLevelMap(argv[1]);
        const std::string document = game::level_document::Write(map.level);
        std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << document;
        const std::string hintPath = std::filesystem::path(argv[2]).replace_extension(".hint").string();
        std::ofstream hint(hintPath, std::ios::binary | std::ios::trunc);
        hint << map.hint;
        if (!out || !hint) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
