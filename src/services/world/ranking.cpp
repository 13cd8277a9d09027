/*
 * Keeps a ladder as sorted blocks beside a map from player to value and update time. The map
 * supplies the full sort key, so a player's entry is found by binary search, first among blocks
 * and then inside one. Map and blocks must therefore change together: Set erases under the old key
 * before it inserts under the new one.
 */
#include "services/world/ranking.hpp"

#include <algorithm>
#include <tuple>

namespace services {

namespace {
// A block is split when it doubles this; a page or a position then adds up a few hundred sizes at most
// for a ladder of a hundred thousand.
constexpr std::size_t kBlock = 512;
}  // namespace

// The values are swapped between the two sides to sort them downwards. An entry of 50 updated at 9
// stands before 40 updated at 1, as 40 < 50; at equal values the update at 1 goes first.
bool Ranking::Before(const Entry& a, const Entry& b) {
    return std::tie(b.value, a.updated, a.player) < std::tie(a.value, b.updated, b.player);
}

// Needs at least one block: with none, size() - 1 would wrap around.
std::size_t Ranking::BlockFor(const Entry& entry) const {
    auto it = std::lower_bound(
        blocks_.begin(), blocks_.end(), entry,
        [](const std::vector<Entry>& block, const Entry& e) { return Before(block.back(), e); });
    if (it == blocks_.end()) return blocks_.size() - 1;
    return static_cast<std::size_t>(it - blocks_.begin());
}

bool Ranking::Append(Entry entry) {
    if (keys_.count(entry.player)) return false;
    // Comparing with the last entry is enough, since the blocks are in order throughout.
    if (!blocks_.empty() && !Before(blocks_.back().back(), entry)) return false;
    if (blocks_.empty() || blocks_.back().size() >= kBlock) {
        blocks_.emplace_back();
        blocks_.back().reserve(kBlock);
    }
    keys_[entry.player] = {entry.value, entry.updated};
    blocks_.back().push_back(std::move(entry));
    ++size_;
    return true;
}

void Ranking::Insert(Entry entry) {
    ++size_;
    if (blocks_.empty()) {
        blocks_.push_back({std::move(entry)});
        return;
    }
    auto& block = blocks_[BlockFor(entry)];
    // std::move is only a cast here; the entry is moved from inside insert, after upper_bound has
    // read it.
    block.insert(std::upper_bound(block.begin(), block.end(), entry, Before), std::move(entry));
    // At 1024 entries the upper 512 move to a new block right behind this one. Its place is worked
    // out before the insertion, which may reallocate blocks_ and leave the reference dangling.
    if (block.size() >= 2 * kBlock) {
        std::vector<Entry> upper(std::make_move_iterator(block.begin() + kBlock),
                                 std::make_move_iterator(block.end()));
        block.resize(kBlock);
        auto at = blocks_.begin() + (&block - blocks_.data()) + 1;
        blocks_.insert(at, std::move(upper));
    }
}

// The entry must carry the value and time it was stored with, or the search looks in the wrong
// place and nothing is removed.
void Ranking::Erase(const Entry& entry) {
    if (blocks_.empty()) return;
    std::size_t b = BlockFor(entry);
    auto& block = blocks_[b];
    auto it = std::lower_bound(block.begin(), block.end(), entry, Before);
    if (it == block.end() || it->player != entry.player) return;
    block.erase(it);
    --size_;
    // An empty block may not stay, because BlockFor reads each block's last entry.
    if (block.empty()) blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
}

void Ranking::Set(const std::string& player, std::int64_t value, std::int64_t updated) {
    if (auto old = keys_.find(player); old != keys_.end()) {
        // An unchanged key needs no move.
        if (old->second == std::pair{value, updated}) return;
        Erase({old->second.first, old->second.second, player});
        old->second = {value, updated};
    } else {
        keys_[player] = {value, updated};
    }
    Insert({value, updated, player});
}

std::optional<std::size_t> Ranking::PositionOf(const std::string& player) const {
    auto key = keys_.find(player);
    if (key == keys_.end()) return std::nullopt;
    const Entry entry{key->second.first, key->second.second, player};
    std::size_t b = BlockFor(entry), ahead = 0;
    // With blocks of 512, 600 and 300, index 10 of the third is position 512 + 600 + 10 = 1122.
    for (std::size_t i = 0; i < b; ++i) ahead += blocks_[i].size();
    const auto& block = blocks_[b];
    return ahead + static_cast<std::size_t>(std::lower_bound(block.begin(), block.end(), entry, Before) -
                                            block.begin());
}

std::vector<Ranking::Entry> Ranking::Page(std::size_t start, std::size_t count) const {
    std::vector<Entry> out;
    std::size_t b = 0;
    while (b < blocks_.size() && start >= blocks_[b].size()) start -= blocks_[b++].size();
    // By now start is an offset within block b: position 1000 with blocks of 512 and 600 is index
    // 488 of the second. Later blocks are read from 0, and a start past the end gives an empty
    // page.
    for (; b < blocks_.size() && out.size() < count; ++b, start = 0) {
        const auto& block = blocks_[b];
        for (std::size_t i = start; i < block.size() && out.size() < count; ++i) out.push_back(block[i]);
    }
    return out;
}

}  // namespace services
