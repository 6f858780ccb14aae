#include "model/ZanIndex.h"

#include <algorithm>
#include <cstring>

namespace {

const TZanIndex::TPositions NoPositions;

constexpr int DaySlots = 8;
constexpr int WeekSlots = MaxNed + 1;
// The size of the dense per-day ranges.
constexpr size_t DaySlotCount = static_cast<size_t>(WeekSlots) * DaySlots;

// The bucket of a week and day inside the dense ranges, or -1.
int DaySlot(int ned, int day) {
    if (ned < 0 || ned >= WeekSlots || day < 0 || day >= DaySlots)
        return -1;
    return ned * DaySlots + day;
}
int WeekSlot(int ned) {
    return ned < 0 || ned >= WeekSlots ? -1 : ned;
}

void Insert(TZanIndex::TPositions& v, int k) {
    if (v.empty() || v.back() < k)
        v.push_back(k);
    else
        v.insert(std::lower_bound(v.begin(), v.end(), k), k);
}
void Erase(TZanIndex::TPositions& v, int k) {
    const auto it = std::lower_bound(v.begin(), v.end(), k);
    if (it != v.end() && *it == k)
        v.erase(it);
}
// After removing position k: every later position moves down by one.
void ShiftDown(TZanIndex::TPositions& v, int k) {
    if (v.empty() || v.back() <= k)
        return;
    for (auto it = std::upper_bound(v.begin(), v.end(), k); it != v.end(); ++it)
        --*it;
}

// A compound key of texts and numbers, built without allocating.
class TKey {
public:
    // Texts of the lesson fields are at most 14 characters.
    TKey& Text(std::string_view s) {
        s = s.substr(0, std::min<size_t>(s.size(), 20));
        Buf[Len++] = static_cast<char>(s.size());
        std::memcpy(Buf + Len, s.data(), s.size());
        Len += static_cast<int>(s.size());
        return *this;
    }
    TKey& Int(int v) {
        std::memcpy(Buf + Len, &v, sizeof v);
        Len += static_cast<int>(sizeof v);
        return *this;
    }
    std::string_view View() const { return std::string_view(Buf, static_cast<size_t>(Len)); }

private:
    char Buf[64];
    int Len = 0;
};

TKey SubjectKey(std::string_view gr, std::string_view pred) {
    TKey k;
    k.Text(gr).Text(pred);
    return k;
}
TKey StreamKey(std::string_view potok, int num) {
    TKey k;
    k.Text(potok).Int(num);
    return k;
}
TKey LessonKey(const TZanRec& z) {
    TKey k;
    k.Text(z.Gr).Text(z.Pred).Int(z.Num).Int(z.Pg);
    return k;
}

template <class M> auto& Slot(M& m, std::string_view key) {
    auto it = m.find(key);
    if (it == m.end())
        it = m.emplace(std::string(key), typename M::mapped_type{}).first;
    return it->second;
}
// The id of key in names, the next one (with a new element of store) when new.
template <class M, class Store> int InternIn(M& names, Store& store, std::string_view key) {
    const auto it = names.find(key);
    if (it != names.end())
        return it->second;
    const int id = static_cast<int>(store.size());
    names.emplace(std::string(key), id);
    store.emplace_back();
    return id;
}

int& IdField(TZanIndex::TLessonIds& ids, int e) {
    return e == 0 ? ids.Gr : e == 1 ? ids.Prep : ids.Aud;
}

template <class M> const typename M::mapped_type* Lookup(const M& m, std::string_view key) {
    const auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

// The lessons of a rebuild grouped by a name (an entity name or a compound
// key): Order lists the positions of group 0, then of group 1 and so on,
// ascending within each group (a counting sort by group), and group g spans
// Order[Start[g]] .. Order[Start[g + 1] - 1]. Grouping first lets the rebuild
// look each name up once in the index's maps instead of once per lesson, and
// fill one name's buckets at a time while they are in the cache.
//
// The names get dense ids from a small open-addressing table of their own:
// a few thousand names, probed by hash, with no node per lesson to chase.
class TNameGroups {
public:
    std::vector<std::string> Names; // [g]
    std::vector<int> Start;         // [g], and one past the last group
    std::vector<int> Order;
    std::vector<int> Of; // [k]: the group of lesson k, -1 where skipped

    // nameOf(k) for k in 1..n gives a std::string_view (or a TKey) of the
    // lesson's name; skip(name) leaves the lesson out of every group.
    template <class NameOf, class Skip> void Group(int n, NameOf nameOf, Skip skip) {
        std::vector<int>& ids = Of;
        ids.assign(static_cast<size_t>(n) + 1, -1);
        int last = -1; // consecutive lessons often share the name
        for (int k = 1; k <= n; ++k) {
            const auto key = nameOf(k);
            const std::string_view name = View(key);
            if (skip(name))
                continue;
            if (last < 0 || Names[static_cast<size_t>(last)] != name)
                last = Id(name);
            ids[static_cast<size_t>(k)] = last;
        }
        Start.assign(Names.size() + 1, 0);
        for (int k = 1; k <= n; ++k)
            if (ids[static_cast<size_t>(k)] >= 0)
                ++Start[static_cast<size_t>(ids[static_cast<size_t>(k)]) + 1];
        for (size_t g = 1; g < Start.size(); ++g)
            Start[g] += Start[g - 1];
        Order.resize(static_cast<size_t>(Start.back()));
        std::vector<int> next(Start.begin(), Start.end() - 1);
        for (int k = 1; k <= n; ++k)
            if (const int g = ids[static_cast<size_t>(k)]; g >= 0)
                Order[static_cast<size_t>(next[static_cast<size_t>(g)]++)] = k;
    }

private:
    static std::string_view View(std::string_view s) { return s; }
    static std::string_view View(const TKey& k) { return k.View(); }

    int Id(std::string_view name) {
        if (Names.size() * 2 >= Table.size())
            Grow();
        const size_t mask = Table.size() - 1;
        for (size_t i = Hash(name) & mask;; i = (i + 1) & mask) {
            int& slot = Table[i];
            if (slot < 0) {
                slot = static_cast<int>(Names.size());
                Names.emplace_back(name);
                return slot;
            }
            if (Names[static_cast<size_t>(slot)] == name)
                return slot;
        }
    }
    void Grow() {
        Table.assign(std::max<size_t>(64, Table.size() * 2), -1);
        const size_t mask = Table.size() - 1;
        for (size_t g = 0; g < Names.size(); ++g) {
            size_t i = Hash(Names[g]) & mask;
            while (Table[i] >= 0)
                i = (i + 1) & mask;
            Table[i] = static_cast<int>(g);
        }
    }
    static size_t Hash(std::string_view s) { return std::hash<std::string_view>{}(s); }

    std::vector<int> Table; // ids, -1 where free; a power of two, at most half full
};

bool NeverSkip(std::string_view) {
    return false;
}

} // namespace

std::string_view TZanIndex::EntityName(TEntity e, const TZanRec& z) {
    switch (e) {
    case EntGr:
        return z.Gr;
    case EntPrep:
        return z.Prep;
    default:
        return z.Aud;
    }
}

bool TZanIndex::SameTimeBucket(const TTimePos& a, const TTimePos& b) {
    return a.Ned == b.Ned && a.Day == b.Day;
}

void TZanIndex::Clear() {
    for (auto& m : Names)
        m.clear();
    for (auto& b : Buckets)
        b.clear();
    for (auto& c : NameCache)
        c.Reset();
    SubjectCache.Reset();
    StreamCache.Reset();
    DirtySlots.clear();
    for (auto& c : Clash)
        c.assign(1, 0);
    Ids.assign(1, TLessonIds{});
    SubjectIds.clear();
    SubjectList.clear();
    Streams.clear();
    KeyPool.clear();
    OtherKeys.clear();
}

// The bulk rebuild. Add of each lesson in turn touches a dozen buckets of
// different names per lesson, scattered over memory, and looks every name up
// in the maps. Here the lessons are first grouped by each name, then the
// buckets of one name are sized from its lessons and filled at once. The
// result equals that of Add in list order: every bucket gets its positions
// ascending, the ids are given in the order the names first occur, and the
// sums, counts and clash marks are the same.
void TZanIndex::Build(const std::vector<TZanRec>& items) {
    const int n = static_cast<int>(items.size()) - 1;
    Ids.assign(static_cast<size_t>(n) + 1, TLessonIds{});
    for (int e = 0; e < EntCount; ++e) {
        const TEntity ent = TEntity(e);
        TNameGroups groups;
        groups.Group(
            n, [&](int k) { return EntityName(ent, items[static_cast<size_t>(k)]); },
            [](std::string_view name) { return !Indexed(name); });
        std::vector<int> idOf(groups.Names.size());
        for (size_t g = 0; g < groups.Names.size(); ++g) {
            idOf[g] = Intern(ent, groups.Names[g]);
            FillBuckets(ent, Buckets[e][static_cast<size_t>(idOf[g])], items,
                        groups.Order.data() + groups.Start[g],
                        static_cast<size_t>(groups.Start[g + 1] - groups.Start[g]));
        }
        for (int k = 1; k <= n; ++k)
            if (const int g = groups.Of[static_cast<size_t>(k)]; g >= 0)
                IdField(Ids[static_cast<size_t>(k)], e) = idOf[static_cast<size_t>(g)];
        Clash[e].assign(static_cast<size_t>(n) + 1, 0);
    }
    TNameGroups subjects;
    subjects.Group(
        n,
        [&](int k) {
            const TZanRec& z = items[static_cast<size_t>(k)];
            return SubjectKey(z.Gr, z.Pred);
        },
        NeverSkip);
    std::vector<int> subjectOf(subjects.Names.size());
    for (size_t g = 0; g < subjects.Names.size(); ++g) {
        const size_t before = SubjectList.size();
        subjectOf[g] = InternIn(SubjectIds, SubjectList, subjects.Names[g]);
        if (SubjectList.size() > before) {
            const int k = subjects.Order[static_cast<size_t>(subjects.Start[g])];
            ListSubject(Ids[static_cast<size_t>(k)].Gr, items[static_cast<size_t>(k)].Pred,
                        subjectOf[g]);
        }
        FillSubject(SubjectList[static_cast<size_t>(subjectOf[g])], items,
                    subjects.Order.data() + subjects.Start[g],
                    static_cast<size_t>(subjects.Start[g + 1] - subjects.Start[g]));
    }
    for (int k = 1; k <= n; ++k)
        Ids[static_cast<size_t>(k)].Subject =
            subjectOf[static_cast<size_t>(subjects.Of[static_cast<size_t>(k)])];
    TNameGroups streams;
    streams.Group(
        n,
        [&](int k) {
            const TZanRec& z = items[static_cast<size_t>(k)];
            return StreamKey(z.Potok, z.Num);
        },
        NeverSkip);
    for (size_t g = 0; g < streams.Names.size(); ++g) {
        const int* ks = streams.Order.data() + streams.Start[g];
        Slot(Streams, streams.Names[g]).assign(ks, ks + (streams.Start[g + 1] - streams.Start[g]));
    }
}

int TZanIndex::Intern(TEntity e, std::string_view name) {
    if (!Indexed(name))
        return EmptyName;
    if (const int* id = NameCache[e].Find(Names[e], name))
        return *id;
    const int id = InternIn(Names[e], Buckets[e], name);
    Buckets[e][static_cast<size_t>(id)].Group = e == EntGr;
    return id;
}

int TZanIndex::InternSubject(int grId, std::string_view gr, std::string_view pred) {
    const TKey key = SubjectKey(gr, pred);
    if (const int* id = SubjectCache.Find(SubjectIds, key.View()))
        return *id;
    const size_t before = SubjectList.size();
    const int id = InternIn(SubjectIds, SubjectList, key.View());
    if (SubjectList.size() > before)
        ListSubject(grId, pred, id);
    return id;
}

// Subject texts are cut as the keys cut them.
void TZanIndex::ListSubject(int grId, std::string_view pred, int id) {
    if (grId >= 0)
        Buckets[EntGr][static_cast<size_t>(grId)].Subjects.emplace_back(
            std::string(pred.substr(0, std::min<size_t>(pred.size(), 20))), id);
}

const TZanIndex::TSubjectLessons* TZanIndex::Subject(int grId, std::string_view gr,
                                                     std::string_view pred) const {
    if (grId == EmptyName)
        return Subject(gr, pred);
    if (grId < 0)
        return nullptr;
    pred = pred.substr(0, std::min<size_t>(pred.size(), 20));
    const TTimeBuckets& b = Buckets[EntGr][static_cast<size_t>(grId)];
    const size_t n = b.Subjects.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t at = (b.LastSubject + i) % n;
        if (SameText(b.Subjects[at].first, pred)) {
            b.LastSubject = at;
            return &SubjectList[static_cast<size_t>(b.Subjects[at].second)];
        }
    }
    return nullptr;
}

