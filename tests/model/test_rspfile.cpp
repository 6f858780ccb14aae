// The schedule file: exact layout, round trips, both header versions, the save
// prompt, and loads that fail without touching the document.

#include "Generator.h"

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "model/RspFormat.h"
#include "support/FileBytes.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {

// Splits at CR LF and drops the terminators, so an empty line stays as an empty element and
// "a\r\n\r\n" gives "a" and "". A tail without CR LF fails the running test and is left out of the
// result. Index i here is line i + 1 of the file.
std::vector<std::string> Lines(const std::string& data) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t end = data.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(data.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// The file without its change-time line (line 3).
std::string WithoutChangeTime(const std::string& data) {
    auto lines = Lines(data);
    // Needs at least three lines, since erasing past the end is undefined. The rest is joined with
    // a bare LF, so the result is good for comparing but is not a loadable copy of the file.
    lines.erase(lines.begin() + 2);
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// Ras is declared after Host and Dir, so it is destroyed first and the host pointer given in SetUp
// stays valid for as long as the document lives.
class RspFileTest : public ::testing::Test {
protected:
    TTempDir Dir;
    TScriptedHost Host;
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    void SetUp() override { Ras->SetHost(&Host); }

    // Leaves r.FileName pointing at the new file, which several tests rely on when they load
    // Ras->FileName next. The text returned is read back from disk, so it is what was really
    // written.
    std::string Save(TRaspisaniy& r, const std::string& name) {
        r.FileName = Dir.File(name);
        r.SaveRas();
        return ReadFile(r.FileName);
    }
};

// The width is a blank or minus, one digit, the point, 14 decimals, E, the exponent's sign and
// four exponent digits: 1 + 1 + 1 + 14 + 1 + 1 + 4 = 23. So 37137 becomes 3.7137 with exponent
// +0004, and a value that isn't negative starts with a blank.
TEST(RspFormat, RealIs23CharactersWide) {
    EXPECT_EQ(FormatRspReal(37137), " 3.71370000000000E+0004");
    EXPECT_EQ(FormatRspReal(0), " 0.00000000000000E+0000");
    EXPECT_EQ(FormatRspReal(-0.5), "-5.00000000000000E-0001");
    EXPECT_EQ(FormatRspReal(37137.5).size(), 23u);
}

TEST_F(RspFileTest, EmptyScheduleLayout) {
    Ras->Typical = true;
    Ras->PotokCount = 0;
    const auto lines = Lines(Save(*Ras, "empty.rsp"));
    // The terms follow the sections in file order and add up to 84. The 23 is one week: two limits
    // at indexes 10 and 11, then seven days of three lines each, which puts the group count at
    // index 33. The 26 is two lines for each of the 13 lesson types.
    ASSERT_EQ(lines.size(),
              2u + 1 + 1 + 1 + 4 + 1 + 23 + 1 + 1 + 3 + 1 + 1 + 1 + 26 + 1 + 1 + 1 + 4 + 6 + 1 + 3);
    EXPECT_EQ(U8(lines[0]), "РАСПИСАНИЕ система \"ТАВРИЛО\" ");
    EXPECT_EQ(lines[1], "16");
    EXPECT_EQ(lines[2].size(), 23u);
    EXPECT_EQ(lines[3], "0"); // main lessons
    EXPECT_EQ(lines[4], "0"); // additional lessons
    EXPECT_EQ(lines[5], "1"); // linked dates
    EXPECT_EQ(lines[6], "1"); // typical
    EXPECT_EQ(U8(lines[7]), "Зан");
    EXPECT_EQ(U8(lines[8]), "Обычное занятие");
    EXPECT_EQ(lines[9], "1"); // one week
    EXPECT_EQ(lines[10], "30");
    EXPECT_EQ(lines[11], "48");
    EXPECT_EQ(lines[12], "5"); // Monday: limit first, then hours
    EXPECT_EQ(lines[13], "8");
    EXPECT_EQ(lines[14], FormatRspReal(Ras->StartDate));
    EXPECT_EQ(lines[33], "0"); // groups
    EXPECT_EQ(lines[34], "3"); // categories
    EXPECT_EQ(U8(lines[35]), "Бк");
    EXPECT_EQ(lines[38], "0");  // teachers
    EXPECT_EQ(lines[39], "0");  // rooms
    EXPECT_EQ(lines[40], "13"); // lesson types
    // The closing sections are addressed from the end. With 84 lines, tail - 14 is index 70 and
    // tail - 11 is index 73.
    const size_t tail = lines.size();
    EXPECT_EQ(lines[tail - 14], FormatRspReal(Ras->StartDate));
    EXPECT_EQ(lines[tail - 13], "30");
    EXPECT_EQ(lines[tail - 12], "48");
    EXPECT_EQ(lines[tail - 11], "0"); // view mode
    EXPECT_EQ(lines[tail - 1], "0");  // SaveTime
    EXPECT_EQ(Host.LastFiles, std::vector<std::string>{Ras->FileName});
}

TEST_F(RspFileTest, SaveLoadSaveIsIdenticalAndKeepsEveryField) {
    TGenOptions opt = TinyInstance(7);
    opt.PlacedShare = 50;
    opt.AdditionalLessons = 5;
    opt.Typical = true;
    GenerateInstitution(*Ras, opt);
    // Fields the generator leaves at their defaults.
    TZanRec z = Ras->Zan[1];
    // The values set from here on differ from what a new document holds, so a field that was not
    // written or not read would show up in the loaded copy or in the second save.
    z.History = true;
    z.Fix = true;
    z.Time = {1, 3, 2};
    // The record was changed as a copy, so it has to be put back through Set before the save can
    // see it.
    Ras->Zan.Set(1, z);
    Ras->ViewMode = 2;
    Ras->CurPotok = 1;
    Ras->SaveTime[0] = 4;
    Ras->SaveTime[2] = -3;
    Ras->CurPrep = Ras->Prep[2];
    // A new document saves this flag as 1, as the empty layout shows, so only false proves that
    // the line is really read.
    Ras->SetkaLinkDate = false;
    const std::string first = Save(*Ras, "a.rsp");

    // A fresh document without a host: it has no lessons, so the load has nothing to ask about.
    auto other = std::make_unique<TRaspisaniy>();
    other->LoadRas(Dir.File("a.rsp"));
    EXPECT_EQ(other->ZanCount(), Ras->ZanCount());
    EXPECT_EQ(other->DopZanCount(), 5);
    EXPECT_TRUE(other->Zan[1].History);
    EXPECT_TRUE(other->Zan[1].Fix);
    EXPECT_EQ(other->Zan[1].Time, (TTimePos{1, 3, 2}));
    EXPECT_EQ(other->ViewMode, 2);
    EXPECT_EQ(other->SaveTime[2], -3);
    EXPECT_TRUE(other->Typical);
    EXPECT_FALSE(other->SetkaLinkDate);
    EXPECT_EQ(other->CurPrep.Fam, Ras->CurPrep.Fam);
    EXPECT_EQ(other->FileName, Dir.File("a.rsp"));
    const std::string second = Save(*other, "b.rsp");
    // Comparing whole files also covers the fields not checked one by one above. The change time
    // is left out because the two saves may differ in it.
    EXPECT_EQ(WithoutChangeTime(first), WithoutChangeTime(second));
    EXPECT_NE(first.find(Cp("Математика")), std::string::npos);
}

TEST_F(RspFileTest, UnplacedLessonRoundTrips) {
    TZanRec z;
    z.Gr = Cp("ИС-11");
    z.Pred = Cp("Мат");
    z.Num = 1;
    z.Pg = 1;
    Ras->AddZan(z);
    const auto lines = Lines(Save(*Ras, "u.rsp"));
    // With one main lesson its record starts at index 4, right after the count. Group, subject,
    // number, hours, type, two texts, subgroup and room take offsets 0 to 8, so the three parts of
    // the time are at offsets 9 to 11.
    EXPECT_EQ(lines[4 + 9], "-1");
    EXPECT_EQ(lines[4 + 10], "-1");
    EXPECT_EQ(lines[4 + 11], "-1");
    auto other = std::make_unique<TRaspisaniy>();
    other->LoadRas(Ras->FileName);
    EXPECT_EQ(other->Zan[1].Time, UndefinedTime);
}

TEST_F(RspFileTest, LineBreaksInsideATextAreSavedAsBlanks) {
    TGrRec g;
    g.Name = Cp("ИС-11");
    // Each CR and each LF becomes one blank: the pair in the middle gives two blanks and the final
    // LF gives one, so the text keeps its length. A break written as it is would add lines and
    // shift whatever is read after it.
    g.SuzName = Cp("Программы\r\nи сети\n");
    Ras->AddGr(g);
    TAudRec a;
    a.KodAud = "101";
    a.V = 30;
    Ras->AddAud(a);
    Save(*Ras, "breaks.rsp");
    auto other = std::make_unique<TRaspisaniy>();
    other->LoadRas(Ras->FileName);
    ASSERT_EQ(other->GrCount, 1);
    EXPECT_EQ(U8(other->Gr[1].SuzName), "Программы  и сети ");
    ASSERT_EQ(other->AudCount, 1); // every later line stays in its place
    EXPECT_EQ(other->Aud[1].V, 30);
    EXPECT_EQ(other->TZCount, 13);
}

// A version 0 file: the older header, 13 lines per main lesson, no conducted mark.
std::string Version0File() {
    // This header has no version line: the title is followed directly by the change time and the
    // count of main lessons.
    TRspWriter w;
    w.Text(Cp("Файл РАСПИСАНИЯ система \"ТАВРИЛО\" V-Ras1.5 от 01.06.2001"));
    w.Real(37137);
    w.Int(2);
    for (int n = 1; n <= 2; ++n) {
        w.Text(Cp("ИС-11"));
        w.Text(Cp("Мат"));
        w.Int(n);
        w.Int(1);
        w.Text(Cp("Зан"));
        w.Text("");
        w.Text("");
        w.Int(1);
        w.Text("101x2345678901"); // cut to 10 characters
        w.Int(1);
        w.Int(n);
        w.Int(1);
        w.Bool(true);
    }
    w.Int(0);
    w.Bool(true);
    return w.Data(); // the rest is missing: read as 0 or empty
}

TEST_F(RspFileTest, Version0FileLoads) {
    WriteFile(Dir.File("old.rsp"), Version0File());
    Ras->LoadRas(Dir.File("old.rsp"));
    ASSERT_EQ(Ras->ZanCount(), 2);
    EXPECT_EQ(Ras->Zan[2].Time, (TTimePos{1, 2, 1}));
    EXPECT_TRUE(Ras->Zan[1].Fix);
    // The older record has no line for this mark, so it must come out false and must not take its
    // value from a neighbouring line.
    EXPECT_FALSE(Ras->Zan[1].History);
    EXPECT_EQ(Ras->Zan[1].Aud, "101x234567");
    EXPECT_TRUE(Ras->SetkaLinkDate);
    EXPECT_EQ(Ras->NedCount, 0); // missing lines read as 0
    EXPECT_EQ(Ras->ChangedAt, 37137);
}

// A whole schedule in the older layout (tests/data/version0) reads as the same
// schedule as its current twin: every section after the lessons in its place.
TEST_F(RspFileTest, WholeVersion0FileReadsAsItsCurrentTwin) {
    const std::string data = TAVRILO_TEST_DATA;
    Ras->LoadRas(data + "/version0/input.rsp");
    EXPECT_EQ(Ras->LoadedVersion, 0);
    EXPECT_EQ(Ras->ZanCount(), 23);
    EXPECT_EQ(Ras->DopZanCount(), 2);
    EXPECT_EQ(Ras->PotokCount, 1);
    auto twin = std::make_unique<TRaspisaniy>();
    twin->LoadRas(data + "/through/input.rsp");
    EXPECT_EQ(twin->LoadedVersion, 16);
    // Both documents are saved in the current layout before comparing, so the difference between
    // the two input layouts drops out and only the contents count.
    EXPECT_EQ(WithoutChangeTime(Save(*Ras, "old.rsp")), WithoutChangeTime(Save(*twin, "twin.rsp")));
}

TEST_F(RspFileTest, NewHeaderIsRecognisedByItsFirst20Characters) {
    // The first 20 characters end with the opening quote: 10 + 1 + 7 + 1 + 1. The name inside the
    // quotes therefore plays no part. The change time is also shorter than the 23 characters a
    // save writes, and still reads as 1.
    std::string data = Cp("РАСПИСАНИЕ система \"ДРУГОЕ\"") + "\r\n3\r\n 1.0E+0000\r\n0\r\n0\r\n";
    WriteFile(Dir.File("h.rsp"), data);
    Ras->LoadRas(Dir.File("h.rsp"));
    EXPECT_EQ(Ras->ChangedAt, 1);
}

struct TBadFile {
    const char* Name;
    std::string Data;
    const char* MessagePart;
};

class BadFiles : public RspFileTest, public ::testing::WithParamInterface<TBadFile> {};

TEST_P(BadFiles, FailedLoadLeavesTheDocumentAsItWas) {
    const auto c = GetParam();
    GenerateInstitution(*Ras, TinyInstance(3));
    Ras->FileName = Dir.File("current.rsp");
    const std::string before = WithoutChangeTime(Save(*Ras, "current.rsp"));
    TZanRec buf = Ras->Zan[1];
    // Filled on purpose, so that the check for an emptied buffer after the failed load means
    // something.
    Ras->PutBuf(buf);
    // The document has lessons, so LoadRas asks about saving before it reads the file. No lets it
    // go on to the bad data.
    Host.YesNoCancelAnswers = {TAnswer::No};
    WriteFile(Dir.File("bad.rsp"), c.Data);
    try {
        Ras->LoadRas(Dir.File("bad.rsp"));
        FAIL() << "no error";
    } catch (const ERasError& e) {
        EXPECT_NE(std::string(e.what()).find(c.MessagePart), std::string::npos) << e.what();
    }
    EXPECT_EQ(Host.BusyDepth, 0);
    EXPECT_TRUE(Ras->BufZan.Gr.Empty()); // the buffer is emptied
    // Must come before the next Save, which sets FileName itself.
    EXPECT_EQ(Ras->FileName, Dir.File("current.rsp"));
    EXPECT_EQ(WithoutChangeTime(Save(*Ras, "after.rsp")), before);
}

std::string Header() {
    return RspHeaderNew() + "\r\n16\r\n 1.0E+0000\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    ::testing::Values(
        TBadFile{"header", Cp("Что-то совсем другое, не расписание") + "\r\n",
                 "Ошибка чтения заголовка файла - "},
        TBadFile{"short header", "abc\r\n", "Ошибка чтения заголовка файла - "},
        TBadFile{"version minus one", RspHeaderNew() + "\r\n-1\r\n 1.0E+0000\r\n0\r\n",
                 "Ошибка чтения заголовка файла - "},
        TBadFile{"number", Header() + "1\r\nИС\r\nМат\r\nодин\r\n", "строка 7"},
        TBadFile{"capacity", Header() + "500001\r\n", "больше допустимого"},
        TBadFile{"weeks", Header() + "0\r\n0\r\n1\r\n0\r\nЗан\r\nЗан\r\n54\r\n", "строка 10"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "short
        // header" becomes short_header.
        std::string n = info.param.Name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(RspFileTest, UnknownViewModeReadsAsGroupsView) {
    Ras->ViewMode = 2;
    auto lines = Lines(Save(*Ras, "v.rsp"));
    // The view mode is the eleventh line from the end, as in the empty layout. The document still
    // holds 2 when it loads, so a result of 0 can't be a leftover value.
    lines[lines.size() - 11] = "7";
    std::string data;
    for (const auto& l : lines)
        data += l + "\r\n";
    WriteFile(Dir.File("v.rsp"), data);
    Ras->LoadRas(Dir.File("v.rsp"));
    EXPECT_EQ(Ras->ViewMode, 0);
}

TEST_F(RspFileTest, MissingFileIsAnErrorAndChangesNothing) {
    GenerateInstitution(*Ras, TinyInstance(3));
    const int count = Ras->ZanCount();
    Host.YesNoCancelAnswers = {TAnswer::No};
    EXPECT_THROW(Ras->LoadRas(Dir.File("none.rsp")), ERasError);
    EXPECT_EQ(Ras->ZanCount(), count);
    EXPECT_EQ(Host.BusyDepth, 0);
}

// One document goes through the three answers in turn. Cancel gives up the load and keeps both
// lessons and file name, No loads without saving, and Yes saves to the current name and then
// loads.
TEST_F(RspFileTest, SavePromptAnswers) {
    auto source = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*source, TinyInstance(5));
    source->FileName = Dir.File("source.rsp");
    source->SaveRas();

    GenerateInstitution(*Ras, TinyInstance(9));
    Ras->FileName = Dir.File("mine.rsp");
    const int mine = Ras->ZanCount();

    Host.YesNoCancelAnswers = {TAnswer::Cancel};
    Ras->LoadRas(source->FileName);
    EXPECT_EQ(Ras->ZanCount(), mine);
    EXPECT_EQ(Ras->FileName, Dir.File("mine.rsp"));
    ASSERT_EQ(Host.Questions.size(), 1u);
    EXPECT_EQ(Host.Questions[0],
              "Предлагаю сохранить расписание в файле -" + Dir.File("mine.rsp") + "? Согласны?");

    Host.YesNoCancelAnswers = {TAnswer::No};
    Ras->LoadRas(source->FileName);
    EXPECT_EQ(Ras->ZanCount(), source->ZanCount());
    EXPECT_FALSE(std::ifstream(Dir.File("mine.rsp")).good()); // not saved

    // The load after No replaced the lessons and the file name, so both are set up again. The file
    // mine.rsp still doesn't exist here, which is what lets its presence later prove the save.
    GenerateInstitution(*Ras, TinyInstance(9));
    Ras->FileName = Dir.File("mine.rsp");
    Host.YesNoCancelAnswers = {TAnswer::Yes};
    const int rebuilds = Host.Rebuilds;
    Ras->LoadRas(source->FileName);
    EXPECT_TRUE(std::ifstream(Dir.File("mine.rsp")).good()); // saved first
    EXPECT_GT(Host.Rebuilds, rebuilds);
    EXPECT_EQ(Host.BusyDepth, 0);
    EXPECT_GE(Host.BusyBegins, 2);
}

TEST_F(RspFileTest, NoPromptWithoutLessons) {
    auto source = std::make_unique<TRaspisaniy>();
    source->FileName = Dir.File("source.rsp");
    source->SaveRas();
    Ras->LoadRas(source->FileName);
    EXPECT_TRUE(Host.Questions.empty());
}

TEST_F(RspFileTest, FailedSaveIntoMissingFolderIsReported) {
    GenerateInstitution(*Ras, TinyInstance(3));
    // Kept to show at the end that neither failed save touched a file written earlier.
    const std::string good = Save(*Ras, "keep.rsp");
    Ras->FileName = Dir.File("no/such/folder/x.rsp");
    EXPECT_THROW(Ras->SaveRas(), ERasError);
    // A target that is a folder cannot be replaced: the error is reported and
    // nothing beside it is left over.
    mkdir(Dir.File("folder.rsp").c_str(), 0755);
    Ras->FileName = Dir.File("folder.rsp");
    EXPECT_THROW(Ras->SaveRas(), ERasError);
    EXPECT_FALSE(std::ifstream(Dir.File("folder.rsp.tmp~")).good());
    EXPECT_EQ(ReadFile(Dir.File("keep.rsp")), good);
}

} // namespace

// Two windows on one schedule: the document knows when its file was written
// by someone else since it loaded or saved it, by size and by contents.
TEST_F(RspFileTest, TellsWhenItsFileWasWrittenBySomeoneElse) {
    const std::string path = Dir.File("shared.rsp");
    const std::string saved = Save(*Ras, "shared.rsp");
    EXPECT_FALSE(Ras->FileChangedOnDisk()) << "just saved";

    TRaspisaniy other;
    other.LoadRas(path);
    EXPECT_FALSE(other.FileChangedOnDisk()) << "just loaded";

    // The same bytes written again (a copy, a touch) are no change.
    WriteFile(path, saved);
    EXPECT_FALSE(Ras->FileChangedOnDisk());

    // A change that keeps the size: one digit of the change time.
    std::string sameSize = saved;
    const size_t digit = sameSize.find_first_of("0123456789", sameSize.find("\r\n") + 2);
    ASSERT_NE(digit, std::string::npos);
    // A 7 becomes 8 and any other digit becomes 7, so the byte is sure to differ while the length
    // stays the same. Only a comparison of contents can notice this.
    sameSize[digit] = sameSize[digit] == '7' ? '8' : '7';
    WriteFile(path, sameSize);
    EXPECT_TRUE(Ras->FileChangedOnDisk());
    EXPECT_TRUE(other.FileChangedOnDisk());

    // The other window saves a change: its own file again; the first one's
    // is stale.
    other.Typical = !other.Typical;
    // Saves over the altered file, since LoadRas left this path in FileName, and takes a new
    // stamp. The stamp in Ras still describes the first save, so the same file counts as changed
    // for one document and not for the other.
    other.SaveRas();
    EXPECT_FALSE(other.FileChangedOnDisk());
    EXPECT_TRUE(Ras->FileChangedOnDisk());

    // Longer: changed at once.
    WriteFile(path, saved + "\r\n");
    EXPECT_TRUE(Ras->FileChangedOnDisk());

    // A file that is gone leaves nothing newer to lose.
    std::filesystem::remove(path);
    EXPECT_FALSE(Ras->FileChangedOnDisk());

    // Saving under another name: the stamp is of the file written last.
    WriteFile(path, sameSize);
    Save(*Ras, "other.rsp");
    EXPECT_FALSE(Ras->FileChangedOnDisk());
    // The contents at this path do differ from the last save, but the stamp belongs to other.rsp.
    // A changed FileName alone must not be reported as a change by someone else.
    Ras->FileName = path;
    EXPECT_FALSE(Ras->FileChangedOnDisk()) << "a file it has not read or written";
}
