#pragma once
// TRefList: a 1-based list of plain records with a fixed capacity, addressed
// like the array it replaces (list[i], i = 1..capacity). Its count is kept
// beside it by the owner (GrCount, Gr). The storage grows on demand, when an
// element is written past what the list has held so far, so an empty list of
// 20000 subjects costs nothing and a copy costs what the list holds.
//
// The storage is a deque: growing never moves the elements already stored, so
// a reference to one stays valid while another is written, as it would in an
// array (in `list[n + 1] = list[k]` the source is read after the target grew).
// Reading an element the list never held gives an empty record.

#include <cassert>
#include <cstddef>
#include <deque>

template <class T, int Cap> class TRefList {
public:
    static constexpr int Capacity = Cap;

    // Element i, 0 <= i <= Cap; the storage grows to hold it.
    T& operator[](size_t i) {
        assert(i <= static_cast<size_t>(Cap));
        if (i >= Items.size())
            Items.resize(i + 1);
        return Items[i];
    }
    // Element i, or an empty record when the list never held it.
    const T& operator[](size_t i) const {
        assert(i <= static_cast<size_t>(Cap));
        return i < Items.size() ? Items[i] : Blank();
    }

    // Every element empty again, the storage given back.
    void Clear() {
        Items.clear();
        Items.shrink_to_fit();
    }
    // Gives back the storage past element count (after a list shrank).
    void Trim(int count) {
        const size_t keep = static_cast<size_t>(count < 0 ? 0 : count) + 1;
        if (Items.size() > keep) {
            Items.resize(keep);
            Items.shrink_to_fit();
        }
    }
    // The elements stored (0 included), for memory accounting.
    size_t Stored() const { return Items.size(); }

private:
    static const T& Blank() {
        static const T blank{};
        return blank;
    }
    std::deque<T> Items;
};
