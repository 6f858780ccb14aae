/*
 * Looks up, stores and removes teacher absences and lesson changes. A change is found under its
 * lesson key joined with the date the lesson was planned for, while absences form a plain list
 * that is scanned from the start. Set, and the Forget functions that clear a single field, remove
 * a change once nothing is left in it, so lookups need not deal with leftovers of their work.
 */
#include "model/Changes.h"

#include <algorithm>

TLessonKey KeyOfLesson(const TZanRec& z) {
    return {std::string(z.Gr.View()), std::string(z.Pred.View()), z.Num, z.Pg};
}

bool IsLesson(const TZanRec& z, const TLessonKey& key) {
    return z.Num == key.Num && z.Pg == key.Pg && z.Gr.View() == key.Gr && z.Pred.View() == key.Pred;
}

bool TAbsence::Covers(int date, int from, int count) const {
    if (date < From || date > To)
        return false;
    if (Hours == 0)
        return true;
    // Bit h-1 stands for hour h: with Hours 6 (hours 2 and 3), from 1 and count 2, hour 1 misses
    // and hour 2 hits. The 1..32 test keeps the shift within 0..31.
    for (int h = from; h < from + count; ++h)
        if (h >= 1 && h <= 32 && (Hours >> (h - 1) & 1U) != 0)
            return true;
    return false;
}

bool TLessonChange::Empty() const {
    return !Cancelled && Prep.empty() && Aud.empty() && Hour == 0 && NewDate == 0 && Note.empty();
}

const TLessonChange* TChanges::Find(const TLessonKey& key, int date) const {
    if (Lessons.empty())
        return nullptr;
    const auto it = Lessons.find({key, date});
    return it == Lessons.end() ? nullptr : &it->second;
}

void TChanges::Set(const TLessonKey& key, int date, const TLessonChange& change) {
    if (change.Empty())
        Lessons.erase({key, date});
    else
        Lessons[{key, date}] = change;
}

bool TChanges::Absent(std::string_view prep, int date, int from, int count) const {
    return std::any_of(Absences.begin(), Absences.end(), [&](const TAbsence& a) {
        return a.Prep == prep && a.Covers(date, from, count);
    });
}

namespace {

// Drops the changes that are left empty after a field was cleared.
void DropEmpty(TChanges& c) {
    std::erase_if(c.Lessons, [](const auto& e) { return e.second.Empty(); });
}

} // namespace

void ForgetTeacherChanges(TChanges& c, std::string_view kod) {
    std::erase_if(c.Absences, [&](const TAbsence& a) { return a.Prep == kod; });
    // Only values are altered while the map is walked; erasing waits for DropEmpty. A change that
    // held just this substitute goes, one that also names a room stays.
    for (auto& [key, change] : c.Lessons)
        if (change.Prep == kod)
            change.Prep.clear();
    DropEmpty(c);
}

void ForgetGroupChanges(TChanges& c, std::string_view name) {
    std::erase_if(c.Lessons, [&](const auto& e) { return e.first.first.Gr == name; });
}

void ForgetRoomChanges(TChanges& c, std::string_view kodAud) {
    for (auto& [key, change] : c.Lessons)
        if (change.Aud == kodAud)
            change.Aud.clear();
    DropEmpty(c);
}

void ForgetSubjectChanges(TChanges& c, std::string_view gr, std::string_view pred) {
    std::erase_if(c.Lessons, [&](const auto& e) {
        return e.first.first.Gr == gr && e.first.first.Pred == pred;
    });
}

size_t ChangeBytes(const TChanges& c) {
    constexpr size_t node = 4 * sizeof(void*);
    // Strings count by capacity, so a short text held inside the string object may be counted
    // twice; the sum is an estimate.
    size_t b = c.Absences.capacity() * sizeof(TAbsence);
    for (const TAbsence& a : c.Absences)
        b += a.Prep.capacity() + a.Note.capacity();
    for (const auto& [key, change] : c.Lessons)
        b += node + sizeof(TChangeKey) + sizeof(TLessonChange) + key.first.Gr.capacity() +
             key.first.Pred.capacity() + change.Prep.capacity() + change.Aud.capacity() +
             change.Note.capacity();
    return b;
}
