// Reference lists: rooms, groups, teachers, categories, lesson types, streams
// and possible rooms, with their checks, confirmations and cascades.

#include "RefFixture.h"

#include "model/TextUtil.h"

#include <algorithm>

using namespace reftest;
using Strings = std::vector<std::string>;

namespace {

TAudRec Room(const char* kod, int seats = 30) {
    TAudRec a;
    a.KodAud = Cp(kod);
    a.Name = Cp("Лекционная");
    a.Alias = Cp(kod);
    a.V = seats;
    return a;
}

TPotokRec Stream(const char* name, const char* prep = "") {
    TPotokRec p;
    p.Name = Cp(name);
    p.Alias = Cp(name);
    p.Prep = Cp(prep);
    return p;
}

TPrepRec Teacher(const char* kod, const char* fam = "Петров") {
    TPrepRec p;
    p.Kod = Cp(kod);
    p.Fam = Cp(fam);
    p.Imya = Cp("Иван");
    p.Otch = Cp("Ильич");
    return p;
}

// ---- rooms -----------------------------------------------------------------------

using Rooms = Doc;

TEST_F(Rooms, AddKeepsTheListSortedAndRefusesDuplicatesAndOverflow) {
    for (const char* k : {"305", "101", "Спортзал", "204"})
        R->AddAud(Room(k));
    Strings got;
    for (int i = 1; i <= R->AudCount; ++i)
        got.push_back(U8(R->Aud[i].KodAud));
    EXPECT_EQ(got, (Strings{"101", "204", "305", "Спортзал"}));
    EXPECT_EQ(Message([&] { R->AddAud(Room("204", 99)); }), "Аудитория 204 уже есть в списке");
    EXPECT_EQ(R->GetAud(Cp("204")).V, 30);

    while (R->AudCount < MaxAud)
        R->AddAud(Room(("x" + std::to_string(R->AudCount)).c_str()));
    EXPECT_EQ(Message([&] { R->AddAud(Room("999")); }),
              "Количество аудиторий НЕ может превышать 1000");
    EXPECT_EQ(R->AudCount, MaxAud);
}

TEST_F(Rooms, EditOverwritesTheRoomWithItsCode) {
    R->AddAud(Room("101"));
    R->EditAud(Room("101", 12));
    R->EditAud(Room("777", 5)); // not there: nothing added
    EXPECT_EQ(R->AudCount, 1);
    EXPECT_EQ(R->Aud[1].V, 12);
}

TEST_F(Rooms, DelRemovesItsPossibleRoomsButLessonsKeepTheName) {
    for (const char* k : {"101", "102", "103"})
        R->AddAud(Room(k));
    R->AddGr(Group("ИС-11"));
    R->AddPosAud(Entry("ИС-11", "Мат", 1, "101"));
    R->AddPosAud(Entry("ИС-11", "Мат", 1, "102"));
    R->AddPosAud(Entry("ИС-11", "Мат", 2, "102"));
    R->AddPosAud(Entry("ИС-11", "Мат", 2, "103"));
    TZanRec z = Lesson("ИС-11", "Мат", 1);
    z.Aud = Cp("102");
    Put(z);
    R->DelAud(Cp("102"));
    R->DelAud(Cp("нет такой"));
    EXPECT_EQ(R->AudCount, 2);
    EXPECT_EQ(U8(R->Aud[2].KodAud), "103");
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Мат/1/101", "ИС-11/Мат/2/103"}));
    EXPECT_EQ(U8(R->Zan[1].Aud), "102");
}

// ---- groups ----------------------------------------------------------------------

using Groups = Doc;

TEST_F(Groups, AddChecksInOrderAndSorts) {
    EXPECT_EQ(Message([&] { R->AddGr(TGrRec{}); }), "Не бывает группы БЕЗ ИМЕНИ!");
    for (const char* g : {"Э-31", "Б-12", "А-11", "б-12"})
        R->AddGr(Group(g));
    EXPECT_EQ(Names(*R), (Strings{"А-11", "б-12", "Б-12", "Э-31"}));
    EXPECT_EQ(Message([&] { R->AddGr(Group("Б-12")); }), "Группа Б-12 уже есть в списке");
    EXPECT_GE(Host.Rebuilds, 4);
}

TEST_F(Groups, FiveHundredGroupsAtMost) {
    for (int i = 1; i <= MaxGr; ++i)
        R->AddGr(Group(("Г-" + std::to_string(i)).c_str()));
    EXPECT_EQ(R->GrCount, 500);
    // The capacity is checked before the name, for AddGr.
    EXPECT_EQ(Message([&] { R->AddGr(Group("Г-1")); }), "Количество групп НЕ может превышать 500");
    EXPECT_EQ(Message([&] { R->AddGr(Group("Новая")); }),
              "Количество групп НЕ может превышать 500");
    // A quiet add of an existing group adds nothing, so it cannot overflow.
    EXPECT_EQ(Message([&] { R->AddGrQuiet(Group("Г-7")); }), "<no error>");
    EXPECT_EQ(Message([&] { R->AddGrQuiet(Group("Новая")); }),
              "Количество групп НЕ может превышать 500");
    EXPECT_EQ(R->GrCount, 500);
}

TEST_F(Groups, AddGrQuietLeavesAnExistingGroupAsItIs) {
    R->AddGr(Group("ИС-11"));
    TGrRec other = Group("ИС-11");
    other.SuzName = Cp("Другое");
    R->AddGrQuiet(other);
    EXPECT_EQ(R->GrCount, 1);
    EXPECT_EQ(U8(R->Gr[1].SuzName), "Программирование");
    EXPECT_EQ(Message([&] { R->AddGrQuiet(TGrRec{}); }), "Не бывает группы БЕЗ ИМЕНИ!");
}

class GroupsWithLessons : public Doc {
protected:
    void SetUp() override {
        Doc::SetUp();
        for (const char* g : {"ИС-11", "ИС-12"})
            R->AddGr(Group(g));
        TPredRec p;
        p.Gr = Cp("ИС-11");
        p.Kod = Cp("Мат");
        R->AddPred(p);
        Put(Lesson("ИС-12", "Мат", 1));
        Put(Lesson("ИС-11", "Мат", 1));
        Put(Lesson("ИС-11", "Мат", 2, 1));
        Put(Lesson("ИС-11", "Мат", 2, 2));
        Put(Lesson("ИС-12", "Мат", 2));
        TZanRec s = Lesson("ИС-11", "Физ", 1);
        s.Potok = Cp("П1");
        Put(s);
        Put(Lesson("ИС-11", "Физ", 2, 2)); // a subgroup lesson alone
        PutDop(Lesson("ИС-11", "Мат", 1));
        PutDop(Lesson("ИС-12", "Мат", 1));
        for (auto e : {Entry("ИС-11", "Мат", 1, "101"), Entry("ИС-12", "Мат", 1, "101"),
                       Entry("ИС-11", "Мат", 2, "102"), Entry("ИС-11", "Физ", 1, "103"),
                       Entry("ИС-11", "Физ", 2, "104"), Entry("П1", "Физ", 1, "105")})
            R->AddPosAud(e);
    }
};

TEST_F(GroupsWithLessons, DelGrAnsweredCancelChangesNothing) {
    Confirm(false);
    EXPECT_EQ(Message([&] { R->DelGr(Cp("ИС-11")); }), "Удаление группы из расписания отменено");
    ASSERT_EQ(Host.Questions.size(), 1u);
    EXPECT_EQ(Host.Questions[0], "Вы действительно хотите удалить из расписания группу "
                                 "ИС-11?, вместе с ней будет удален и ее учебный план!");
    EXPECT_EQ(R->GrCount, 2);
    EXPECT_EQ(R->ZanCount(), 7);
    EXPECT_EQ(R->PosAudCount, 6);
}

TEST_F(GroupsWithLessons, DelGrOfAnUnknownGroupAsksFirstThenRefuses) {
    Confirm(true);
    EXPECT_EQ(Message([&] { R->DelGr(Cp("ИС-99")); }), "Такой группы в расписании НЕТ!-ИС-99");
    EXPECT_EQ(Host.Questions.size(), 1u);
    EXPECT_EQ(R->GrCount, 2);
}

TEST_F(GroupsWithLessons, DelGrDeletesEveryLessonOfTheGroupAndItsGroupRoomLists) {
    Confirm(true);
    R->DelGr(Cp("ИС-11"));
    EXPECT_EQ(Names(*R), (Strings{"ИС-12"}));
    EXPECT_EQ(Keys(R->Zan), (Strings{"ИС-12/Мат/1/1", "ИС-12/Мат/2/1"}));
    EXPECT_EQ(Keys(R->DopZan), (Strings{"ИС-12/Мат/1/1"}));
    // Room lists go with the group lessons; a stream lesson's and a lone
    // subgroup lesson's lists stay, as deleting the lessons one by one leaves them.
    EXPECT_EQ(Entries(*R),
              (Strings{"ИС-12/Мат/1/101", "ИС-11/Физ/1/103", "ИС-11/Физ/2/104", "П1/Физ/1/105"}));
    EXPECT_EQ(R->PredCount, 1) << "subject records stay";
}

TEST_F(GroupsWithLessons, DelGrZanMatchesDeletingLessonByLesson) {
    auto other = std::make_unique<TRaspisaniy>();
    // The same document, its lessons deleted one at a time with DelZan.
    for (int k = 1; k <= R->ZanCount(); ++k)
        other->SetZan(R->Zan[k]);
    for (int k = 1; k <= R->DopZanCount(); ++k)
        other->SetDopZan(R->DopZan[k]);
    for (int i = 1; i <= R->PosAudCount; ++i)
        other->AddPosAud(R->PosAud[static_cast<size_t>(i)]);
    for (int k = other->ZanCount(); k >= 1; --k)
        if (U8(other->Zan[k].Gr) == "ИС-11")
            other->DelZan(other->Zan[k]);
    for (int k = other->DopZanCount(); k >= 1; --k)
        if (U8(other->DopZan[k].Gr) == "ИС-11")
            other->DelDopZan(other->DopZan[k]);

    R->DelGrZan(Cp("ИС-11"));
    EXPECT_EQ(Keys(R->Zan), Keys(other->Zan));
    EXPECT_EQ(Keys(R->DopZan), Keys(other->DopZan));
    EXPECT_EQ(Entries(*R), Entries(*other));
    EXPECT_EQ(R->GrCount, 2) << "the group record stays";
}

TEST_F(GroupsWithLessons, SetGrZanReplacesTheLessonsUnplaced) {
    EXPECT_EQ(Message([&] { R->SetGrZan(Cp("ИС-99"), {}); }), "Группы ИС-99 НЕТ в расписании");
    TZanRec a = Lesson("ИС-11", "Инф", 1);
    a.Time = {1, 1, 1};
    a.Aud = Cp("101");
    a.Fix = true;
    a.History = true;
    a.Prep = Cp("Пет");
    R->SetGrZan(Cp("ИС-11"), {a, Lesson("ИС-11", "Инф", 2)});
    EXPECT_EQ(Keys(R->Zan),
              (Strings{"ИС-12/Мат/1/1", "ИС-12/Мат/2/1", "ИС-11/Инф/1/1", "ИС-11/Инф/2/1"}));
    EXPECT_EQ(Keys(R->DopZan), (Strings{"ИС-12/Мат/1/1"}));
    const TZanRec& z = R->Zan[3];
    EXPECT_EQ(z.Time, R->NoTime);
    EXPECT_TRUE(z.Aud.Empty());
    EXPECT_FALSE(z.Fix);
    EXPECT_FALSE(z.History);
    EXPECT_EQ(U8(z.Prep), "Пет");
}

TEST_F(GroupsWithLessons, ImportGrAddsANewGroupOrReplacesTheLessonsOfAnOldOne) {
    R->ImportGr(Group("ИС-10"), {Lesson("ИС-10", "Мат", 1)});
    EXPECT_EQ(Names(*R), (Strings{"ИС-10", "ИС-11", "ИС-12"}));
    R->ImportGr(Group("ИС-12"), {Lesson("ИС-12", "Хим", 1)});
    EXPECT_EQ(R->GrCount, 3);
    const Strings keys = Keys(R->Zan);
    EXPECT_EQ(keys.back(), "ИС-12/Хим/1/1");
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "ИС-12/Мат/1/1"), 0);
}

