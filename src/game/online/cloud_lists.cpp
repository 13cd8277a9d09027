/*
 * Derives from a freshly parsed catalogue the lists the game shows. RebuildFromCatalogue takes
 * over the catalogue, then walks its entries once to record dates, sort each level into a
 * difficulty list and collect plays and likes. The ordering comes last, since it needs the
 * finished id list. Some members are replaced and others only added to, so `lists` must come in
 * with the content of the previous parse.
 */
#include "game/online/cloud_lists.hpp"

#include <algorithm>
#include <unordered_set>

#include "game/online/level_cloud.hpp"

namespace game {

namespace {

// The set mirrors the list, so the test for a duplicate does not search the vector; both must be
// changed together.
void AddOnce(std::vector<std::string>& list, std::unordered_set<std::string>& listed, const std::string& id) {
    if (listed.insert(id).second) list.push_back(id);
}

void OrderNewestFirst(std::vector<std::string>& list, const std::unordered_map<std::string, int>& position) {
    auto key = [&](const std::string& id) {
        auto it = position.find(id);
        // Ids absent from the catalogue get -1, below every real position, and so come first, in
        // their earlier order. With c at 0 and a at 2, the list gone, a, c becomes gone, c, a.
        return it == position.end() ? -1 : it->second;
    };
    std::vector<std::pair<int, std::string>> keyed;
    keyed.reserve(list.size());
    // std::move is only a cast, so key still reads the full id before the pair's constructor
    // empties it.
    for (auto& id : list) keyed.emplace_back(key(id), std::move(id));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) list[i] = std::move(keyed[i].second);
}

std::vector<std::string> SortedBy(const std::vector<std::pair<std::string, int64_t>>& values) {
    std::vector<std::pair<std::string, int64_t>> sorted = values;
    // Highest value first; stable, so equal values stay in catalogue order: a 3, b 7, c 3 gives b,
    // a, c.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> ids;
    ids.reserve(sorted.size());
    for (auto& [id, value] : sorted) ids.push_back(std::move(id));
    return ids;
}

}  // namespace

void RebuildFromCatalogue(CloudLists& lists, Catalogue catalogue, const std::vector<Difficulty>& bands) {
    lists.onlineMapsNamesWithParams = std::move(catalogue);
    const auto& items = lists.onlineMapsNamesWithParams.Items();

    lists.onlineMapNames.clear();
    lists.onlineMapNames.reserve(items.size());
    // The catalogue holds the oldest upload first, so it is walked backwards.
    for (auto it = items.rbegin(); it != items.rend(); ++it) lists.onlineMapNames.push_back(it->first);

    // Indexed by difficulty 1 to 4; slot 0 only fills the place and is not used.
    std::vector<std::string>* byDifficulty[] = {&lists.easyMapNames, &lists.easyMapNames,
                                                &lists.mediumMapNames, &lists.hardMapNames,
                                                &lists.expertMapNames};
    std::unordered_set<std::string> listed[5];
    // Seeded with the ids of earlier parses, otherwise each rebuild would append them again.
    for (int d = 1; d <= 4; ++d) listed[d].insert(byDifficulty[d]->begin(), byDifficulty[d]->end());

    lists.scoreCache.clear();
    lists.onlineMapLevelsUpdatedDate.reserve(lists.onlineMapLevelsUpdatedDate.size() + items.size());
    std::vector<std::pair<std::string, int64_t>> plays, likes;
    plays.reserve(items.size());
    likes.reserve(items.size());
    for (const auto& [id, entry] : items) {
        Level level = LevelCloud::ReadDictionaryToMap(Level(), entry);
        // An entry without this key leaves the date recorded earlier; a value that is not text
        // stores an empty one.
        if (const CatalogueValue* l = entry.Find("l")) lists.onlineMapLevelsUpdatedDate[id] = l->AsText();
        float rate = 0.0f;
        level.results.TryWinrate(rate);
        int difficulty = 0;
        // The first band holding the rate decides, so the order of `bands` matters where they
        // overlap. No match, or a type outside 1 to 4, falls back to 1, the easy list, which keeps
        // the array index in range.
        for (const Difficulty& band : bands) {
            if (band.isIn(rate)) {
                difficulty = band.type;
                break;
            }
        }
        if (difficulty < 1 || difficulty > 4) difficulty = 1;
        AddOnce(*byDifficulty[difficulty], listed[difficulty], id);
        plays.emplace_back(id, level.results.plays);
        likes.emplace_back(id, level.rating.likes);
    }

    // Position 0 is the newest id. The map is built once and spares the four sorts a search
    // through the names for every id.
    std::unordered_map<std::string, int> position;
    position.reserve(lists.onlineMapNames.size());
    for (size_t i = 0; i < lists.onlineMapNames.size(); ++i)
        position.emplace(lists.onlineMapNames[i], int(i));
    for (int d = 1; d <= 4; ++d) OrderNewestFirst(*byDifficulty[d], position);
    lists.mostPlayedMapNames = SortedBy(plays);
    lists.mostLikedMapNames = SortedBy(likes);
}

}  // namespace game
