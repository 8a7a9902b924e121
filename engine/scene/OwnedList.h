#pragma once
// The owned, ordered list of a parent's children or a scene's roots. Taking
// one out moves the shorter side of the list, so clearing a list from its
// first item or from its last costs one step per item; the free slots left
// at the front are reclaimed once they outnumber the items.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/BlockRecycler.h"

namespace engine {

template <class T>
class OwnedList {
public:
    using Slots = RecycledVector<std::unique_ptr<T>>;

    size_t size() const { return _slots.size() - _first; }
    bool empty() const { return size() == 0; }
    std::unique_ptr<T>& operator[](size_t index) { return _slots[_first + index]; }
    const std::unique_ptr<T>& operator[](size_t index) const { return _slots[_first + index]; }
    std::unique_ptr<T>& back() { return _slots.back(); }
    typename Slots::iterator begin() { return _slots.begin() + Offset(); }
    typename Slots::iterator end() { return _slots.end(); }
    typename Slots::const_iterator begin() const { return _slots.begin() + Offset(); }
    typename Slots::const_iterator end() const { return _slots.end(); }

    void push_back(std::unique_ptr<T> item) { _slots.push_back(std::move(item)); }
    void reserve(size_t count) { _slots.reserve(_first + count); }
    // Destroys the items in order, first to last.
    void clear() {
        _slots.clear();
        _first = 0;
    }

    // Takes the item at `index` out, keeping the order of the others.
    std::unique_ptr<T> Take(size_t index) {
        std::unique_ptr<T> taken = std::move((*this)[index]);
        if (index < size() / 2) {
            for (size_t i = _first + index; i > _first; --i) _slots[i] = std::move(_slots[i - 1]);
            ++_first;
            if (_first > size()) {
                _slots.erase(_slots.begin(), _slots.begin() + Offset());
                _first = 0;
            }
        } else {
            _slots.erase(_slots.begin() + Offset() + static_cast<std::ptrdiff_t>(index));
        }
        return taken;
    }

private:
    std::ptrdiff_t Offset() const { return static_cast<std::ptrdiff_t>(_first); }

    Slots _slots;
    size_t _first = 0;  // slots before it are empty
};

}  // namespace engine
