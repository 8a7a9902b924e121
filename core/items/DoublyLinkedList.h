#pragma once
// The ordered list behind an items collection. Enumerators read the links of
// the node they stand on when they step, so removing the current node while
// enumerating does not break the walk: a removed node keeps its links, and is
// freed only once no enumerator is running.
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/core/BlockRecycler.h"

namespace shopfloor {

template <class T>
// A node is made for every item a collection registers: its memory is recycled.
struct DoublyNode : engine::RecycledAllocation {
    T Data;
    // Null at the head, which is what ends a tail-to-head walk; Next is likewise null at the tail.
    DoublyNode* Previous = nullptr;
    DoublyNode* Next = nullptr;
};

template <class T>
class DoublyLinkedList {
public:
    using Node = DoublyNode<T>;

    DoublyLinkedList() = default;
    DoublyLinkedList(const DoublyLinkedList&) = delete;
    DoublyLinkedList& operator=(const DoublyLinkedList&) = delete;
    // Clear deletes the linked nodes or parks them, and FreeRemoved then deletes the parked ones.
    // A Range refers back to its list, so it must end before the list does.
    ~DoublyLinkedList() {
        Clear();
        FreeRemoved();
    }

    int Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }
    // Throws on an empty list, so check IsEmpty first. The reference points into the node and
    // lasts only as long as that node.
    const T& Head() const {
        if (!_head) throw std::logic_error("DoublyLinkedList::Head of an empty list");
        return _head->Data;
    }
    const T& Tail() const {
        if (!_tail) throw std::logic_error("DoublyLinkedList::Tail of an empty list");
        return _tail->Data;
    }

    void Add(T data) {
        Node* node = new Node{{}, std::move(data), _tail, nullptr};
        if (_tail)
            _tail->Next = node;
        else
            _head = node;
        _tail = node;
        ++_count;
    }

    void AddFirst(T data) {
        Node* node = new Node{{}, std::move(data), nullptr, _head};
        if (_head)
            _head->Previous = node;
        else
            _tail = node;
        _head = node;
        ++_count;
    }

    // Unlinks the first node (from the head) whose data equals `data`.
    bool Remove(const T& data) {
        for (Node* node = _head; node; node = node->Next) {
            if (!(node->Data == data)) continue;
            // A missing neighbour means the node is at an end, so the head or tail moves instead.
            // For a sole node both branches do this and both pointers become null.
            if (node->Previous)
                node->Previous->Next = node->Next;
            else
                _head = node->Next;
            if (node->Next)
                node->Next->Previous = node->Previous;
            else
                _tail = node->Previous;
            --_count;
            Retire(node);  // keeps its own links for an enumerator standing on it
            return true;
        }
        return false;
    }

    void Clear() {
        for (Node* node = _head; node;) {
            // Next is read before Retire, which may delete the node.
            Node* next = node->Next;
            Retire(node);
            node = next;
        }
        _head = _tail = nullptr;
        _count = 0;
    }

    bool Contains(const T& data) const {
        for (Node* node = _head; node; node = node->Next) {
            if (node->Data == data) return true;
        }
        return false;
    }

    class Range {
    public:
        class iterator {
        public:
            iterator(Node* node, bool back) : _node(node), _back(back) {}
            const T& operator*() const { return _node->Data; }
            // Must not be called on the end iterator, whose node is null.
            iterator& operator++() {
                _node = _back ? _node->Previous : _node->Next;
                return *this;
            }
            bool operator!=(const iterator& other) const { return _node != other._node; }

        private:
            Node* _node;
            bool _back;
        };

        // Copying is disabled so that each increment has exactly one matching decrement; returning
        // a Range by value still works because it is constructed in place.
        Range(const DoublyLinkedList& list, bool back) : _list(list), _back(back) { ++_list._enumerators; }
        Range(const Range&) = delete;
        Range& operator=(const Range&) = delete;
        ~Range() {
            // With two nested walks the count is 2; the inner one ending leaves 1 and frees
            // nothing, the outer one brings it to 0 and frees the parked nodes.
            if (--_list._enumerators == 0) _list.FreeRemoved();
        }
        iterator begin() const { return iterator(_back ? _list._tail : _list._head, _back); }
        iterator end() const { return iterator(nullptr, _back); }

    private:
        const DoublyLinkedList& _list;
        bool _back;
    };

    // Head to tail.
    Range Forward() const { return Range(*this, false); }
    // Tail to head.
    Range BackEnumerator() const { return Range(*this, true); }

private:
    // The node must already be unlinked, or about to be dropped with the whole chain as in Clear.
    void Retire(Node* node) const {
        if (_enumerators > 0) {
            _removed.push_back(node);
        } else {
            delete node;
        }
    }
    void FreeRemoved() const {
        for (Node* node : _removed) delete node;
        _removed.clear();
    }

    Node* _head = nullptr;
    Node* _tail = nullptr;
    int _count = 0;
    // Mutable because walking a const list still has to count the walk and free parked nodes.
    mutable int _enumerators = 0;
    mutable std::vector<Node*> _removed;
};

}  // namespace shopfloor
