#include "model/LessonCascade.h"

#include "model/PosAudInternal.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace {

// The key of a lesson number's room list as one string (length-prefixed
// parts, so that different keys never give the same string).
std::string RoomListKey(std::string_view owner, std::string_view pred, int num) {
    std::string k;
    k.reserve(owner.size() + pred.size() + 6);
    k += static_cast<char>(owner.size());
    k += owner;
    k += static_cast<char>(pred.size());
    k += pred;
    k.append(reinterpret_cast<const char*>(&num), sizeof num);
    return k;
}

} // namespace

int DelZanWhere(TRaspisaniy& r, const std::function<bool(const TZanRec&)>& drop) {
    // DelZan looks at the stored lesson with the deleted key; every lesson with
    // that key is dropped here as well (the key includes group and subject),
    // so the room lists to delete are those of every dropped group lesson.
    std::unordered_set<std::string> lists;
    for (int k = 1; k <= r.ZanCount(); ++k) {
        const TZanRec& z = r.Zan[k];
        if (z.Pg <= 1 && z.Potok.Empty() && drop(z))
            lists.insert(RoomListKey(CutKey<10>(z.Gr.View()), z.Pred.View(), z.Num));
    }
    if (!lists.empty()) {
        CompactPosAud(r, [&](const TPosAudRec& e) {
            return lists.count(RoomListKey(e.Owner.View(), e.Pred.View(), e.Num)) > 0;
        });
    }
    return r.Zan.RemoveIf(drop);
}

int DelDopZanWhere(TRaspisaniy& r, const std::function<bool(const TZanRec&)>& drop) {
    return r.DopZan.RemoveIf(drop);
}