TEST_F(GroupsWithLessons, SetGrZanStopsPartWayAtTheLessonCapacity) {
    const TZanRec filler = Lesson("ИС-12", "Физ", 0);
    while (R->ZanCount() < MaxZan - 3)
        R->AddZan(filler);
    // ИС-11 had 5 main lessons: after their deletion there is room for 8.
    std::vector<TZanRec> lessons;
    for (int n = 1; n <= 10; ++n)
        lessons.push_back(Lesson("ИС-11", "Инф", n));
    EXPECT_EQ(Message([&] { R->ImportGr(Group("ИС-11"), lessons); }),
              "Нет памяти для размещения \"кирпичей\" учебного плана");
    EXPECT_EQ(R->ZanCount(), MaxZan);
    EXPECT_EQ(Keys(R->Zan).back(), "ИС-11/Инф/8/1");
    EXPECT_EQ(R->DopZanCount(), 1) << "the old lessons are gone";
}

// ---- teachers, categories, lesson types -------------------------------------

using Teachers = Doc;

TEST_F(Teachers, SetPrepRecAddsWithDefaultsAndUpdates) {
    TPrepRec p = Teacher("Пет10903140509");
    p.Kat = Cp("Профессор");
    R->SetPrepRec(p);
    ASSERT_EQ(R->PrepCount, 1);
    EXPECT_EQ(U8(R->Prep[1].Alias), "Пет10");
    EXPECT_EQ(U8(R->Prep[1].Kat), "Бк") << "an unknown category gives the first one";

    p.Alias = Cp("ПетИИ");
    p.Kat = Cp("2");
    p.Fam = Cp("Петрова");
    R->SetPrepRec(p);
    EXPECT_EQ(R->PrepCount, 1);
    EXPECT_EQ(U8(R->Prep[1].Alias), "ПетИИ");
    EXPECT_EQ(U8(R->Prep[1].Kat), "2");
    EXPECT_EQ(U8(R->Prep[1].Fam), "Петрова");

    R->SetPrepRec(Teacher("")); // no code: nothing
    R->SetPrepRec(Teacher("Аба"));
    EXPECT_EQ(R->PrepCount, 2);
    EXPECT_EQ(U8(R->Prep[1].Kod), "Аба") << "sorted by code";

    R->KatCount = 0;
    R->SetPrepRec(Teacher("Вас"));
    EXPECT_TRUE(R->Prep[R->FindPrep(Cp("Вас"))].Kat.Empty());
}

