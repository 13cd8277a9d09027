#pragma once
// The order of one statistic's ladder, held in memory: the best value first, then the earlier update, then
// the lower player id, as the ladder is shown. A position is found and a page is cut without stepping over
// the players before them, which no SQLite index can do: the sorted entries are kept in blocks of a few
// hundred, and only the blocks' sizes are added up.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace services {

class Ranking {
  public:
    struct Entry {
        std::int64_t value = 0;
        std::int64_t updated = 0;
        std::string player;
    };

    // Appends an entry that sorts after every entry so far (a ladder read in order); false when it does not.
    bool Append(Entry entry);
    // Puts the player at their new value, moving them when they stood elsewhere.
    void Set(const std::string& player, std::int64_t value, std::int64_t updated);

    // The number of entries ahead of the player's, or nothing when the player has no entry.
    std::optional<std::size_t> PositionOf(const std::string& player) const;
    // The entries at positions start, start + 1, ... (at most `count`).
    std::vector<Entry> Page(std::size_t start, std::size_t count) const;
    std::size_t Size() const { return size_; }

  private:
    static bool Before(const Entry& a, const Entry& b);
    // The block an entry belongs in: the first whose last entry does not stand before it (the last block
    // when it stands after all).
    std::size_t BlockFor(const Entry& entry) const;
    void Insert(Entry entry);
    void Erase(const Entry& entry);

    std::vector<std::vector<Entry>> blocks_;  // each sorted and not empty; block after block in order
    std::unordered_map<std::string, std::pair<std::int64_t, std::int64_t>> keys_;  // player: value, updated
    std::size_t size_ = 0;
};

}  // namespace services
