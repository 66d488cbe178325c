/*
 * Finds list positions by hash, scanning the hashes of a short list and probing a table for a
 * longer one. The hashes are kept in list order, so the table can be rebuilt from them whenever it
 * fills up or positions shift.
 */
#include "base/hash_index.h"

#include <bit>

namespace base {
namespace {

constexpr size_t LongestScannedList = 8;

/// Integers hash to themselves, which would crowd multiples of the table size into one slot.
uint32_t Mix(size_t hash)
{
    // Takes the upper half of the product, because the low bits of a multiple of a power of two
    // stay zero.
    return static_cast<uint32_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15u) >> 32);
}

}  // namespace

void HashIndex::Append(size_t hash)
{
    _hashes.push_back(Mix(hash));
    // At most half the slots are used, so a search in `Next` meets a free one and ends. The ninth
    // entry makes 32 slots, which last until the seventeenth.
    if (_hashes.size() * 2 > _slots.size())
        Rebuild();
    else
        Place(_hashes.size() - 1);
}

void HashIndex::Erase(size_t position)
{
    _hashes.erase(_hashes.begin() + static_cast<std::ptrdiff_t>(position));
    Rebuild();
}

void HashIndex::Clear()
{
    _hashes.clear();
    _slots.clear();
}

size_t HashIndex::Next(size_t hash, size_t& cursor) const
{
    const uint32_t mixed = Mix(hash);
    // `cursor` is a list position here but a count of probes below, so a search must not go on
    // after the index changes.
    if (_slots.empty()) {
        while (cursor < _hashes.size()) {
            if (_hashes[cursor++] == mixed)
                return cursor - 1;
        }
        return None;
    }
    while (const uint32_t slot = _slots[(mixed + cursor++) & (_slots.size() - 1)]) {
        if (_hashes[slot - 1] == mixed)
            return slot - 1;
    }
    return None;
}

void HashIndex::Rebuild()
{
    _slots.clear();
    if (_hashes.size() <= LongestScannedList)
        return;
    _slots.resize(std::bit_ceil(_hashes.size() * 3));
    for (size_t position = 0; position < _hashes.size(); ++position)
        Place(position);
}

void HashIndex::Place(size_t position)
{
    const size_t mask = _slots.size() - 1;
    size_t slot = _hashes[position] & mask;
    while (_slots[slot] != 0)
        slot = (slot + 1) & mask;
    _slots[slot] = static_cast<uint32_t>(position + 1);
}

}  // namespace base