namespace {

// Sizes the week and day ranges of b when first used.
template <class B> void SizeDays(B& b) {
    if (!b.Day.empty())
        return;
    b.Day.resize(DaySlotCount);
    if (b.Group)
        b.DayHours.resize(DaySlotCount, 0);
    b.Mask.resize(DaySlotCount, 0);
    b.MaskStale.resize(DaySlotCount, 0);
}
template <class B> void SizeWeeks(B& b) {
    if (!b.Week.empty() || !b.Group)
        return;
    b.Week.resize(WeekSlots);
    b.WeekHours.resize(WeekSlots, 0);
}

} // namespace

// Counts the lessons of each bucket first, so that every bucket is allocated
// once at its final size.
void TZanIndex::FillBuckets(TEntity e, TTimeBuckets& b, const std::vector<TZanRec>& items,
                            const int* ks, size_t n) {
    int days[WeekSlots * DaySlots] = {};
    int weeks[WeekSlots] = {};
    for (size_t i = 0; i < n; ++i) {
        const TTimePos& t = items[static_cast<size_t>(ks[i])].Time;
        const int d = DaySlot(t.Ned, t.Day);
        const int w = WeekSlot(t.Ned);
        if (d >= 0)
            ++days[d];
        if (w >= 0)
            ++weeks[w];
    }
    b.All.reserve(b.All.size() + n);
    for (int d = 0; d < WeekSlots * DaySlots; ++d)
        if (days[d] > 0) {
            SizeDays(b);
            b.Day[static_cast<size_t>(d)].reserve(static_cast<size_t>(days[d]));
        }
    for (int w = 0; w < WeekSlots && b.Group; ++w)
        if (weeks[w] > 0) {
            SizeWeeks(b);
            b.Week[static_cast<size_t>(w)].reserve(static_cast<size_t>(weeks[w]));
        }
    for (size_t i = 0; i < n; ++i) {
        const TZanRec& z = items[static_cast<size_t>(ks[i])];
        AddTo(b, ks[i], z, true);
        MarkDirty(e, b, z.Time);
    }
}