TEST_F(Teachers, TwoThousandAtMost) {
    for (int i = 0; i < MaxPrep; ++i)
        R->SetPrepRec(Teacher(("П" + std::to_string(1000 + i)).c_str()));
    EXPECT_EQ(Message([&] { R->SetPrepRec(Teacher("Новый")); }),
              "Количество преподавателей НЕ может превышать 2000");
    EXPECT_EQ(Message([&] { R->SetPrepRec(Teacher("П1005", "Другой")); }), "<no error>");
    EXPECT_EQ(R->PrepCount, MaxPrep);
}

TEST_F(Teachers, DelPrepTakesTheTeacherOffEveryLessonOnly) {
    R->SetPrepRec(Teacher("Пет"));
    R->SetPrepRec(Teacher("Сид"));
    R->AddPotok(Stream("П1", "Пет"));
    R->SetCurPrep(Cp("Пет"));
    for (int n = 1; n <= 4; ++n) {
        TZanRec z = Lesson("ИС-11", "Мат", n);
        z.Prep = Cp(n % 2 ? "Пет" : "Сид");
        Put(z);
        PutDop(z);
    }
    R->DelPrep(Cp("Пет"));
    EXPECT_EQ(R->PrepCount, 1);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(U8(R->Zan[k].Prep), k % 2 ? "" : "Сид");
        EXPECT_EQ(U8(R->DopZan[k].Prep), k % 2 ? "" : "Сид");
    }
    EXPECT_EQ(R->PotokPrep(Cp("П1")), Cp("Пет"));
    EXPECT_EQ(U8(R->CurPrep.Kod), "Пет");
    const int rebuilds = Host.Rebuilds;
    R->DelPrep(Cp("Нет"));
    EXPECT_EQ(Host.Rebuilds, rebuilds + 1) << "the grid is rebuilt in any case";
}

