#pragma once
// A transaction on the catalogue document: the body re-reads "data", re-parses it into the client's
// lists (raising OnLevelsLoad), lets `edit` change the fresh copy and writes the whole catalogue back.
// A body that throws writes nothing; the failure is logged under `what`.
#include <functional>
#include <string>

#include "game/online/cloud_lists.hpp"
#include "services/documents/document_store.hpp"

namespace game {

void RunCatalogueTransaction(const std::string& what, std::function<void(CloudLists&)> edit);
/// The same, for an edit that reads other documents inside the same transaction; `done` (when
/// given) learns whether the catalogue was written.
void RunCatalogueTransaction(const std::string& what,
                             std::function<void(CloudLists&, services::Transaction&)> edit,
                             const std::function<void(bool written)>& done = nullptr);

}  // namespace game