void TZanIndex::FillSubject(TSubjectLessons& s, const std::vector<TZanRec>& items, const int* ks,
                            size_t n) {
    s.All.assign(ks, ks + n);
    for (size_t i = 0; i < n; ++i) {
        const TZanRec& z = items[static_cast<size_t>(ks[i])];
        if (z.Pg == 1)
            ++s.Pg1;
        Insert(KeyBucket(s, z), ks[i]);
    }
    for (int pg = 0; pg <= MaxSubgroups; ++pg)
        RebuildStarts(s, pg);
}

// A lesson outside the week and day ranges is only in All: a query for such
// a week or day gets All.
void TZanIndex::AddTo(TTimeBuckets& b, int k, const TZanRec& z, bool all) {
    const TTimePos& t = z.Time;
    if (all)
        Insert(b.All, k);
    const int d = DaySlot(t.Ned, t.Day);
    const int w = WeekSlot(t.Ned);
    if (d >= 0) {
        SizeDays(b);
        Insert(b.Day[static_cast<size_t>(d)], k);
        b.MaskStale[static_cast<size_t>(d)] = 1;
    }
    if (w >= 0 && b.Group) {
        SizeWeeks(b);
        Insert(b.Week[static_cast<size_t>(w)], k);
    }
    CountHours(b, z, 1u);
}

