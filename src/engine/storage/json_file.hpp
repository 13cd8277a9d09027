#pragma once
// Whole JSON files in and out. Only the light forward declaration of the JSON type is included
// here; code that looks inside a document includes <nlohmann/json.hpp> in its .cpp.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace engine::json_file {

/// The parsed file; nullopt when it is absent, or (with a warning) when it is not valid JSON.
std::optional<nlohmann::json> Read(const std::filesystem::path& path);
/// Writes atomically (see files.hpp), indented by one tab a level when asked. Invalid UTF-8 in a
/// string is replaced rather than failing the write. False (logged) when the write failed.
bool Write(const std::filesystem::path& path, const nlohmann::json& value, bool indent = false);

}  // namespace engine::json_file
