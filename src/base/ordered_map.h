#pragma once

#include "base/error.h"
#include "base/hash_index.h"

#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

/// A map that iterates in insertion order, so that every device walks it the same way.
///
/// Text keys are looked up by `string_view`. A key without a `std::hash` only needs `==` and is searched linearly.
/// An entry stays at its address until it is removed. Iteration goes by position: entries added on the way are
/// visited, and removing one on the way skips another, but neither is undefined.
template<class K, class V>
class OrderedMap {
    static constexpr bool HasTextKeys = std::is_same_v<K, std::string>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using KeyView = std::conditional_t<HasTextKeys, std::string_view, const K&>;

    template<class Entry>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::remove_const_t<Entry>;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(const OrderedMap* map, size_t position)
            : _map(map)
            , _position(position)
        {
        }

        Entry& operator*() const { return *_map->_entries.at(_position); }
        Entry* operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++_position;
            return *this;
        }
        Iterator operator++(int) { return {_map, _position++}; }
        bool operator==(const Iterator& other) const
        {
            return _position == other._position || (AtEnd() && other.AtEnd());
        }

    private:
        bool AtEnd() const { return _position >= _map->size(); }

        const OrderedMap* _map = nullptr;
        size_t _position = 0;
    };
    using iterator = Iterator<value_type>;
    using const_iterator = Iterator<const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }
    OrderedMap(const OrderedMap& other)
        : _index(other._index)
    {
        _entries.reserve(other.size());
        for (const auto& entry : other._entries)
            _entries.push_back(std::make_unique<value_type>(*entry));
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    int Count() const { return static_cast<int>(size()); }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, HashIndex::None}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, HashIndex::None}; }

    bool Contains(KeyView key) const { return PositionOf(key) != HashIndex::None; }

    /// The key's value, or null.
    V* Find(KeyView key) { return ValueAt(PositionOf(key)); }
    const V* Find(KeyView key) const { return ValueAt(PositionOf(key)); }

    /// A copy of the key's value, or the fallback.
    V Get(KeyView key, V fallback = V()) const
    {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// The key's value. Throws when there is none.
    V& At(KeyView key, std::source_location place = std::source_location::current()) { return Require(key, place); }
    const V& At(KeyView key, std::source_location place = std::source_location::current()) const
    {
        return Require(key, place);
    }

    /// The key's value, which is added when there is none.
    V& operator[](KeyView key)
    {
        V* value = Find(key);
        return value ? *value : Append(key, V());
    }

    /// Adds or replaces. A replaced entry keeps its place in the order.
    V& Set(KeyView key, V value)
    {
        V* existing = Find(key);
        return existing ? (*existing = std::move(value)) : Append(key, std::move(value));
    }

    /// Adds a new key. Returns false, and changes nothing, when it is already there.
    bool TryAdd(KeyView key, V value)
    {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    /// Adds a new key. Throws when it is already there.
    void Add(KeyView key, V value, std::source_location place = std::source_location::current())
    {
        if (!TryAdd(key, std::move(value)))
            throw Error("The map already has " + Describe(key), place);
    }

    /// Returns whether the key was there. Takes time in proportion to the size of the map.
    bool Remove(KeyView key)
    {
        const size_t position = PositionOf(key);
        if (position != HashIndex::None)
            RemoveAt(position);
        return position != HashIndex::None;
    }

    /// Removes the entries for which `matches(key, value)` holds.
    template<class Predicate>
    void RemoveIf(Predicate matches)
    {
        for (size_t position = 0; position < size();) {
            if (matches(_entries[position]->first, _entries[position]->second))
                RemoveAt(position);
            else
                ++position;
        }
    }

    void Clear()
    {
        const auto removed = std::exchange(_entries, {});
        _index.Clear();
    }

    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        for (const auto& entry : _entries)
            keys.push_back(entry->first);
        return keys;
    }

    std::vector<V> Values() const
    {
        std::vector<V> values;
        for (const auto& entry : _entries)
            values.push_back(entry->second);
        return values;
    }

    /// Equal when they hold the same entries, in any order.
    bool operator==(const OrderedMap& other) const
    {
        for (const auto& [key, value] : *this) {
            const V* theirs = other.Find(key);
            if (!theirs || !(*theirs == value))
                return false;
        }
        return size() == other.size();
    }

private:
    static constexpr bool IsHashed() { return std::is_default_constructible_v<std::hash<K>>; }
    static size_t Hash(KeyView key) { return std::hash<std::remove_cvref_t<KeyView>>()(key); }

    static std::string Describe([[maybe_unused]] KeyView key)
    {
        if constexpr (HasTextKeys)
            return "the key \"" + std::string(key) + '"';
        else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
            return "the key " + std::to_string(static_cast<long long>(key));
        else
            return "that key";
    }

    size_t PositionOf(KeyView key) const
    {
        if constexpr (IsHashed()) {
            const size_t hash = Hash(key);
            size_t cursor = 0;
            size_t position = _index.Next(hash, cursor);
            while (position != HashIndex::None && !(_entries[position]->first == key))
                position = _index.Next(hash, cursor);
            return position;
        } else {
            for (size_t position = 0; position < size(); ++position) {
                if (_entries[position]->first == key)
                    return position;
            }
            return HashIndex::None;
        }
    }

    V* ValueAt(size_t position) const { return position == HashIndex::None ? nullptr : &_entries[position]->second; }

    V& Require(KeyView key, std::source_location place) const
    {
        if (V* value = ValueAt(PositionOf(key)))
            return *value;
        throw Error("The map lacks " + Describe(key), place);
    }

    V& Append(KeyView key, V value)
    {
        _entries.push_back(std::make_unique<value_type>(K(key), std::move(value)));
        if constexpr (IsHashed())
            _index.Append(Hash(key));
        return _entries.back()->second;
    }

    void RemoveAt(size_t position)
    {
        // The value's destructor may use the map, so it runs only once the map is whole again.
        const auto removed = std::move(_entries[position]);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        if constexpr (IsHashed())
            _index.Erase(position);
    }

    std::vector<std::unique_ptr<value_type>> _entries;
    HashIndex _index;
};

}  // namespace base

using base::OrderedMap;