void TZanIndex::RemoveFrom(TTimeBuckets& b, int k, const TZanRec& z, bool all) {
    const TTimePos& t = z.Time;
    if (all)
        Erase(b.All, k);
    const int d = DaySlot(t.Ned, t.Day);
    const int w = WeekSlot(t.Ned);
    if (d >= 0 && !b.Day.empty()) {
        Erase(b.Day[static_cast<size_t>(d)], k);
        b.MaskStale[static_cast<size_t>(d)] = 1;
    }
    if (w >= 0 && !b.Week.empty())
        Erase(b.Week[static_cast<size_t>(w)], k);
    CountHours(b, z, ~0u);
}

void TZanIndex::StaleMask(TTimeBuckets& b, const TTimePos& t) {
    const int d = DaySlot(t.Ned, t.Day);
    if (d >= 0 && !b.MaskStale.empty())
        b.MaskStale[static_cast<size_t>(d)] = 1;
}

// The sums wrap as the int sums of the readers would.
void TZanIndex::CountHours(TTimeBuckets& b, const TZanRec& z, unsigned sign) {
    const unsigned hours = static_cast<unsigned>(z.Hours) * sign;
    const int d = DaySlot(z.Time.Ned, z.Time.Day);
    const int w = WeekSlot(z.Time.Ned);
    if (d >= 0 && z.Pg == 1 && !b.DayHours.empty())
        b.DayHours[static_cast<size_t>(d)] += hours;
    if (w >= 0 && !b.WeekHours.empty())
        b.WeekHours[static_cast<size_t>(w)] += hours;
}

void TZanIndex::Add(int k, const TZanRec& z) {
    TLessonIds ids;
    for (int e = 0; e < EntCount; ++e) {
        const int id = Intern(TEntity(e), EntityName(TEntity(e), z));
        IdField(ids, e) = id;
        if (TTimeBuckets* b = BucketsAt(TEntity(e), id)) {
            AddTo(*b, k, z, true);
            MarkDirty(TEntity(e), *b, z.Time);
        }
        if (Clash[e].empty())
            Clash[e].push_back(0);
        Clash[e].push_back(0);
    }
    ids.Subject = InternSubject(ids.Gr, z.Gr, z.Pred);
    if (Ids.empty())
        Ids.emplace_back();
    Ids.push_back(ids);
    TSubjectLessons& subject = SubjectList[static_cast<size_t>(ids.Subject)];
    Insert(subject.All, k);
    if (z.Pg == 1)
        ++subject.Pg1;
    Insert(Slot(Streams, StreamKey(z.Potok, z.Num).View()), k);
    Insert(KeyBucket(subject, z), k);
    MovedStart(subject, k, z);
}

bool TZanIndex::InSeries(const TZanRec& z) {
    return z.Pg >= 0 && z.Pg <= MaxSubgroups && z.Num >= 1 && z.Num <= MaxSeriesNum;
}

// Key buckets are never dropped before Clear, and the pool does not move
// them, so the series may point at them. The series hands them out read-only;
// the pool owns them, hence the const_cast.
TZanIndex::TPositions& TZanIndex::KeyBucket(TSubjectLessons& s, const TZanRec& z) {
    if (!InSeries(z))
        return Slot(OtherKeys, LessonKey(z).View());
    std::vector<const TPositions*>& byNum = s.ByNum[z.Pg];
    const size_t num = static_cast<size_t>(z.Num);
    if (byNum.size() <= num)
        byNum.resize(num + 1, nullptr);
    if (!byNum[num])
        byNum[num] = &KeyPool.emplace_back();
    return const_cast<TPositions&>(*byNum[num]);
}

const TZanIndex::TPositions* TZanIndex::FindKeyBucket(const TZanRec& key) const {
    if (!InSeries(key))
        return Lookup(OtherKeys, LessonKey(key).View());
    const TSubjectLessons* s = Subject(key.Gr, key.Pred);
    if (!s)
        return nullptr;
    const std::vector<const TPositions*>& byNum = s->ByNum[key.Pg];
    const size_t num = static_cast<size_t>(key.Num);
    return num < byNum.size() ? byNum[num] : nullptr;
}

