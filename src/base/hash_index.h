#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace base {

/// The lookup table behind `OrderedMap`: leads from a key's hash to positions in a list that is kept elsewhere.
class HashIndex {
public:
    static constexpr size_t None = static_cast<size_t>(-1);

    /// Records the hash of the entry that was appended to the list.
    void Append(size_t hash);
    /// Forgets one entry; the later ones move down by one, as in the list.
    void Erase(size_t position);
    void Clear();

    /// The next position that has this hash, or `None`. `cursor` starts at 0 and carries the search on.
    size_t Next(size_t hash, size_t& cursor) const;

private:
    void Rebuild();
    void Place(size_t position);

    std::vector<uint32_t> _hashes;
    /// Open addressing, holding position + 1. Empty while the list is short enough to scan.
    std::vector<uint32_t> _slots;
};

}  // namespace base
