#include "model/ZanList.h"

TZanList::TZanList(int capacity) : Cap(capacity) {
    Items.reserve(static_cast<size_t>(capacity) + 1);
    Items.emplace_back();
}

void TZanList::Append(const TZanRec& z) {
    Items.push_back(z);
    Idx.Add(Count(), z);
}

void TZanList::Set(int k, const TZanRec& z) {
    TZanRec& item = Items[static_cast<size_t>(k)];
    Idx.Change(k, item, z);
    item = z;
}

void TZanList::ClearMarks() {
    for (auto& z : Items)
        z.Mark = 0;
}

void TZanList::Delete(int k) {
    Idx.Remove(k, Items[static_cast<size_t>(k)]);
    Items.erase(Items.begin() + k);
}

int TZanList::RemoveIf(const std::function<bool(const TZanRec&)>& drop) {
    size_t out = 1;
    for (size_t in = 1; in < Items.size(); ++in) {
        if (drop(Items[in]))
            continue;
        if (out != in)
            Items[out] = Items[in];
        ++out;
    }
    const int removed = static_cast<int>(Items.size() - out);
    Items.resize(out);
    if (removed > 0)
        Reindex();
    return removed;
}

void TZanList::Assign(std::vector<TZanRec> lessons) {
    Items.clear();
    Items.emplace_back();
    Items.insert(Items.end(), lessons.begin(), lessons.end());
    Reindex();
}

void TZanList::Clear() {
    Items.resize(1);
    Idx.Clear();
}

void TZanList::Reindex() {
    Idx.Clear();
    Idx.Build(Items);
}

int TZanList::Find(const TZanRec& key) const {
    for (const int k : Idx.OfKey(key))
        if (SameZanKey(Items[static_cast<size_t>(k)], key))
            return k;
    return -1;
}