void TZanIndex::Change(int k, const TZanRec& was, const TZanRec& now) {
    const bool timeMoved = !SameTimeBucket(was.Time, now.Time);
    const bool hoursMoved = !(was.Time == now.Time) || was.Hours != now.Hours;
    const bool clashFields = FieldsOfClash(was, now);
    TLessonIds& ids = Ids[static_cast<size_t>(k)];
    for (int e = 0; e < EntCount; ++e) {
        const std::string_view a = EntityName(TEntity(e), was);
        const std::string_view b = EntityName(TEntity(e), now);
        int& id = IdField(ids, e);
        if (a == b) {
            TTimeBuckets* tb = BucketsAt(TEntity(e), id);
            if (!tb)
                continue;
            if (timeMoved) {
                RemoveFrom(*tb, k, was, false);
                AddTo(*tb, k, now, false);
            } else {
                if (was.Hours != now.Hours || was.Pg != now.Pg) {
                    CountHours(*tb, was, ~0u);
                    CountHours(*tb, now, 1u);
                }
                if (hoursMoved)
                    StaleMask(*tb, now.Time);
            }
            if (timeMoved || clashFields) {
                MarkDirty(TEntity(e), *tb, was.Time);
                MarkDirty(TEntity(e), *tb, now.Time);
            }
            continue;
        }
        if (TTimeBuckets* from = BucketsAt(TEntity(e), id)) {
            RemoveFrom(*from, k, was, true);
            MarkDirty(TEntity(e), *from, was.Time);
        }
        id = Intern(TEntity(e), b);
        if (TTimeBuckets* to = BucketsAt(TEntity(e), id)) {
            AddTo(*to, k, now, true);
            MarkDirty(TEntity(e), *to, now.Time);
        }
    }
    const bool subjectMoved = !(was.Gr == now.Gr) || !(was.Pred == now.Pred);
    const int fromId = ids.Subject;
    if (subjectMoved)
        ids.Subject = InternSubject(ids.Gr, now.Gr, now.Pred);
    TSubjectLessons& from = SubjectList[static_cast<size_t>(fromId)];
    TSubjectLessons& to = SubjectList[static_cast<size_t>(ids.Subject)];
    if (subjectMoved) {
        Erase(from.All, k);
        Insert(to.All, k);
    }
    if (subjectMoved || was.Pg != now.Pg) {
        if (was.Pg == 1)
            --from.Pg1;
        if (now.Pg == 1)
            ++to.Pg1;
    }
    if (!(was.Potok == now.Potok) || was.Num != now.Num) {
        Erase(Slot(Streams, StreamKey(was.Potok, was.Num).View()), k);
        Insert(Slot(Streams, StreamKey(now.Potok, now.Num).View()), k);
    }
    if (!SameZanKey(was, now)) {
        Erase(KeyBucket(from, was), k);
        Insert(KeyBucket(to, now), k);
        NoteStart(from, was);
        NoteStart(to, now);
    } else if (!(was.Time == now.Time)) {
        MovedStart(to, k, now);
    }
}

bool TZanIndex::OnlyLeavesTime(const TZanRec& was, const TZanRec& now) {
    return DaySlot(now.Time.Ned, now.Time.Day) < 0 && WeekSlot(now.Time.Ned) < 0 &&
           was.Gr == now.Gr && was.Prep == now.Prep && (was.Aud == now.Aud || now.Aud.Empty()) &&
           was.Pred == now.Pred && was.Num == now.Num && was.Pg == now.Pg &&
           was.Potok == now.Potok && was.Hours == now.Hours;
}

namespace {

void EraseMarked(TZanIndex::TPositions& v, const std::vector<char>& marked) {
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](int k) { return marked[static_cast<size_t>(k)] != 0; }),
            v.end());
}

// Below this share of the list, a search of each bucket per lesson is cheaper
// than a pass over every bucket.
constexpr size_t BulkShare = 8;

} // namespace

// What Change does for such a lesson, each part in the same way: the hour
// sums, clash marks and masks of the days it leaves, the start of its number;
// only the positions leave their buckets together at the end.
void TZanIndex::ChangeMany(const std::vector<int>& ks, const std::vector<TZanRec>& was,
                           const std::vector<TZanRec>& now) {
    if (ks.size() * BulkShare < Ids.size()) {
        for (size_t i = 0; i < ks.size(); ++i)
            Change(ks[i], was[i], now[i]);
        return;
    }
    std::vector<char> leaves(Ids.size(), 0);     // leaves its week and day buckets
    std::vector<char> leavesRoom(Ids.size(), 0); // and its room's
    for (size_t i = 0; i < ks.size(); ++i) {
        const int k = ks[i];
        const TZanRec& a = was[i];
        const TZanRec& b = now[i];
        if (!OnlyLeavesTime(a, b)) {
            Change(k, a, b);
            continue;
        }
        leaves[static_cast<size_t>(k)] = 1;
        TLessonIds& ids = Ids[static_cast<size_t>(k)];
        for (int e = 0; e < EntCount; ++e) {
            TTimeBuckets* tb = BucketsAt(TEntity(e), IdField(ids, e));
            if (!tb)
                continue;
            CountHours(*tb, a, ~0u);
            MarkDirty(TEntity(e), *tb, a.Time);
            StaleMask(*tb, a.Time);
            tb->Leaving = true;
        }
        if (!(a.Aud == b.Aud)) {
            leavesRoom[static_cast<size_t>(k)] = 1;
            ids.Aud = EmptyName;
        }
        if (!(a.Time == b.Time))
            MovedStart(SubjectList[static_cast<size_t>(ids.Subject)], k, b);
    }
    for (int e = 0; e < EntCount; ++e)
        Buckets[e].ForEach([&](TTimeBuckets& b) {
            if (!b.Leaving)
                return;
            b.Leaving = false;
            for (TPositions& v : b.Day)
                EraseMarked(v, leaves);
            for (TPositions& v : b.Week)
                EraseMarked(v, leaves);
            if (e == EntAud)
                EraseMarked(b.All, leavesRoom);
        });
}

