/*
 * Both checks turn the lesson's unit into a TLeftOut and hand it to the grid queries.
 */
#include "engine/OwnCheckReadOnly.h"

#include "engine/LeftOut.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"

int OwnPlaceCheckReadOnly(const TRaspisaniy& ras, int k) {
    const TZanRec& z = ras.Zan[k];
    if (!z.Time.Defined())
        return PcUndefined;
    // Even a stream lesson gets the single check here, so the other groups' copies are not tested.
    return CheckPlaceLeavingOut(ras, z, z.Time, TLeftOut(LessonUnit(ras, k)));
}

int MovedPlaceCheckReadOnly(const TRaspisaniy& ras, int k, const TTimePos& pos) {
    if (k < 1 || k > ras.ZanCount() || !pos.Defined())
        return PcUndefined;
    const TZanRec& z = ras.Zan[k];
    const TLeftOut unit(LessonUnit(ras, k));
    return z.Potok.Empty() ? CheckPlaceLeavingOut(ras, z, pos, unit)
                           : CheckPlacePotokLeavingOut(ras, z, pos, unit);
}
