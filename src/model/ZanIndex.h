#pragma once
// Secondary indexes of the lesson store: for every group, teacher and room the
// positions of its lessons, all of them and bucketed by week and day; the
// lessons of each subject of a group, of each stream and lesson number, and of
// each lesson key. Positions are kept ascending (list order), so a query that
// walks a bucket meets the lessons in the same order as a scan of the list.
//
// A bucket holds at least every lesson with its key: weeks 0..MaxNed and days
// 0..7 have their own buckets, and a query for a week or day outside those
// ranges (an unplaced lesson's, for one) gets every lesson of the name. Readers
// test every candidate fully, so the answers equal those of a plain scan.
//
// The store gives every group, teacher, room and subject of a group a dense
// id when a lesson first brings its name, and keeps the ids of every lesson,
// so that the upkeep of a change that keeps a name never looks it up, and a
// check that looks a name up once compares ids afterwards. Ids are never
// reused before Clear.
//
// An empty group, teacher or room name has no buckets: every lesson without a
// teacher or room would share one, and each change of such a lesson would move
// the whole of it. A query for an empty name scans the whole list instead
// (Indexed).

#include "model/Records.h"
#include "model/StartTree.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// True when lesson z covers hour pos: same week and day, and the hour lies in
// z's hours. An unplaced lesson covers nothing.
inline bool ZanCovers(const TZanRec& z, const TTimePos& pos) {
    if (!z.Time.Defined() || z.Time.Ned != pos.Ned || z.Time.Day != pos.Day)
        return false;
    return z.Time.Hour <= pos.Hour &&
           static_cast<long long>(pos.Hour) < static_cast<long long>(z.Time.Hour) + z.Hours;
}

class TZanIndex {
public:
    using TPositions = std::vector<int>;

    // The id of an empty name (which has no buckets), and of a name that no
    // lesson has brought: neither is the id of any bucket.
    static constexpr int EmptyName = -1;
    static constexpr int UnknownName = -2;
    // The ids of stored lesson k: its group, teacher and room (EmptyName for an
    // empty one) and its subject.
    struct TLessonIds {
        int Gr = EmptyName;
        int Prep = EmptyName;
        int Aud = EmptyName;
        int Subject = 0;
    };

    // items: the store's list (element 0 unused), read when clash flags and
    // hour masks are brought up to date.
    explicit TZanIndex(const std::vector<TZanRec>* items) : Items(items) {}

    void Clear();
    // Indexes the lessons 1..items.size()-1 of an empty index (after Clear):
    // the same index as Add of each in turn, built in bulk (see Build).
    void Build(const std::vector<TZanRec>& items);
    // Lesson z at position k: k is larger than every indexed position (append).
    void Add(int k, const TZanRec& z);
    // Lesson k changes from was to now.
    void Change(int k, const TZanRec& was, const TZanRec& now);
    // Lessons ks[i] (ascending, each once) change from was[i] to now[i]: the
    // same index as Change of each in turn. A large batch of lessons that
    // leave every week and day (releasing a whole schedule) leaves its buckets
    // in one pass over them instead of one search of each bucket per lesson.
    void ChangeMany(const std::vector<int>& ks, const std::vector<TZanRec>& was,
                    const std::vector<TZanRec>& now);
    // Lesson k (which was z) is removed; every later position moves down by one.
    void Remove(int k, const TZanRec& z);

    // Whether lessons with this group, teacher or room name are in the time
    // buckets below; the buckets of an empty name are always empty.
    static bool Indexed(std::string_view name) { return !name.empty(); }

    // The ids of names: EmptyName, UnknownName or the id of the name's buckets.
    int GrId(std::string_view gr) const;
    int PrepId(std::string_view prep) const;
    int AudId(std::string_view aud) const;
    const TLessonIds& IdsOf(int k) const { return Ids[static_cast<size_t>(k)]; }