template <class Fn> void TZanIndex::ForEachList(Fn fn) {
    for (auto& list : Buckets)
        list.ForEach([&](TTimeBuckets& b) {
            fn(b.All);
            for (auto& v : b.Day)
                fn(v);
            for (auto& v : b.Week)
                fn(v);
        });
    SubjectList.ForEach([&](TSubjectLessons& s) { fn(s.All); });
    for (auto* m : {&Streams, &OtherKeys})
        for (auto& [key, v] : *m)
            fn(v);
    for (auto& v : KeyPool)
        fn(v);
}

void TZanIndex::Remove(int k, const TZanRec& z) {
    TLessonIds ids = Ids[static_cast<size_t>(k)];
    for (int e = 0; e < EntCount; ++e) {
        if (TTimeBuckets* b = BucketsAt(TEntity(e), IdField(ids, e))) {
            RemoveFrom(*b, k, z, true);
            MarkDirty(TEntity(e), *b, z.Time);
        }
        Clash[e].erase(Clash[e].begin() + k);
    }
    Ids.erase(Ids.begin() + k);
    TSubjectLessons& subject = SubjectList[static_cast<size_t>(ids.Subject)];
    Erase(subject.All, k);
    if (z.Pg == 1)
        --subject.Pg1;
    Erase(Slot(Streams, StreamKey(z.Potok, z.Num).View()), k);
    Erase(KeyBucket(subject, z), k);
    NoteStart(subject, z);
    ForEachList([k](TPositions& v) { ShiftDown(v, k); });
}

int TZanIndex::FindId(TEntity e, std::string_view name) const {
    if (!Indexed(name))
        return EmptyName;
    const int* id = NameCache[e].Find(Names[e], name);
    return id ? *id : UnknownName;
}

int TZanIndex::GrId(std::string_view gr) const {
    return FindId(EntGr, gr);
}
int TZanIndex::PrepId(std::string_view prep) const {
    return FindId(EntPrep, prep);
}
int TZanIndex::AudId(std::string_view aud) const {
    return FindId(EntAud, aud);
}

const TZanIndex::TTimeBuckets* TZanIndex::Find(TEntity e, std::string_view name) const {
    return FindById(e, FindId(e, name));
}

const TZanIndex::TPositions& TZanIndex::DayOf(const TTimeBuckets* b, int ned, int day) const {
    if (!b)
        return NoPositions;
    const int d = DaySlot(ned, day);
    if (d < 0)
        return b->All;
    return b->Day.empty() ? NoPositions : b->Day[static_cast<size_t>(d)];
}

const TZanIndex::TPositions& TZanIndex::GrDay(std::string_view gr, int ned, int day) const {
    return DayOf(Find(EntGr, gr), ned, day);
}
const TZanIndex::TPositions& TZanIndex::PrepDay(std::string_view prep, int ned, int day) const {
    return DayOf(Find(EntPrep, prep), ned, day);
}
const TZanIndex::TPositions& TZanIndex::AudDay(std::string_view aud, int ned, int day) const {
    return DayOf(Find(EntAud, aud), ned, day);
}
const TZanIndex::TPositions& TZanIndex::GrDayById(int gr, int ned, int day) const {
    return DayOf(FindById(EntGr, gr), ned, day);
}
const TZanIndex::TPositions& TZanIndex::PrepDayById(int prep, int ned, int day) const {
    return DayOf(FindById(EntPrep, prep), ned, day);
}
const TZanIndex::TPositions& TZanIndex::AudDayById(int aud, int ned, int day) const {
    return DayOf(FindById(EntAud, aud), ned, day);
}

const TZanIndex::TPositions& TZanIndex::GrWeek(std::string_view gr, int ned) const {
    return GrWeekById(FindId(EntGr, gr), ned);
}
const TZanIndex::TPositions& TZanIndex::GrWeekById(int gr, int ned) const {
    const TTimeBuckets* b = FindById(EntGr, gr);
    if (!b)
        return NoPositions;
    const int w = WeekSlot(ned);
    if (w < 0)
        return b->All;
    return b->Week.empty() ? NoPositions : b->Week[static_cast<size_t>(w)];
}

bool TZanIndex::GrWeekHours(std::string_view gr, int ned, int& hours) const {
    return GrWeekHoursById(FindId(EntGr, gr), ned, hours);
}
bool TZanIndex::GrWeekHoursById(int gr, int ned, int& hours) const {
    const int w = WeekSlot(ned);
    if (w < 0)
        return false;
    const TTimeBuckets* b = FindById(EntGr, gr);
    hours = !b || b->WeekHours.empty() ? 0 : static_cast<int>(b->WeekHours[static_cast<size_t>(w)]);
    return true;
}