TEST_F(Teachers, SetKatList) {
    struct Case {
        Strings given, want;
    } cases[] = {
        {{"", ""}, {"1", "2", "Бк"}},
        {{}, {"1", "2", "Бк"}},
        {{"Высшая", "", "Вторая", "Первая"}, {"Вторая", "Высшая", "Первая"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const auto& s : c.given)
            names.push_back(Cp(s));
        R->SetKatList(names);
        Strings got;
        for (int i = 1; i <= R->KatCount; ++i)
            got.push_back(U8(R->Kat[i].Name));
        EXPECT_EQ(got, c.want);
    }
    std::vector<std::string> many(150, "к");
    R->SetKatList(many);
    EXPECT_EQ(R->KatCount, 100);
}

TEST_F(Teachers, SetTypeZanList) {
    auto type = [](const char* a, const char* n) {
        TTypeZanRec t;
        t.Alias = Cp(a);
        t.Name = Cp(n);
        return t;
    };
    struct Case {
        const char* def;
        std::vector<TTypeZanRec> types;
        int count;
        const char* wantDefName;
    } cases[] = {
        {"Лек", {}, 1, "Обычное занятие"},
        {"Лек", {type("", "Пусто")}, 1, "Обычное занятие"},
        {"Нет", {type("Сем", "Семинар"), type("Лек", "Лекция")}, 2, "Семинар"},
        {"Лек",
         {type("Сем", "Семинар"), type("Лек", "Лекция"), type("", "Без"), type("Лек", "Лекция 2")},
         3,
         "Лекция 2"},
    };
    for (const Case& c : cases) {
        R->SetTypeZanList(Cp(c.def), c.types);
        EXPECT_EQ(R->TZCount, c.count);
        EXPECT_EQ(U8(R->DefTZ.Name), c.wantDefName);
    }
    R->SetTypeZanList("", {});
    EXPECT_EQ(U8(R->TypeZan[1].Alias), "Зан");
    EXPECT_EQ(U8(R->DefTZ.Alias), "Зан");
}

// ---- streams ---------------------------------------------------------------------

using Streams = Doc;

TEST_F(Streams, AddPotokChecks) {
    R->AddGr(Group("ИС-11"));
    R->AddPotok(TPotokRec{}); // no name: nothing
    EXPECT_EQ(R->PotokCount, 0);
    EXPECT_EQ(Message([&] { R->AddPotok(Stream("ИС-11")); }),
              "У Вас фантазии не хватает? Не надо называть поток именем группы ИС-11");
    R->AddGr(Group("Прог-21"));
    EXPECT_EQ(Message([&] { R->AddPotok(Stream("Прог-21ab")); }),
              "У Вас фантазии не хватает? Не надо называть поток именем группы Прог-21");
    R->AddPotok(Stream("ИС-11a")); // the first seven characters name no group
    EXPECT_EQ(R->PotokCount, 1);
    R->PotokCount = 0;
    R->AddPotok(Stream("Б2"));
    R->AddPotok(Stream("А1"));
    EXPECT_EQ(Message([&] { R->AddPotok(Stream("А1")); }),
              "Проблемы с памятью? Поток таким именем уже существуетА1");
    EXPECT_EQ(U8(R->Potok[1].Name), "Б2") << "streams stay in order of addition";
    while (R->PotokCount < MaxPotok)
        R->AddPotok(Stream(("П" + std::to_string(R->PotokCount)).c_str()));
    EXPECT_EQ(Message([&] { R->AddPotok(Stream("А1")); }),
              "Количество потоков НЕ может превышать 2000");
}

TEST_F(Streams, EditPotokRec) {
    R->AddPotok(Stream("П1", "Пет"));
    R->EditPotokRec(Stream("П1", "Сид"));
    R->EditPotokRec(Stream("П2", "Сид"));
    EXPECT_EQ(R->PotokCount, 1);
    EXPECT_EQ(U8(R->Potok[1].Prep), "Сид");
}

class StreamsWithLessons : public Doc {
protected:
    void SetUp() override {
        Doc::SetUp();
        R->AddGr(Group("ИС-11"));
        R->AddGr(Group("ИС-12"));
        R->AddPotok(Stream("П1"));
        R->AddPotok(Stream("П2"));
        R->AddPotok(Stream("П3"));
        const char* streams[] = {"П1", "П2", "", "П1", "П3"};
        for (int n = 1; n <= 5; ++n) {
            TZanRec z = Lesson(n % 2 ? "ИС-11" : "ИС-12", "Физ", n);
            z.Potok = Cp(streams[n - 1]);
            Put(z);
            PutDop(z);
        }
        for (auto e : {Entry("П1", "Физ", 1, "101"), Entry("ИС-11", "Физ", 1, "102"),
                       Entry("П2", "Физ", 2, "101"), Entry("П1", "Физ", 4, "103")})
            R->AddPosAud(e);
    }
    Strings MainStreams() const {
        Strings v;
        for (int k = 1; k <= R->ZanCount(); ++k)
            v.push_back(U8(R->Zan[k].Potok));
        return v;
    }
};

TEST_F(StreamsWithLessons, DelPotok) {
    R->DelPotok(Cp("Нет"));
    EXPECT_TRUE(Host.Questions.empty()) << "an unknown stream asks nothing";

    Confirm(false);
    EXPECT_EQ(Message([&] { R->DelPotok(Cp("П1")); }), "Удаление потока из расписания отменено");
    EXPECT_EQ(Host.Questions.back(),
              "Вы безответственно хотите удалить из расписания такую общность людей, как поток "
              "П1?, вместе с ним будут удалены и надежды на совместное образование в ряде групп!");
    EXPECT_EQ(R->PotokCount, 3);

    Confirm(true);
    R->DelPotok(Cp("П1"));
    EXPECT_EQ(R->PotokCount, 2);
    EXPECT_EQ(U8(R->Potok[1].Name), "П2");
    EXPECT_EQ(MainStreams(), (Strings{"", "П2", "", "", "П3"}));
    EXPECT_EQ(U8(R->DopZan[1].Potok), "П1") << "additional lessons keep the stream";
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Физ/1/102", "П2/Физ/2/101"}));
}

TEST_F(StreamsWithLessons, ClearPotok) {
    Confirm(false);
    EXPECT_EQ(Message([&] { R->ClearPotok(); }), "Очистка списка потоков отменена");
    EXPECT_EQ(Host.Questions.back(),
              "Варварское уничтожение всех потоков сразу-это почти геноцид! Вы что расист?");
    EXPECT_EQ(R->PotokCount, 3);
    EXPECT_EQ(R->PosAudCount, 4);

    Confirm(true);
    R->ClearPotok();
    EXPECT_EQ(R->PotokCount, 0);
    EXPECT_EQ(MainStreams(), (Strings{"", "", "", "", ""}));
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Физ/1/102"}));
    EXPECT_EQ(U8(R->DopZan[2].Potok), "П2");

    const size_t asked = Host.Questions.size();
    R->ClearPotok();
    EXPECT_EQ(Host.Questions.size(), asked) << "no streams: no question";
}

// ---- possible rooms ------------------------------------------------------------

using PossibleRooms = Doc;

TEST_F(PossibleRooms, AddIgnoresEmptyAndDuplicateEntries) {
    R->AddPosAud(Entry("", "Мат", 1, "101"));
    R->AddPosAud(Entry("ИС-11", "Мат", 1, ""));
    R->AddPosAud(Entry("ИС-11", "Мат", 1, "101"));
    R->AddPosAud(Entry("ИС-11", "Мат", 1, "101"));
    R->AddPosAud(Entry("ИС-11", "", 1, "101"));
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Мат/1/101", "ИС-11//1/101"}));
}

TEST_F(PossibleRooms, KeyListsInPriorityOrder) {
    for (auto e : {Entry("ИС-11", "Мат", 1, "305"), Entry("ИС-11", "Мат", 2, "101"),
                   Entry("ИС-11", "Мат", 1, "101"), Entry("ИС-12", "Мат", 1, "102"),
                   Entry("ИС-11", "Мат", 1, "204")})
        R->AddPosAud(e);
    const TAudCodeList l = R->PosAudList(Entry("ИС-11", "Мат", 1, ""));
    Strings got;
    for (const auto& a : l)
        got.push_back(U8(a));
    EXPECT_EQ(got, (Strings{"305", "101", "204"}));

    R->SetPosAudList(Entry("ИС-11", "Мат", 1, ""), {Cp("204"), Cp("101"), Cp(""), Cp("204")});
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Мат/2/101", "ИС-12/Мат/1/102", "ИС-11/Мат/1/204",
                                    "ИС-11/Мат/1/101"}));
}

