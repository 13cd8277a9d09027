/*
 * Converts between JSON values and text, leaving the disk work to the files functions.
 */
#include "engine/storage/json_file.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/log.hpp"
#include "engine/storage/files.hpp"

namespace engine::json_file {

std::optional<nlohmann::json> Read(const std::filesystem::path& path) {
    auto text = files::Read(path);
    if (!text) return std::nullopt;
    // With exceptions turned off, bad input comes back as a discarded value, which is tested next.
    auto value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        log::Warning("{} is not valid JSON", path.string());
        return std::nullopt;
    }
    return value;
}

bool Write(const std::filesystem::path& path, const nlohmann::json& value, bool indent) {
    // An indent of -1 puts the whole document on one line.
    return files::WriteAtomic(
        path, value.dump(indent ? 1 : -1, '\t', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine::json_file