bool TZanIndex::GrDayHours(std::string_view gr, int ned, int day, int& hours) const {
    return GrDayHoursById(FindId(EntGr, gr), ned, day, hours);
}
bool TZanIndex::GrDayHoursById(int gr, int ned, int day, int& hours) const {
    const int d = DaySlot(ned, day);
    if (d < 0)
        return false;
    const TTimeBuckets* b = FindById(EntGr, gr);
    hours = !b || b->DayHours.empty() ? 0 : static_cast<int>(b->DayHours[static_cast<size_t>(d)]);
    return true;
}

bool TZanIndex::Covered(TEntity e, int id, const TTimePos& pos, bool& covered) const {
    const int d = DaySlot(pos.Ned, pos.Day);
    if (d < 0 || pos.Hour < 1 || pos.Hour > MaxMaskHour)
        return false;
    const TTimeBuckets* b = FindById(e, id);
    if (!b || b->Day.empty()) {
        covered = false;
        return true;
    }
    const size_t slot = static_cast<size_t>(d);
    if (b->MaskStale[slot]) {
        uint64_t mask = 0;
        for (const int k : b->Day[slot]) {
            const TZanRec& z = (*Items)[static_cast<size_t>(k)];
            if (!z.Time.Defined())
                continue;
            const long long to =
                std::min<long long>(static_cast<long long>(z.Time.Hour) + z.Hours - 1, MaxMaskHour);
            for (long long h = z.Time.Hour; h <= to; ++h)
                mask |= uint64_t{1} << h;
        }
        b->Mask[slot] = mask;
        b->MaskStale[slot] = 0;
    }
    covered = (b->Mask[slot] >> pos.Hour & 1) != 0;
    return true;
}

bool TZanIndex::GrCovered(int gr, const TTimePos& pos, bool& covered) const {
    return Covered(EntGr, gr, pos, covered);
}
bool TZanIndex::PrepCovered(int prep, const TTimePos& pos, bool& covered) const {
    return Covered(EntPrep, prep, pos, covered);
}
bool TZanIndex::AudCovered(int aud, const TTimePos& pos, bool& covered) const {
    return Covered(EntAud, aud, pos, covered);
}

const TZanIndex::TPositions& TZanIndex::OfGr(std::string_view gr) const {
    const TTimeBuckets* b = Find(EntGr, gr);
    return b ? b->All : NoPositions;
}
const TZanIndex::TPositions& TZanIndex::OfPrep(std::string_view prep) const {
    const TTimeBuckets* b = Find(EntPrep, prep);
    return b ? b->All : NoPositions;
}
const TZanIndex::TPositions& TZanIndex::OfAud(std::string_view aud) const {
    const TTimeBuckets* b = Find(EntAud, aud);
    return b ? b->All : NoPositions;
}

const TZanIndex::TPositions& TZanIndex::OfSubject(std::string_view gr,
                                                  std::string_view pred) const {
    const TSubjectLessons* s = Subject(gr, pred);
    return s ? s->All : NoPositions;
}
const TZanIndex::TSubjectLessons* TZanIndex::Subject(std::string_view gr,
                                                     std::string_view pred) const {
    const int* id = SubjectCache.Find(SubjectIds, SubjectKey(gr, pred).View());
    return id ? &SubjectList[static_cast<size_t>(*id)] : nullptr;
}
// Past this many pending numbers one rebuild of the subject's trees is cheaper.
constexpr size_t MaxPendingStarts = 64;

void TZanIndex::NoteStart(const TSubjectLessons& s, const TZanRec& z) {
    if (s.Stale || !InSeries(z))
        return;
    for (auto& m : s.Memo)
        m.Pg = -1;
    if (s.Pending.size() >= MaxPendingStarts) {
        s.Stale = true;
        s.Pending.clear();
        return;
    }
    s.Pending.emplace_back(z.Pg, z.Num);
}

// Lesson k, now z, keeps its key and is in its key's bucket: only when it
// is the bucket's first lesson does the start of its number change, to z's.
void TZanIndex::MovedStart(const TSubjectLessons& s, int k, const TZanRec& z) {
    if (s.Stale || !InSeries(z))
        return;
    const TPositions& bucket = *s.ByNum[z.Pg][static_cast<size_t>(z.Num)];
    if (bucket.front() != k)
        return;
    const size_t num = static_cast<size_t>(z.Num);
    for (auto& m : s.Memo)
        m.Pg = -1;
    s.Starts[z.Pg].Grow(num);
    s.Starts[z.Pg].Set(num, z.Time);
}

TTimePos TZanIndex::FirstStart(const TSubjectLessons& s, int pg, size_t num) const {
    const std::vector<const TPositions*>& byNum = s.ByNum[pg];
    const TPositions* bucket = num < byNum.size() ? byNum[num] : nullptr;
    if (!bucket || bucket->empty())
        return UndefinedTime;
    return (*Items)[static_cast<size_t>(bucket->front())].Time;
}

void TZanIndex::RebuildStarts(const TSubjectLessons& s, int pg) const {
    TStartTree& tree = s.Starts[pg];
    const size_t n = s.ByNum[pg].size();
    tree.Reset(n);
    for (size_t num = 1; num < n; ++num)
        tree.Set(num, FirstStart(s, pg, num));
}

