/*
 * Reads the catalogue back from its cloud document, whose "data" field holds it as text inside
 * JSON; no document gives an empty catalogue.
 */
#include "cloud_world.hpp"

#include <nlohmann/json.hpp>

namespace online_test {

std::string CatalogueData(const std::string& documentJson) {
    return nlohmann::json::parse(documentJson).at("data").get<std::string>();
}

game::Catalogue CloudWorld::CloudCatalogue() {
    auto doc = Read("maps", "listWithParams");
    return doc ? game::Catalogue::Parse(CatalogueData(*doc)).value() : game::Catalogue();
}

}  // namespace online_test
