// The editors of groups, curricula, lessons and streams rendered
// to PNG files in the build tree (screenshots/), each filled from the demo
// schedule, for a look by eye. Run by the "screenshots" test.

#include "ScreenshotSupport.h"
#include "UiSupport.h"
#include "model/Cp1251.h"
#include "ui/editors/EditPotok.h"
#include "ui/editors/EditTimeZan.h"
#include "ui/editors/EditZan.h"
#include "ui/editors/InputNewGr.h"
#include "ui/editors/InputNewPred.h"
#include "ui/editors/SetGroups.h"
#include "ui/editors/SetPotok.h"
#include "ui/editors/SetUp.h"
#include "ui/widgets/RasListModel.h"
#include "ui/widgets/TwoListChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <QSpinBox>
#include <filesystem>

namespace {

// Gives -1 when the dialog has no table view of that name, so a missing table fails a comparison
// with a count instead of passing for an empty one.
int ModelRows(QWidget& w, const char* name) {
    auto* t = w.findChild<QTableView*>(name);
    return t ? t->model()->rowCount() : -1;
}

// The demo schedule (six groups over two weeks, placed) in the window's
// document; the window selects its first group.
TRaspisaniy& Demo(TfRas& win) {
    TRaspisaniy& ras = win.R1();
    // The repository's data folder, beside tests/.
    const std::filesystem::path demo =
        std::filesystem::path(TAVRILO_TEST_DATA).parent_path().parent_path() / "data" / "demo.rsp";
    ras.LoadRas(demo.string());
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function returning
    // a reference does not allow. A failed check is recorded and the test runs on.
    EXPECT_GT(ras.ZanCount(), 0);
    win.Selection().SelectGroup(ras.Gr[1].Name);
    return ras;
}

// The subject of group 1 with the most lesson numbers (of those taught to
// the group alone, when asked), loaded into the tables up.
int LoadSubject(TRaspisaniy& ras, TPredRec& key, TUpTables& up, bool ownOnly = false) {
    // Keeps the best subject so far. The strict comparison below means that the first of equals
    // wins and a subject without counted lessons is never chosen: counts of 3, 5 and 5 give the
    // second subject.
    int best = 0, rows = 0;
    for (int p = 1; p <= ras.PredCount; ++p) {
        if (!(ras.Pred[p].Gr == ras.Gr[1].Name))
            continue;
        int n = 0;
        bool stream = false;
        // Only records with Pg 1 are counted, so records of the same lesson under other Pg values
        // do not raise the number.
        for (int k = 1; k <= ras.ZanCount(); ++k)
            if (ras.Zan[k].Gr == ras.Pred[p].Gr && ras.Zan[k].Pred == ras.Pred[p].Kod &&
                ras.Zan[k].Pg == 1) {
                ++n;
                stream = stream || !ras.Zan[k].Potok.Empty();
            }
        // A single lesson in a stream rules out the whole subject when ownOnly is set.
        if (ownOnly && stream)
            continue;
        if (n > rows)
            best = p, rows = n;
    }
    key = ras.Pred[best];
    up.UpZanCount = rows;
    ras.ZanToUp(key, up);
    return best;
}

// The lesson record a lesson dialog is given for row n of the loaded subject.
TZanRec Hand(const TPredRec& key, int n) {
    // Only the group, the subject code and the lesson number are filled in; the other fields keep
    // what the record starts with.
    TZanRec z;
    z.Gr = key.Gr;
    z.Pred = key.Kod;
    z.Num = n;
    return z;
}

} // namespace

TEST_F(Screenshots, DISABLED_SetGroups) {
    NewWindow();
    TRaspisaniy* Ras = &Demo(*Win);
    TfSetGroups d(*Ras, *Dlg, Win.get());
    EXPECT_EQ(ModelRows(d, "sgGrRas"), Ras->GrCount);
    EXPECT_GE(Ras->GrCount, 2);
    EXPECT_TRUE(d.sbNew->isEnabled());
    EXPECT_FALSE(d.sbImport->isEnabled());
    SaveShotNormal(d, "TfSetGroups.png", {560, 380});
}

