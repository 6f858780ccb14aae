// The lesson type a lesson counts under in the load tables, in the fast and
// the plain lookup alike.

#include "LoadFixture.h"
#include "load/NagrLookup.h"

#include <gtest/gtest.h>

namespace {

TEST(NagrLookup, MarkedLessonsAndUnknownTypesDoNotCount) {
    TLoadFixture f;
    const int zan = f.Type("Зан");
    ASSERT_GE(zan, 1);
    for (const bool plain : {false, true}) {
        const TNagrLookup look(*f.Ras, plain);
        TZanRec z = LessonRecord({.Gr = "321", .Pred = "Мат"});
        EXPECT_EQ(look.CountedType(z, true), zan) << plain;
        // A stream copy: the view says it does not count.
        EXPECT_EQ(look.CountedType(z, false), 0) << plain;
        // A work mark the optimizer left behind does not matter.
        z.Mark = 1;
        EXPECT_EQ(look.CountedType(z, true), zan) << plain;
        z.TZ = Cp("Ъъ");
        EXPECT_EQ(look.CountedType(z, true), 0) << plain;
    }
}

} // namespace