    const TPositions& GrDay(std::string_view gr, int ned, int day) const;
    const TPositions& PrepDay(std::string_view prep, int ned, int day) const;
    const TPositions& AudDay(std::string_view aud, int ned, int day) const;
    const TPositions& GrWeek(std::string_view gr, int ned) const;
    // The same by id (not EmptyName).
    const TPositions& GrDayById(int gr, int ned, int day) const;
    const TPositions& PrepDayById(int prep, int ned, int day) const;
    const TPositions& AudDayById(int aud, int ned, int day) const;
    const TPositions& GrWeekById(int gr, int ned) const;
    // The hours of a group's lessons in week ned, and of its subgroup-1
    // lessons on day (ned, day). False when the week or day has no bucket of
    // its own: the caller then walks the candidates. The name is not empty.
    bool GrWeekHours(std::string_view gr, int ned, int& hours) const;
    bool GrDayHours(std::string_view gr, int ned, int day, int& hours) const;
    bool GrWeekHoursById(int gr, int ned, int& hours) const;
    bool GrDayHoursById(int gr, int ned, int day, int& hours) const;
    // Whether some lesson of the group (teacher, room) id covers hour pos:
    // false when the answer is not kept (an hour outside 1..MaxMaskHour, a
    // week or day without a bucket of its own), and the caller walks the
    // candidates. The masks of a day are counted again when first asked for
    // after a change of it.
    static constexpr int MaxMaskHour = 63;
    bool GrCovered(int gr, const TTimePos& pos, bool& covered) const;
    bool PrepCovered(int prep, const TTimePos& pos, bool& covered) const;
    bool AudCovered(int aud, const TTimePos& pos, bool& covered) const;

    const TPositions& OfGr(std::string_view gr) const;
    const TPositions& OfPrep(std::string_view prep) const;
    const TPositions& OfAud(std::string_view aud) const;
    const TPositions& OfSubject(std::string_view gr, std::string_view pred) const;

    // The lessons of one subject of a group as the order check reads them.
    static constexpr int MaxSeriesNum = 1000;
    struct TSubjectLessons {
        TPositions All; // every lesson with the group and subject
        int Pg1 = 0;    // how many of them have subgroup 1
        // [pg][num]: the bucket of the lesson key (group, subject, num, pg), so
        // its first position is the first such lesson in list order; for
        // subgroups 0..MaxSubgroups and numbers 1..MaxSeriesNum. Null (or past
        // the end) where no lesson with that key was ever indexed.
        std::vector<const TPositions*> ByNum[MaxSubgroups + 1];
        // [pg]: the start of the first lesson of each number (StartSpan). A
        // lesson that moves and keeps its key sets its number's start at
        // once; after other changes the numbers are listed in Pending and
        // read again when asked, or, past a few, Stale asks for a rebuild.
        mutable TStartTree Starts[MaxSubgroups + 1];
        mutable std::vector<std::pair<int, int>> Pending;
        mutable bool Stale = false;
        // The last spans asked for: a walk asks the same ones at every cell.
        struct TSpanMemo {
            int Pg = -1;
            long long Lo = 0, Hi = 0;
            TStartSpan Span;
        };
        static constexpr int MemoSize = 3;
        mutable TSpanMemo Memo[MemoSize];
        mutable int MemoNext = 0;
    };
    // The subject's lessons; null when no lesson of it was ever indexed.
    const TSubjectLessons* Subject(std::string_view gr, std::string_view pred) const;
    // The same for the group of id grId (GrId(gr)), found among the group's
    // own subjects.
    const TSubjectLessons* Subject(int grId, std::string_view gr, std::string_view pred) const;
    // The subject of stored lesson k.
    const TSubjectLessons& SubjectOf(int k) const {
        return SubjectList[static_cast<size_t>(IdsOf(k).Subject)];
    }
    // The earliest and latest defined start among the first lessons numbered
    // lo..hi (of 1..MaxSeriesNum) of subgroup pg (0..MaxSubgroups) of
    // subject s, in logarithmic time.
    TStartSpan StartSpan(const TSubjectLessons& s, int pg, long long lo, long long hi) const;
    const TPositions& OfPotok(std::string_view potok, int num) const;
    const TPositions& OfKey(const TZanRec& key) const;