TEST_F(PossibleRooms, DelPosAudOfKeyRemovesEveryEntryOfTheKey) {
    for (auto e : {Entry("ИС-11", "Мат", 2, "101"), Entry("ИС-11", "Мат", 1, "101"),
                   Entry("ИС-11", "Мат", 1, "102"), Entry("ИС-11", "Мат", 1, "103"),
                   Entry("ИС-12", "Мат", 1, "101")})
        R->AddPosAud(e);
    R->DelPosAudOfKey(Entry("", "", 1, ""));
    EXPECT_EQ(R->PosAudCount, 5);
    R->DelPosAudOfKey(Entry("ИС-11", "Мат", 1, ""));
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Мат/2/101", "ИС-12/Мат/1/101"}));
}

TEST_F(PossibleRooms, DelPosAudTakesTheRoomFromTheLessonsThatHadIt) {
    R->AddGr(Group("ИС-11"));
    R->AddPotok(Stream("П1"));
    struct L {
        const char* gr;
        const char* pred;
        int num, pg;
        const char* potok;
        const char* aud;
        const char* after101; // Aud after deleting (ИС-11, Мат, 2, 101)
        const char* afterP1;  // Aud after also deleting (П1, Мат, 2, 101)
    } lessons[] = {
        {"ИС-11", "Мат", 2, 1, "", "101", "", ""},
        {"ИС-11", "Мат", 2, 2, "", "101", "", ""},
        {"ИС-11", "Мат", 2, 3, "", "102", "102", "102"},
        {"ИС-11", "Мат", 1, 1, "", "101", "101", "101"},
        {"ИС-11", "Физ", 2, 1, "", "101", "101", "101"},
        {"ИС-12", "Мат", 2, 1, "П1", "101", "101", ""},
        {"ИС-13", "Мат", 2, 1, "", "101", "101", "101"},
    };
    for (const L& l : lessons) {
        TZanRec z = Lesson(l.gr, l.pred, l.num, l.pg);
        z.Potok = Cp(l.potok);
        z.Aud = Cp(l.aud);
        Put(z);
    }
    R->AddPosAud(Entry("ИС-11", "Мат", 2, "101"));
    R->AddPosAud(Entry("П1", "Мат", 2, "101"));
    R->DelPosAud(Entry("ИС-11", "Мат", 2, "102")); // not in the list: nothing
    R->DelPosAud(Entry("ИС-11", "Мат", 2, "101"));
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(U8(R->Zan[k].Aud), lessons[k - 1].after101) << k;
    R->DelPosAud(Entry("П1", "Мат", 2, "101"));
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(U8(R->Zan[k].Aud), lessons[k - 1].afterP1) << k;
    EXPECT_EQ(R->PosAudCount, 0);
}

TEST_F(PossibleRooms, CapacityRaisesAndSetPosAudListStopsPartWay) {
    TPosAudRec e = Entry("ИС-11", "Мат", 1, "101");
    for (int i = 1; i <= MaxPosAud - 2; ++i) {
        e.Num = 100 + i;
        R->PosAud[static_cast<size_t>(i)] = e;
    }
    R->PosAudCount = MaxPosAud - 2;
    R->AddPosAud(Entry("ИС-12", "Мат", 1, "101"));
    const TPosAudRec key = Entry("ИС-12", "Мат", 1, "");
    EXPECT_EQ(Message([&] {
                  R->SetPosAudList(key, {Cp("201"), Cp("202"), Cp("203"), Cp("204")});
              }),
              "Список возможных аудиторий НЕ может превышать 100000");
    EXPECT_EQ(R->PosAudCount, MaxPosAud);
    Strings got;
    for (const auto& a : R->PosAudList(key))
        got.push_back(U8(a));
    EXPECT_EQ(got, (Strings{"201", "202"}));
    EXPECT_EQ(Message([&] { R->AddPosAud(Entry("ИС-13", "Мат", 1, "101")); }),
              "Список возможных аудиторий НЕ может превышать 100000");
}

} // namespace
