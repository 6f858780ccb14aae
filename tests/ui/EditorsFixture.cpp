#include "EditorsFixture.h"

#include "support/LessonKey.h"

#include <QPushButton>
#include <QTableView>

void EditorTest::SetUp() {
    UiTest::SetUp();
    NewWindow();
    Ras = &Win->R1();
    Schedule(false, 2);
}

void EditorTest::Schedule(bool typical, int weeks) {
    Ras->NewRas(typical);
    TNedRec w = Ras->Ned[1];
    for (int n = 2; n <= weeks; ++n)
        Ras->AddNed(w);
}

void EditorTest::Group(const std::string& name, const std::string& suz) {
    TGrRec g;
    g.Name = Cp(name);
    g.SuzName = Cp(suz);
    Ras->AddGr(g);
}

void EditorTest::Teacher(const std::string& kod, const std::string& fam) {
    TPrepRec p;
    p.Kod = Cp(kod);
    p.Fam = Cp(fam);
    p.Imya = Cp("Иван");
    p.Otch = Cp("Петрович");
    p.Kat = Cp("Бк");
    Ras->SetPrepRec(p);
}

void EditorTest::Room(const std::string& kod) {
    TAudRec a;
    a.KodAud = Cp(kod);
    a.Name = Cp("Аудитория " + kod);
    a.V = 30;
    Ras->AddAud(a);
}

void EditorTest::Subject(const std::string& gr, const std::string& kod, const std::string& name,
                         int ned) {
    TPredRec p;
    p.Gr = Cp(gr);
    p.Kod = Cp(kod);
    p.Name = Cp(name);
    p.Alias = Cp(kod);
    p.Ned = ned;
    Ras->AddPred(p);
}

void EditorTest::Stream(const std::string& name, const std::string& prep) {
    TPotokRec s;
    s.Name = Cp(name);
    s.Alias = Cp(name).substr(0, 5);
    s.Prep = Cp(prep);
    Ras->AddPotok(s);
}

TZanRec EditorTest::Lesson(const TLesson& l) {
    TZanRec z = LessonKey(l.Gr, l.Pred, l.Num, l.Pg);
    z.Hours = l.Hours;
    z.TZ = Cp("Лек");
    z.Prep = Cp(l.Prep);
    z.Aud = Cp(l.Aud);
    z.Potok = Cp(l.Potok);
    z.Time = l.Time;
    z.Fix = l.Fix;
    Ras->SetZan(z);
    return z;
}

TZanRec EditorTest::Stored(const std::string& gr, const std::string& pred, int num, int pg) {
    const int k = Ras->FindZan(LessonKey(gr, pred, num, pg));
    return k >= 1 ? Ras->Zan[k] : TZanRec{};
}

void EditorTest::PosAud(const std::string& owner, const std::string& pred, int num,
                        const std::vector<std::string>& rooms) {
    TPosAudRec key;
    key.Owner = Cp(owner);
    key.Pred = Cp(pred);
    key.Num = num;
    TAudCodeList list;
    for (const std::string& r : rooms)
        list.emplace_back(Cp(r));
    Ras->SetPosAudList(key, list);
}

void EditorTest::Click(QWidget& dialog, const char* name) {
    auto* b = dialog.findChild<QAbstractButton*>(name);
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
    return t ? t->model()->rowCount() : -1;
}