    // Clash flags for the statistics: whether the teacher (room) of lesson k
    // has at least two entries in its cell in any hour the lesson covers,
    // counted as the teacher and room cells count them (a stream once). Valid only for a
    // lesson with a non-empty teacher (room) whose start has its own day bucket
    // (HasClashFlags); they are recomputed lazily for the buckets that changed.
    static bool HasClashFlags(const TTimePos& t);
    bool PrepClash(int k) const;
    bool AudClash(int k) const;

private:
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    template <class V> using TMap = std::unordered_map<std::string, V, THash, std::equal_to<>>;

    // The lessons of one group, teacher or room. Only a group's lessons are
    // asked for by week and counted in hours, so only a group keeps Week and
    // the sums.
    struct TTimeBuckets {
        bool Group = false;
        bool Leaving = false; // ChangeMany: some lesson leaves Day or Week
        TPositions All;
        std::vector<TPositions> Day;  // [ned * 8 + day], sized when first used
        std::vector<TPositions> Week; // [ned]
        // Hours of the lessons in Week[ned], and of the subgroup-1 lessons in
        // Day[slot]; sized with them (a group's).
        std::vector<unsigned> WeekHours;
        std::vector<unsigned> DayHours;
        std::vector<char> Dirty; // [ned * 8 + day]: clash flags to recompute
        // [ned * 8 + day]: bit h set when a lesson of Day[slot] covers hour
        // h (1..MaxMaskHour), valid where MaskStale is 0; sized with Day.
        mutable std::vector<uint64_t> Mask;
        mutable std::vector<char> MaskStale;
        // A group's subjects with their ids, in the order they came, and the
        // one found last (a walk asks for the same one at every cell).
        std::vector<std::pair<std::string, int>> Subjects;
        mutable size_t LastSubject = 0;
    };
    enum TEntity { EntGr, EntPrep, EntAud, EntCount };

    // Elements by id that never move while others are added, each reached
    // in two loads (a deque's element costs an index computation per read).
    template <class T> class TStableList {
    public:
        T& operator[](size_t i) { return *Items[i]; }
        const T& operator[](size_t i) const { return *Items[i]; }
        size_t size() const { return Items.size(); }
        void clear() { Items.clear(); }
        T& emplace_back() { return *Items.emplace_back(std::make_unique<T>()); }
        template <class Fn> void ForEach(Fn fn) {
            for (auto& p : Items)
                fn(*p);
        }

    private:
        std::vector<std::unique_ptr<T>> Items;
    };

