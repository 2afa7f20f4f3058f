#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace KW {

/// Spare objects for reuse: it makes one when it has none, and keeps at most a given number. It takes back only the
/// sole owner of an object, so the same object cannot come back twice.
template <class T>
class ObjectPool {
public:
    using Create = std::unique_ptr<T> (*)();
    /// Runs on every object that the pool hands out, new or reused.
    using Reset = void (*)(T&);

    ObjectPool(Create create, Reset reset, std::size_t mostSpare)
        : _create(create), _reset(reset), _mostSpare(mostSpare) {}

    std::unique_ptr<T> Get() {
        std::unique_ptr<T> object;
        if (_spare.empty()) {
            object = _create();
        } else {
            object = std::move(_spare.back());
            _spare.pop_back();
        }
        _reset(*object);
        return object;
    }

    /// Beyond the most spare objects, it is destroyed.
    void Release(std::unique_ptr<T> object) {
        if (object && _spare.size() < _mostSpare) {
            _spare.push_back(std::move(object));
        }
    }

    std::size_t SpareCount() const { return _spare.size(); }

private:
    Create _create;
    Reset _reset;
    std::size_t _mostSpare;
    std::vector<std::unique_ptr<T>> _spare;
};

/// Destroys a list whose links own the objects after them one by one, as destroying the head would recurse once for
/// each object.
template <class T>
void DestroyOwningList(std::unique_ptr<T>& head) {
    while (head) {
        head = std::move(head->next);
    }
}

} // namespace KW
