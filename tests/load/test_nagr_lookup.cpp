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
        EXPECT_EQ(look.CountedType(z), zan) << plain;
        z.Mark = 1;
        EXPECT_EQ(look.CountedType(z), 0) << plain;
        z.Mark = 0;
        z.TZ = Cp("Ъъ");
        EXPECT_EQ(look.CountedType(z), 0) << plain;
    }
}

} // namespace
