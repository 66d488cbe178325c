/*
 * A `std::vector` with signed, checked indexing and searches that take a test. Element access,
 * removal and insertion by index pass through one check that throws instead of touching memory
 * outside the list. The searches build on a single scan for the first matching index, where -1
 * means none. The checked methods hide those of the vector rather than override them, so code that
 * holds the list as a plain vector gets the unchecked ones.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

[[noreturn]] void ThrowOutOfRange(std::int64_t index, size_t count);

/// Stands in for `bool` in a `List`, whose elements must have addresses.
struct ListFlag {
    ListFlag(bool value = false)
        : Value(value)
    {
    }
    // Conversion to a reference lets indexing and loops over a `List<bool>` bind to the stored
    // flag itself.
    operator bool&() { return Value; }
    operator const bool&() const { return Value; }

    bool Value;
};

// `std::vector<bool>` packs its elements into bits, which no `bool&` can refer to.
template<class T>
using ListStorage = std::vector<std::conditional_t<std::is_same_v<T, bool>, ListFlag, T>>;

/// A vector whose indexing throws when out of range. Loop over a copy where the loop's body may change the list.
template<class T>
class List : public ListStorage<T> {
    using Storage = ListStorage<T>;

public:
    using Storage::Storage;
    List() = default;
    List(Storage items)
        : Storage(std::move(items))
    {
    }

    T& operator[](std::int64_t index) { return this->data()[Checked(index)]; }
    const T& operator[](std::int64_t index) const { return this->data()[Checked(index)]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    // On an empty list the index is -1, which the check rejects with an exception.
    T& back() { return (*this)[Count() - 1]; }
    const T& back() const { return (*this)[Count() - 1]; }
    void pop_back() { RemoveAt(Count() - 1); }

    // Signed, so that `Count() - 1` is -1 for an empty list and not a huge number.
    int Count() const { return static_cast<int>(this->size()); }
    bool IsEmpty() const { return this->empty(); }
    bool HasIndex(std::int64_t index) const { return index >= 0 && index < Count(); }

    void Add(T item) { this->push_back(std::move(item)); }
    // Taken by value, so a list can be appended to itself; inserting a vector's own range into it
    // is not allowed.
    void AddRange(List items) { this->insert(this->end(), items.begin(), items.end()); }
    void Clear() { this->clear(); }
    void Reverse() { std::reverse(this->begin(), this->end()); }
    void RemoveAt(std::int64_t index) { this->erase(this->begin() + Checked(index)); }

    /// Adds the item unless the list holds it already, and says whether it did.
    bool AddUnique(T item)
    {
        if (Contains(item))
            return false;
        Add(std::move(item));
        return true;
    }

    void Insert(std::int64_t index, T item)
    {
        // An index equal to the count appends. In a list of 3, index 3 is valid and 4 throws.
        this->insert(index == Count() ? this->end() : this->begin() + Checked(index), std::move(item));
    }

    /// Removes the element and returns it.
    T TakeAt(std::int64_t index)
    {
        // The check happens here, so a bad index throws before anything is moved.
        T item = std::move((*this)[index]);
        RemoveAt(index);
        return item;
    }

    /// Removes the first equal element, and says whether there was one.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    template<class Test>
    int RemoveAll(Test test)
    {
        return static_cast<int>(std::erase_if(static_cast<Storage&>(*this), test));
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when absent.
    int IndexOf(const T& item) const
    {
        return FindIndex([&item](const T& other) { return other == item; });
    }

    template<class Test>
    int FindIndex(Test test) const
    {
        for (int i = 0; i < Count(); ++i) {
            if (test((*this)[i]))
                return i;
        }
        return -1;
    }

    /// The first match, or the empty value (an empty `Ptr`, 0, "").
    template<class Test>
    T Find(Test test) const
    {
        const int index = FindIndex(test);
        // A found element that equals the empty value looks the same as no match; use `FindIndex`
        // where that matters.
        return index >= 0 ? (*this)[index] : T();
    }

    template<class Test>
    List FindAll(Test test) const
    {
        List matches;
        for (const T& item : *this) {
            if (test(item))
                matches.Add(item);
        }
        return matches;
    }

    template<class Test>
    bool Any(Test test) const
    {
        return FindIndex(test) >= 0;
    }

    template<class Test>
    bool All(Test test) const
    {
        // True for an empty list, as no element fails the test.
        return !Any([&test](const T& item) { return !test(item); });
    }

    template<class Test>
    int Count(Test test) const
    {
        return static_cast<int>(std::count_if(this->begin(), this->end(), test));
    }

    template<class Convert>
    auto Map(Convert convert) const
    {
        // Decayed, so a `convert` that returns a reference still gives a list of copies.
        List<std::decay_t<std::invoke_result_t<Convert&, const T&>>> results;
        for (const T& item : *this)
            results.Add(convert(item));
        return results;
    }

    /// Equal elements keep their order.
    template<class Less = std::less<>>
    void Sort(Less less = {})
    {
        std::stable_sort(this->begin(), this->end(), less);
    }

    template<class Key>
    void SortBy(Key key)
    {
        // The key is computed twice for each comparison, so it should be cheap and give the same
        // result each time.
        Sort([&key](const T& a, const T& b) { return key(a) < key(b); });
    }

private:
    std::int64_t Checked(std::int64_t index) const
    {
        // One comparison covers both ends: as an unsigned number -1 becomes 18446744073709551615,
        // which is beyond any size.
        if (static_cast<std::uint64_t>(index) >= this->size())
            ThrowOutOfRange(index, this->size());
        return index;
    }
};

}  // namespace base

using base::List;