TEST_F(Screenshots, DISABLED_InputNewGr) {
    NewWindow();
    TRaspisaniy* Ras = &Demo(*Win);
    TfInputNewGr d(*Ras, *Dlg, Win.get());
    d.eGr->setText("ИС-31");
    d.cbYes->setChecked(true);
    // The list has one entry per group and no placeholder, so its item 0 stands for Gr[1].
    d.cbUp->setCurrentIndex(0);
    // The new group's name, and the curriculum taken over from the first group.
    EXPECT_EQ(d.eGr->text(), "ИС-31");
    EXPECT_TRUE(d.cbYes->isChecked());
    EXPECT_EQ(d.cbUp->count(), Ras->GrCount);
    EXPECT_TRUE(
        d.cbUp->currentText().startsWith(QString::fromStdString(U8(Ras->Gr[1].Name.Str()))));
    EXPECT_TRUE(d.cbUp->isEnabled());
    EXPECT_GT(d.cbSuz->count(), 0);
    SaveShotNormal(d, "TfInputNewGr.png");
}

TEST_F(Screenshots, DISABLED_SetUp) {
    NewWindow();
    TRaspisaniy* Ras = &Demo(*Win);
    TPredRec key;
    TUpTables up;
    const int p = LoadSubject(*Ras, key, up);
    TfSetUp d(*Ras, *Dlg, Win.get(), Ras->Gr[1].Name.Str());
    // Select the subject's row and open it for editing.
    int row = 0;
    // The table's order need not be that of Pred, so the row is looked up by name. Model rows
    // count from 0 and SelectItem from 1: a match in model row 0 gives row 1, and 0 is left to
    // mean not found.
    for (int i = 1; i <= ModelRows(d, "sgPred"); ++i)
        if (d.sgPred->model()->index(i - 1, 0).data().toString() ==
            QString::fromStdString(U8(Ras->Pred[p].Name)))
            row = i;
    ASSERT_GT(row, 0);
    d.sgPred->SelectItem(row);
    d.sbEdit->click();
    // The checks and the selection in sgOsn below need the subject open, so the test stops here if
    // the click did not start editing.
    ASSERT_TRUE(d.Editing());
    EXPECT_GT(ModelRows(d, "sgOsn"), 1);
    EXPECT_FALSE(d.gbZagl->title().isEmpty());
    d.sgOsn->SelectItem(1);
    SaveShotNormal(d, "TfSetUp.png", {1180, 720});
}

TEST_F(Screenshots, DISABLED_InputNewPred) {
    NewWindow();
    TRaspisaniy* Ras = &Demo(*Win);
    TfInputNewPred d(*Ras, *Dlg, Win.get(), Ras->Gr[1].Name.Str());
    d.eName->setText("Теория вероятностей");
    d.seHour->setValue(30);
    d.seTypeHour->setValue(4);
    d.cbPrep->setCurrentIndex(0);
    // 30 = 7 * 4 + 2, so two hours are left over and the button has to be there. isHidden is asked
    // because isVisible is false for any child of a dialog not yet shown.
    EXPECT_FALSE(d.sbOrder->isHidden()) << "30 hours do not divide into lessons of 4";
    EXPECT_FALSE(d.LGr->text().isEmpty());
    EXPECT_EQ(d.eName->text(), "Теория вероятностей");
    EXPECT_EQ(d.cbPrep->currentIndex(), 0);
    EXPECT_GT(d.cbTypeZan->count(), 0);
    SaveShotNormal(d, "TfInputNewPred.png");
}