void TZanIndex::RefreshStarts(const TSubjectLessons& s) const {
    if (s.Stale) {
        for (int pg = 0; pg <= MaxSubgroups; ++pg)
            RebuildStarts(s, pg);
        s.Stale = false;
        s.Pending.clear();
        return;
    }
    for (const auto& [pg, num] : s.Pending) {
        const size_t n = static_cast<size_t>(num);
        if (n > s.Starts[pg].Size())
            RebuildStarts(s, pg);
        else
            s.Starts[pg].Set(n, FirstStart(s, pg, n));
    }
    s.Pending.clear();
}

TStartSpan TZanIndex::StartSpan(const TSubjectLessons& s, int pg, long long lo,
                                long long hi) const {
    if (!s.Stale && s.Pending.empty())
        for (const auto& m : s.Memo)
            if (m.Pg == pg && m.Lo == lo && m.Hi == hi)
                return m.Span;
    RefreshStarts(s);
    s.Starts[pg].Settle();
    TSubjectLessons::TSpanMemo& m = s.Memo[s.MemoNext];
    s.MemoNext = (s.MemoNext + 1) % TSubjectLessons::MemoSize;
    m = {pg, lo, hi, s.Starts[pg].Span(lo, hi)};
    return m.Span;
}

const TZanIndex::TPositions& TZanIndex::OfPotok(std::string_view potok, int num) const {
    const TPositions* p = StreamCache.Find(Streams, StreamKey(potok, num).View());
    return p ? *p : NoPositions;
}
const TZanIndex::TPositions& TZanIndex::OfKey(const TZanRec& key) const {
    const TPositions* p = FindKeyBucket(key);
    return p ? *p : NoPositions;
}

// ---- clash flags -------------------------------------------------------------------

// Fields that change a lesson's part in its teacher and room cells without
// moving it to another bucket.
bool TZanIndex::FieldsOfClash(const TZanRec& a, const TZanRec& b) const {
    return a.Time.Hour != b.Time.Hour || a.Hours != b.Hours || !(a.Potok == b.Potok);
}

void TZanIndex::MarkDirty(TEntity e, TTimeBuckets& b, const TTimePos& t) {
    if (e == EntGr)
        return; // the statistics need no group clashes
    const int d = DaySlot(t.Ned, t.Day);
    if (d < 0)
        return;
    if (b.Dirty.empty())
        b.Dirty.resize(DaySlotCount, 0);
    char& flag = b.Dirty[static_cast<size_t>(d)];
    if (!flag) {
        flag = 1;
        DirtySlots.push_back(TDirtySlot{e, &b, d});
    }
}

bool TZanIndex::HasClashFlags(const TTimePos& t) {
    return DaySlot(t.Ned, t.Day) >= 0;
}

namespace {

// Whether the cell at pos of the lessons of one bucket has two or more
// entries, counted as the cell queries count them: in list order, a
// stream's lessons once.
bool CellHasTwo(const std::vector<TZanRec>& items, const TZanIndex::TPositions& bucket,
                const TTimePos& pos) {
    const TZanRec* first = nullptr;
    for (const int j : bucket) {
        const TZanRec& o = items[static_cast<size_t>(j)];
        if (!ZanCovers(o, pos))
            continue;
        if (!first) {
            first = &o;
            continue;
        }
        // A second entry, unless it is a lesson of the first entry's stream.
        if (o.Potok.Empty() || !(o.Potok == first->Potok))
            return true;
    }
    return false;
}

} // namespace

// For every lesson of a dirty bucket: whether its cell has two or more entries
// at its start or in any later hour it covers. What covers an hour changes
// only where a lesson starts, so the cells at the bucket's start hours are
// counted, each once.
void TZanIndex::RefreshClashes() const {
    const std::vector<TZanRec>& items = *Items;
    std::vector<std::pair<int, bool>> starts; // an hour where a lesson starts, its cell's clash
    for (const TDirtySlot& ds : DirtySlots) {
        ds.Buckets->Dirty[static_cast<size_t>(ds.Slot)] = 0;
        if (ds.Buckets->Day.empty())
            continue;
        const TPositions& bucket = ds.Buckets->Day[static_cast<size_t>(ds.Slot)];
        starts.clear();
        for (const int k : bucket) {
            const TTimePos& t = items[static_cast<size_t>(k)].Time;
            if (std::none_of(starts.begin(), starts.end(),
                             [&](const auto& s) { return s.first == t.Hour; }))
                starts.emplace_back(t.Hour, CellHasTwo(items, bucket, t));
        }
        std::vector<char>& flags = Clash[ds.Kind];
        for (const int k : bucket) {
            const TZanRec& z = items[static_cast<size_t>(k)];
            flags[static_cast<size_t>(k)] =
                std::any_of(starts.begin(), starts.end(), [&](const auto& s) {
                    return s.second && (s.first == z.Time.Hour ||
                                        ZanCovers(z, TTimePos{z.Time.Ned, z.Time.Day, s.first}));
                });
        }
    }
    DirtySlots.clear();
}

bool TZanIndex::PrepClash(int k) const {
    if (!DirtySlots.empty())
        RefreshClashes();
    return Clash[EntPrep][static_cast<size_t>(k)] != 0;
}

bool TZanIndex::AudClash(int k) const {
    if (!DirtySlots.empty())
        RefreshClashes();
    return Clash[EntAud][static_cast<size_t>(k)] != 0;
}
