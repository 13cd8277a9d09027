#pragma once
// A transaction on the catalogue document: the body re-reads "data", re-parses it into the client's
// lists (raising OnLevelsLoad), lets `edit` change the fresh copy and writes the whole catalogue back.
// A body that throws writes nothing; the failure is logged under `what`. `done`, when given, hears on
// the main thread whether the catalogue was written.
#include <functional>
#include <string>

#include "game/online/cloud_lists.hpp"

namespace game {

void RunCatalogueTransaction(const std::string& what, std::function<void(CloudLists&)> edit,
                             std::function<void(bool written)> done = nullptr);

}  // namespace game