TEST_F(Screenshots, DISABLED_EditZan) {
    NewWindow();
    TRaspisaniy* Ras = &Demo(*Win);
    TPredRec key;
    TUpTables up;
    LoadSubject(*Ras, key, up, true);
    // A lesson of the group alone, so that its rooms are its own.
    int n = 1;
    // The bound stops the search at the last row at the latest, so the assertion after it decides
    // whether a row outside a stream was found.
    while (n < up.UpZanCount && !up.UpZan[n].Potok.Empty())
        ++n;
    ASSERT_TRUE(up.UpZan[n].Potok.Empty());
    TfEditZan d(*Ras, *Dlg, Win.get(), Hand(key, n), up.UpZan[n]);
    EXPECT_GT(d.Rooms->DstList->count() + d.Rooms->SrcList->count(), 0);
    EXPECT_EQ(d.lbPredmet->text(), QString::fromStdString(U8(key.Name)));
    // Moves one room across so that the picture has entries in both lists; with a single room the
    // move would leave DstList empty.
    if (d.Rooms->DstList->count() > 1) {
        d.Rooms->DstList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        d.Rooms->ExcludeBtn->click();
    }
    EXPECT_GT(d.Rooms->SrcList->count(), 0);
    SaveShotNormal(d, "TfEditZan.png");
}

TEST_F(Screenshots, DISABLED_EditTimeZan) {
    NewWindow();
    TRaspisaniy* Ras = &Demo(*Win);
    TPredRec key;
    TUpTables up;
    LoadSubject(*Ras, key, up);
    // Makes the lesson one of two subgroups with a second teacher, in the local tables only; the
    // schedule's own records stay as loaded. It has to precede the dialog, which gets these tables
    // in its constructor, and it is why gb[2] shows and gb[3] does not.
    up.UpZan[1].MaxPg = 2;
    up.UpZan[1].Prep[2] = Ras->Prep[2].Kod;
    TfEditTimeZan d(*Ras, *Dlg, Win.get(), Hand(key, 1), up.UpZan[1], up);
    EXPECT_TRUE(d.gb[2]->isVisibleTo(&d));
    EXPECT_FALSE(d.gb[3]->isVisibleTo(&d));
    EXPECT_FALSE(d.lPred->text().isEmpty());
    SaveShotNormal(d, "TfEditTimeZan.png");
}

TEST_F(Screenshots, DISABLED_SetPotoks) {
    NewWindow();
    TRaspisaniy* Ras = &Demo(*Win);
    ASSERT_GT(Ras->PotokCount, 0) << "the demo schedule has streams";
    // Room 3 goes in before room 1 on purpose: the text expected in column 3 lists the codes in
    // the order of adding, not of room number, with a comma after each.
    for (const TAudRec& a : {Ras->Aud[3], Ras->Aud[1]})
        Ras->AddPosAud({Ras->Potok[1].Name.View(), "", 0, a.KodAud});
    TfSetPotoks d(*Ras, *Dlg, Win.get());
    EXPECT_EQ(ModelRows(d, "sgPot"), Ras->PotokCount);
    EXPECT_EQ(d.sgPot->model()->index(0, 3).data().toString(),
              QString::fromStdString(U8(Ras->Aud[3].KodAud) + "," + U8(Ras->Aud[1].KodAud) + ","));
    SaveShotNormal(d, "TfSetPotoks.png", {640, 320});
}

TEST_F(Screenshots, DISABLED_EditPotok) {
    NewWindow();
    TRaspisaniy* Ras = &Demo(*Win);
    ASSERT_GT(Ras->PotokCount, 0);
    for (const TAudRec& a : {Ras->Aud[3], Ras->Aud[1]})
        Ras->AddPosAud({Ras->Potok[1].Name.View(), "", 0, a.KodAud});
    // The constructor takes no stream, so the one to edit is set in the document first.
    Ras->CurPotok = 1;
    TfEditPotok d(*Ras, *Dlg, Win.get());
    EXPECT_EQ(d.lbName->text(), QString::fromStdString(U8(Ras->Potok[1].Name)));
    EXPECT_NE(d.stGrPot->text(), "Группы в поток пока не включены");
    // The two rooms added above are the stream's whole list, and DstList holds the rest: with 12
    // rooms in the schedule it would show 10.
    EXPECT_EQ(d.Rooms->SrcList->count(), 2);
    EXPECT_EQ(d.Rooms->DstList->count(), Ras->AudCount - 2);
    EXPECT_TRUE(d.Rooms->sbUp->isEnabled());
    SaveShotNormal(d, "TfEditPotok.png");
}
