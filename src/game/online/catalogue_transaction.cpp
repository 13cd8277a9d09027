/*
 * Runs a read, change and write of the one catalogue document inside a store transaction. The body
 * fetches the document, checks its shape, has LevelCloud parse it, applies the caller's edit and
 * sets the resulting text. Failures inside the body are thrown and reach the caller as done(false)
 * through the error callback.
 */
#include "game/online/catalogue_transaction.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/log.hpp"
#include "game/online/level_cloud.hpp"

namespace game {

void RunCatalogueTransaction(const std::string& what, std::function<void(CloudLists&)> edit) {
    RunCatalogueTransaction(
        what, [edit = std::move(edit)](CloudLists& lists, services::Transaction&) { edit(lists); });
}

void RunCatalogueTransaction(const std::string& what,
                             std::function<void(CloudLists&, services::Transaction&)> edit,
                             const std::function<void(bool written)>& done) {
    services::DocumentStore* store = LevelCloud::db();
    if (!store) {
        // Without a store the edit is never run, and `done` is called before this function
        // returns.
        if (done) done(false);
        return;
    }
    // The difficulty bands must be taken on the main thread, so this comes before the body, which
    // may run on a worker.
    LevelCloud::CaptureBands();
    // The edit is captured by copy because the caller's function may be gone when the body runs.
    auto body = [edit](services::Transaction& tx) -> std::string {
        std::optional<std::string> doc =
            tx.Get(LevelCloud::MapCollection, LevelCloud::MapListWithParamsDocument);
        if (!doc) throw std::runtime_error("the catalogue document does not exist");
        // With exceptions off, malformed text gives a discarded value, which fails the is_object
        // test below and ends in the same error as a missing "data".
        auto parsed = nlohmann::json::parse(*doc, nullptr, false);
        if (!parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_string()) {
            throw std::runtime_error("the catalogue document has no data");
        }
        std::string written;
        LevelCloud::ParseAndPublish(parsed["data"].get<std::string>(), [&](CloudLists& lists) {
            edit(lists, tx);
            // Serialised inside the callback, after the edit, so the text holds the change.
            written = lists.onlineMapsNamesWithParams.Write();
        });
        // The catalogue is stored as a string within the document: JSON text inside a JSON field,
        // matching the is_string check above.
        tx.Set(LevelCloud::MapCollection, LevelCloud::MapListWithParamsDocument,
               nlohmann::json{{"data", written}}.dump(), true);
        return {};
    };
    store->RunTransaction(body, {LevelCloud::Owner(),
                                 [done](const std::string&) {
                                     if (done) done(true);
                                 },
                                 [what, done](const services::Error& error) {
                                     engine::log::Error("{} not written: {}", what, error.Report());
                                     if (done) done(false);
                                 }});
}

}  // namespace game
