/*
 * Keeps up to `Capacity` values in an array inside the object, where only the first `_size` places
 * belong to the list. Adding, inserting and taking keep those places contiguous and in order, so
 * the iterators cover exactly the live items.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>

namespace Brindlewood {

/// A short list of plain values that never touches the heap.
template <class T, int Capacity>
class FixedList {
public:
    // Leaves `_items` without a value of its own, so for plain types a place may be read only
    // after Add has filled it.
    constexpr FixedList() {}
    constexpr FixedList(std::initializer_list<T> items) : _items() { Append(items); }

    constexpr int Size() const { return _size; }
    constexpr bool IsEmpty() const { return _size == 0; }
    constexpr T* begin() { return _items.data(); }
    constexpr T* end() { return begin() + _size; }
    constexpr const T* begin() const { return _items.data(); }
    constexpr const T* end() const { return begin() + _size; }
    constexpr T& operator[](int index) { return _items[index]; }
    constexpr const T& operator[](int index) const { return _items[index]; }

    // The old values stay in the array and are overwritten by later calls to Add.
    constexpr void Clear() { _size = 0; }
    constexpr void Add(const T& item) { _items[_size++] = item; }
    constexpr void Append(const auto& items) {
        for (const T& item : items) {
            Add(item);
        }
    }
    // Add first grows the list by one place, which gives the shift room. `item` is a copy, so it
    // keeps its value even if it came from an element that the shift moves.
    constexpr void Insert(int index, T item) {
        Add(item);
        std::shift_right(begin() + index, end(), 1);
        _items[index] = item;
    }
    constexpr T Take(int index) {
        assert(index < _size);
        const T item = _items[index];
        std::shift_left(begin() + index, end(), 1);
        --_size;
        return item;
    }

private:
    std::array<T, Capacity> _items;
    int _size = 0;
};

} // namespace Brindlewood