    static std::string_view EntityName(TEntity e, const TZanRec& z);
    static bool SameTimeBucket(const TTimePos& a, const TTimePos& b);
    // Whether a change from was to now only takes the lesson out of every
    // week and day, and maybe out of its room.
    static bool OnlyLeavesTime(const TZanRec& was, const TZanRec& now);
    // The id of a name, given one when it is new; EmptyName for an empty one.
    int Intern(TEntity e, std::string_view name);
    int InternSubject(int grId, std::string_view gr, std::string_view pred);
    // A new subject id of the group grId (not EmptyName) with subject pred.
    void ListSubject(int grId, std::string_view pred, int id);
    // The buckets of an id, or null for EmptyName.
    TTimeBuckets* BucketsAt(TEntity e, int id) {
        return id < 0 ? nullptr : &Buckets[e][static_cast<size_t>(id)];
    }
    void AddTo(TTimeBuckets& b, int k, const TZanRec& z, bool all);
    // Build: the buckets of one name from all its lessons ks, ascending.
    void FillBuckets(TEntity e, TTimeBuckets& b, const std::vector<TZanRec>& items, const int* ks,
                     size_t n);
    void FillSubject(TSubjectLessons& s, const std::vector<TZanRec>& items, const int* ks,
                     size_t n);
    void RemoveFrom(TTimeBuckets& b, int k, const TZanRec& z, bool all);
    // Adds (sign 1) or takes away (sign ~0u) the hours of z in b's sums.
    static void CountHours(TTimeBuckets& b, const TZanRec& z, unsigned sign);
    // The hour mask of the day of t must be counted again.
    static void StaleMask(TTimeBuckets& b, const TTimePos& t);
    bool Covered(TEntity e, int id, const TTimePos& pos, bool& covered) const;
    // The last few names looked up in a map, with their values: the queries
    // of one placement check ask for the same group, teacher and rooms again
    // and again, and comparing a short name is cheaper than hashing it. Map
    // entries are never erased before Clear (which resets the caches) and map
    // nodes do not move, so the cached keys and values stay valid.
    // Equal texts, compared word by word in line: the names are a few to
    // twenty bytes, and a call of the library's comparison costs more than
    // the comparison.
    static bool SameText(std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        size_t i = 0;
        for (; i + 8 <= a.size(); i += 8) {
            uint64_t x = 0, y = 0;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y)
                return false;
        }
        for (; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    template <class V> class TLookupCache {
    public:
        const V* Find(const TMap<V>& m, std::string_view key) const {
            for (int i = 0; i < Size; ++i)
                if (Values[i] && SameText(Names[i], key))
                    return Values[i];
            const auto it = m.find(key);
            if (it == m.end())
                return nullptr;
            Names[Next] = it->first;
            Values[Next] = &it->second;
            Next = (Next + 1) % Size;
            return &it->second;
        }
        void Reset() {
            for (auto& v : Values)
                v = nullptr;
            Next = 0;
        }

    private:
        static constexpr int Size = 4;
        mutable std::string_view Names[Size];
        mutable const V* Values[Size] = {};
        mutable int Next = 0;
    };

    int FindId(TEntity e, std::string_view name) const;
    const TTimeBuckets* Find(TEntity e, std::string_view name) const;
    const TTimeBuckets* FindById(TEntity e, int id) const {
        return id < 0 ? nullptr : &Buckets[e][static_cast<size_t>(id)];
    }
    const TPositions& DayOf(const TTimeBuckets* b, int ned, int day) const;
    template <class Fn> void ForEachList(Fn fn);
    // The clash flags of the lessons in bucket slot of b must be recomputed.
    void MarkDirty(TEntity e, TTimeBuckets& b, const TTimePos& t);
    void RefreshClashes() const;
    bool FieldsOfClash(const TZanRec& a, const TZanRec& b) const;

    // Names to ids, and the buckets of each id (a deque, so that the buckets
    // never move while others are added).
    TMap<int> Names[EntCount];
    TStableList<TTimeBuckets> Buckets[EntCount];
    std::vector<TLessonIds> Ids; // [k]; Ids[0] unused
    // Whether z's key has its place in the series of its subject (ByNum).
    static bool InSeries(const TZanRec& z);
    // The bucket of z's key, created when missing; s is z's subject.
    TPositions& KeyBucket(TSubjectLessons& s, const TZanRec& z);
    const TPositions* FindKeyBucket(const TZanRec& key) const;
    // The first lesson of z's key (in subject s) may have changed its start.
    static void NoteStart(const TSubjectLessons& s, const TZanRec& z);
    // Lesson k, with its key, now starts where z does.
    static void MovedStart(const TSubjectLessons& s, int k, const TZanRec& z);
    void RefreshStarts(const TSubjectLessons& s) const;
    void RebuildStarts(const TSubjectLessons& s, int pg) const;
    TTimePos FirstStart(const TSubjectLessons& s, int pg, size_t num) const;

    TMap<int> SubjectIds;                     // by group and subject
    TStableList<TSubjectLessons> SubjectList; // [id]
    TMap<TPositions> Streams;                 // by stream and lesson number
    // The buckets of lesson keys. Nearly every key lies in the series of its
    // subject, whose ByNum points at its bucket in KeyPool: one element of a
    // deque, which never moves an element it holds, and no map entry of its
    // own per key. The few keys outside the series (a number above
    // MaxSeriesNum or below 1, a subgroup out of range) are in OtherKeys, by
    // group, subject, number and subgroup.
    std::deque<TPositions> KeyPool;
    TMap<TPositions> OtherKeys;
    TLookupCache<int> NameCache[EntCount];
    TLookupCache<int> SubjectCache;
    TLookupCache<TPositions> StreamCache;

    const std::vector<TZanRec>* Items;
    struct TDirtySlot {
        TEntity Kind;
        TTimeBuckets* Buckets;
        int Slot;
    };
    mutable std::vector<TDirtySlot> DirtySlots;
    mutable std::vector<char> Clash[EntCount]; // [k]: clash flag of lesson k
};
