/*
 * Sends a JSON object through json_file into a folder named after the process and reads it back,
 * then checks that an absent file and a cut-off one both give an empty result.
 */
#include "engine/storage/json_file.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/log.hpp"
#include "engine/storage/files.hpp"

using namespace engine;
namespace fs = std::filesystem;

TEST(JsonFile, RoundTripsAndRefusesBrokenFiles) {
    log::SetQuiet(true);
    const fs::path folder = fs::temp_directory_path() / ("bopvex-json-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    nlohmann::json level = {{"name", "Skyrrel's \xff way"}, {"cells", {1, 2, 3}}, {"size", 0.1}};
    ASSERT_TRUE(json_file::Write(folder / "a" / "level.json", level, true));  // folders are made
    auto back = json_file::Read(folder / "a" / "level.json");
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["cells"], level["cells"]);
    EXPECT_EQ((*back)["size"].get<double>(), 0.1);
    EXPECT_EQ((*back)["name"], "Skyrrel's \xEF\xBF\xBD way");  // the bad byte became U+FFFD

    EXPECT_FALSE(json_file::Read(folder / "absent.json"));
    // Written through the files layer, since json_file::Write takes a JSON value and so cannot
    // produce this cut-off text.
    files::WriteAtomic(folder / "broken.json", "{\"cells\": [1, 2");
    EXPECT_FALSE(json_file::Read(folder / "broken.json"));
    fs::remove_all(folder);
}
