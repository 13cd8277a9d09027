#pragma once
// What one read of the catalogue gives the game: the catalogue itself, its ids newest first, the
// score cache, the upload dates and the difficulty and top lists. A parse builds a fresh copy and
// publishes it whole, so a reader never sees one half-rebuilt.
//
// The difficulty lists only grow during a launch: an id stays in each list it was put in, also when
// its difficulty changes or it leaves the catalogue. They are ordered newest first, ids no longer in
// the catalogue before all others. The top lists hold exactly the last catalogue's ids, by plays and
// by likes, ties kept in catalogue order.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/foundation/difficulty_colors.hpp"
#include "game/online/catalogue.hpp"

namespace game {

struct CloudLists {
    Catalogue onlineMapsNamesWithParams;
    /// The catalogue's ids, newest first.
    std::vector<std::string> onlineMapNames;
    /// Entries held beside the catalogue until the next parse (a fresh upload's, an edited one's).
    /// The score cache is these, then the catalogue itself: a parse copies no entry.
    std::unordered_map<std::string, CatalogueEntry> scoreCache;
    /// Online id to the entry's upload date; ids that left the catalogue keep their last date.
    std::unordered_map<std::string, std::string> onlineMapLevelsUpdatedDate;
    std::vector<std::string> easyMapNames, mediumMapNames, hardMapNames, expertMapNames;
    std::vector<std::string> mostPlayedMapNames, mostLikedMapNames;
};

/// Replaces the catalogue by `catalogue` and rebuilds everything that follows from it, classing the
/// levels by these difficulty bands (taken on the main thread: the rebuild may run on a worker).
void RebuildFromCatalogue(CloudLists& lists, Catalogue catalogue, const std::vector<Difficulty>& bands);

}  // namespace game
