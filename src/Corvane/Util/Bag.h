#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace KW {

/// An unordered collection in one array. Slots beyond the count keep their objects, so they can be handed out again.
template <class T>
class Bag {
public:
    explicit Bag(int slots) : _items(std::max(slots, 1)) {}

    void Add(T item) { Add() = std::move(item); }

    /// Takes the next slot into use, with whatever it still holds.
    T& Add() {
        if (_count == Slots()) {
            _items.resize(_items.size() * 2);
        }
        return _items[_count++];
    }

    int Count() const { return _count; }
    void SetCount(int count) { _count = std::clamp(count, 0, Slots()); }
    void TrimEnd(int count) { SetCount(_count - count); }
    void Decrease() { TrimEnd(1); }

    /// The last item fills the hole.
    T RemoveAt(int index) {
        if (!Holds(index)) {
            return T();
        }
        --_count;
        std::swap(_items[index], _items[_count]);
        return std::exchange(_items[_count], T());
    }

    T Pop() { return RemoveAt(_count - 1); }

    void Clear(bool wipe) {
        _count = 0;
        if (wipe) {
            _items = std::vector<T>(_items.size());
        }
    }

    void Sort(auto less) { std::sort(_items.begin(), _items.begin() + _count, less); }

    /// Outside the used slots, reads give the default value and writes do nothing.
    T operator[](int index) const { return Holds(index) ? _items[index] : T(); }
    void Set(int index, T item) {
        if (Holds(index)) {
            _items[index] = std::move(item);
        }
    }
    T First() const { return (*this)[0]; }
    T Last() const { return (*this)[_count - 1]; }
    /// Any slot, used or not.
    const T& Get(int index) const { return _items.at(index); }

    int IndexOf(const T& item) const {
        const auto index = std::find(_items.begin(), _items.begin() + _count, item) - _items.begin();
        return index < _count ? static_cast<int>(index) : -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

private:
    int Slots() const { return static_cast<int>(_items.size()); }
    bool Holds(int index) const { return index >= 0 && index < _count; }

    std::vector<T> _items;
    int _count = 0;
};

} // namespace KW
