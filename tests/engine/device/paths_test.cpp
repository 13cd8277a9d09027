/*
 * Checks that the asset lookups keep files and folders apart, each answering with an empty result
 * for the other kind, while Asset throws an error carrying the path asked for.
 */
#include "engine/device/paths.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(AssetPaths, FilesAndFoldersAreFoundApartAndAMissingAssetIsNamed) {
    EXPECT_FALSE(engine::paths::FindAssetFolder("world").empty());
    EXPECT_TRUE(engine::paths::FindAsset("world").empty());
    EXPECT_TRUE(engine::paths::FindAssetFolder("world/title_data.json").empty());
    try {
        engine::paths::Asset("sprites/nowhere.svg");
        FAIL() << "a missing asset must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("sprites/nowhere.svg"), std::string::npos);
    }
}

}  // namespace
