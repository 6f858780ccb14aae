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
//
// Find answers "the first element 1..count with this key" through a hash
// index built on demand, so that a lookup in 20000 subjects costs what one
// in 200 did. The index is valid while the list is unchanged: every write
// access (and every copy) gives the list a new stamp, and an index of an old
// stamp or another count is not used. A list being changed between lookups
// is scanned (the first few lookups of a stamp) rather than indexed anew each
// time, so that a loop of writes and lookups costs at most a few scans each.
// A key the index does not hold is looked for by a scan: a miss costs what
// it always did, a hit is constant time. (Of two equal keys the index gives
// the first, as a scan does, unless the second was written through a
// reference held since before the index was made; the operations keep keys
// unique.)

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

// The stamps of every list: each write or copy takes the next.
inline std::uint64_t RefListStamps = 0;

template <class T, int Cap> class TRefList {
public:
    static constexpr int Capacity = Cap;

    TRefList() = default;
    TRefList(const TRefList& other) : Items(other.Items) {}
    TRefList& operator=(const TRefList& other) {
        if (this != &other) {
            Items = other.Items;
            Touch();
        }
        return *this;
    }

    // Element i, 0 <= i <= Cap; the storage grows to hold it.
    T& operator[](size_t i) {
        assert(i <= static_cast<size_t>(Cap));
        Touch();
        if (i >= Items.size())
            Items.resize(i + 1);
        return Items[i];
    }
    // Element i, or an empty record when the list never held it.
    const T& operator[](size_t i) const {
        assert(i <= static_cast<size_t>(Cap));
        return i < Items.size() ? Items[i] : Blank();
    }

    // The first of elements 1..count whose keyOf(element) equals key, or -1.
    template <class KeyOf> int Find(int count, std::string_view key, KeyOf keyOf) const {
        if (count < IndexFrom)
            return Scan(count, key, keyOf);
        if (IndexStamp != Stamp || IndexCount != count) {
            if (++StaleScans <= ScansBeforeIndex)
                return Scan(count, key, keyOf);
            Reindex(count, keyOf);
        }
        // A hit is checked against the element and a miss is scanned, so
        // that an element changed through a reference held across the
        // lookup is still found as a scan would find it.
        const auto it = Index.find(std::string(key));
        if (it != Index.end() && std::string_view(keyOf(At(it->second))) == key)
            return it->second;
        return Scan(count, key, keyOf);
    }

    // Every element empty again, the storage given back.
    void Clear() {
        Touch();
        Items.clear();
        Items.shrink_to_fit();
    }
    // Gives back the storage past element count (after a list shrank).
    void Trim(int count) {
        const size_t keep = static_cast<size_t>(count < 0 ? 0 : count) + 1;
        if (Items.size() > keep) {
            Touch();
            Items.resize(keep);
            Items.shrink_to_fit();
        }
    }
    // The elements stored (0 included), for memory accounting.
    size_t Stored() const { return Items.size(); }

private:
    // Lists shorter than this are scanned; a scan of them is as fast.
    static constexpr int IndexFrom = 64;
    static constexpr int ScansBeforeIndex = 4;

    void Touch() { Stamp = ++RefListStamps; }
    const T& At(int i) const { return (*this)[static_cast<size_t>(i)]; }

    template <class KeyOf> int Scan(int count, std::string_view key, KeyOf keyOf) const {
        for (int i = 1; i <= count; ++i)
            if (std::string_view(keyOf(At(i))) == key)
                return i;
        return -1;
    }
    template <class KeyOf> void Reindex(int count, KeyOf keyOf) const {
        Index.clear();
        Index.reserve(static_cast<size_t>(count));
        for (int i = 1; i <= count; ++i)
            Index.try_emplace(std::string(keyOf(At(i))), i);
        IndexStamp = Stamp;
        IndexCount = count;
        StaleScans = 0;
    }

    static const T& Blank() {
        static const T blank{};
        return blank;
    }
    std::deque<T> Items;
    std::uint64_t Stamp = ++RefListStamps;
    // The lookup index (a cache: neither copied nor compared).
    mutable std::unordered_map<std::string, int> Index;
    mutable std::uint64_t IndexStamp = 0;
    mutable int IndexCount = -1;
    mutable int StaleScans = 0;
};
