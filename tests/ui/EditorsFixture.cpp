/*
 * Sets up a window and a builder on its document, then forwards short helper calls to that builder
 * with the fixed details filled in. SetUp has to run first, since B is empty until then; calling
 * Schedule again starts over with an empty document. Click, Cell and Rows look widgets up by
 * object name in the given dialog.
 */
#include "EditorsFixture.h"

#include <QPushButton>
#include <QTableView>

void EditorTest::SetUp() {
    UiTest::SetUp();
    NewWindow();
    Ras = &Win->R1();
    B.emplace(*Ras, TRasBuilder::TMode::Operations);
    B->LessonDefaults("ИС-11", "МАТ", 2, "Лек");
    Schedule(false, 2);
}

void EditorTest::Schedule(bool typical, int weeks) {
    B->New(typical).RepeatWeek(weeks);
}

void EditorTest::Group(const std::string& name, const std::string& suz) {
    B->Group({.Name = name, .SuzName = suz});
}

void EditorTest::Teacher(const std::string& kod, const std::string& fam) {
    B->Teacher({.Kod = kod, .Fam = fam, .Imya = "Иван", .Otch = "Петрович", .Kat = "Бк"});
}

void EditorTest::Room(const std::string& kod) {
    B->Room({.Kod = kod, .Name = "Аудитория " + kod, .V = 30});
}

void EditorTest::TeachersAndRooms() {
    Teacher("П1", "Иванов");
    Teacher("П2", "Петров");
    for (const char* r : {"101", "102", "103"})
        Room(r);
}

void EditorTest::Subject(const std::string& gr, const std::string& kod, const std::string& name,
                         int ned) {
    B->Subject({.Gr = gr, .Kod = kod, .Name = name, .Alias = kod, .Ned = ned});
}

void EditorTest::Stream(const std::string& name, const std::string& prep) {
    // The alias is cut from the code page 1251 text, where a letter is one byte; cutting UTF-8 at
    // five bytes could split a Cyrillic letter.
    B->Stream({.Name = name, .Alias = U8(Cp(name).substr(0, 5)), .Prep = prep});
}

TZanRec EditorTest::Lesson(const TLesson& l) {
    return B->Place(l);
}

TZanRec EditorTest::Stored(const std::string& gr, const std::string& pred, int num, int pg) {
    return B->Stored(gr, pred, num, pg);
}

void EditorTest::PosAud(const std::string& owner, const std::string& pred, int num,
                        const std::vector<std::string>& rooms) {
    B->PosAud(owner, pred, num, rooms);
}

void EditorTest::Click(QWidget& dialog, const char* name) {
    auto* b = dialog.findChild<QAbstractButton*>(name);
    // A missing button ends only this helper; the calling test goes on with the failure recorded.
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

QString EditorTest::Cell(QWidget& dialog, const char* table, int item, int column) {
    auto* t = dialog.findChild<QTableView*>(table);
    if (!t)
        return "<no table>";
    return t->model()->index(item - 1, column).data().toString();
}

int EditorTest::Rows(QWidget& dialog, const char* table) {
    auto* t = dialog.findChild<QTableView*>(table);
    // -1 tells a missing table from an empty one, which gives 0.
    return t ? t->model()->rowCount() : -1;
}
