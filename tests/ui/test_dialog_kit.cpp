// The shared widgets of the dialogs: the Enter-key grid, the two-list
// chooser, the button row and the table model over the document's lists.

#include "UiSupport.h"
#include "model/ERasError.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/EnterGrid.h"
#include "ui/widgets/RasDialog.h"
#include "ui/widgets/RasListModel.h"
#include "ui/widgets/TwoListChooser.h"

#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the shared dialog widgets one at a time, drives them through key events, clicks and
// direct calls, and compares what they then hold. Press() and Select() supply the input, and the
// results are read back as plain rows, item texts, selections and dialog results. The chooser
// tests fill both lists, select, move and then check both sides, since an item must leave one list
// as it enters the other. Near the end a small dialog counts its own actions and refreshes, which
// makes the path from a click through the error handler to the refresh measurable.
void Press(QWidget* w, Qt::Key key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The old selection is cleared first, so exactly the given zero-based rows end up selected. Each
// row must exist, because item() returns null past the end and the result is used at once.
void Select(QListWidget* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (int r : rows)
        list->item(r)->setSelected(true);
}

// Only the source flag is set; the destination keeps the default, and the tests using these
// options expect its items in order too.
TTwoListChooser::TOptions SortedBoth() {
    TTwoListChooser::TOptions o;
    o.SrcSorted = true;
    return o;
}

} // namespace

class DialogKit : public ::testing::Test {
protected:
    // Qt widgets cannot be constructed without an application object, so this runs before each
    // test body builds one.
    void SetUp() override { TestApp(); }
};

TEST_F(DialogKit, EnterWalksTheCellsRowByRowAndStopsAtTheLastCell) {
    TEnterGrid g("sg", {"a", "b"}, nullptr);
    g.SetRows({{"1", "2"}, {"3", "4"}});
    g.setCurrentCell(0, 0);
    // From (0, 0) Enter goes right, then wraps to the first column of the next row. The fourth
    // press starts at the last cell (1, 1) and has to stay there.
    const std::pair<int, int> expected[] = {{0, 1}, {1, 0}, {1, 1}, {1, 1}};
    for (auto [r, c] : expected) {
        Press(&g, Qt::Key_Return);
        EXPECT_EQ(g.currentRow(), r);
        EXPECT_EQ(g.currentColumn(), c);
    }
    // At the last cell the step reports false, and the rows are compared again to show that Enter
    // neither added a row nor changed a text.
    EXPECT_FALSE(g.EnterStep());
    EXPECT_EQ(g.Rows(), (QList<QStringList>{{"1", "2"}, {"3", "4"}}));
}

TEST_F(DialogKit, GridRowsAppendAndRemove) {
    TEnterGrid g("sg", {"a"}, nullptr);
    g.SetRows({{"x"}, {"y"}, {"z"}});
    g.AppendRow({"new"});
    // Appending also moves the cursor: three rows existed, so the new one has index 3 and is
    // current.
    EXPECT_EQ(g.currentRow(), 3);
    g.RemoveRowAt(1);
    EXPECT_EQ(g.Rows(), (QList<QStringList>{{"x"}, {"z"}, {"new"}}));
    g.RemoveRowAt(7); // out of range: nothing
    EXPECT_EQ(g.rowCount(), 3);
}

TEST_F(DialogKit, ChooserMovesSelectedIntoTheTargetsOrderAndSelectsThePosition) {
    TTwoListChooser ch(SortedBoth(), nullptr);
    ch.SetSrcItems({"в", "а", "д", "б"});
    EXPECT_EQ(ch.SrcItems(), (QStringList{"а", "б", "в", "д"}));
    ch.SetDstItems({"г"});
    // Rows count in the sorted list а, б, в, д, not in the order given above, so 1 and 2 are "б"
    // and "в".
    Select(ch.SrcList, {1, 2});
    ch.MoveSelected(TTwoListChooser::TDir::ToDst);
    EXPECT_EQ(ch.SrcItems(), (QStringList{"а", "д"}));
    EXPECT_EQ(ch.DstItems(), (QStringList{"б", "в", "г"}));
    // The item now at the first selected position is selected.
    ASSERT_EQ(ch.SrcList->selectedItems().size(), 1);
    // The first selected row was 1; with "б" and "в" gone, row 1 holds "д".
    EXPECT_EQ(ch.SrcList->selectedItems()[0]->text(), "д");
    // Past the end: the last item.
    Select(ch.SrcList, {1});
    // Moving "д" from row 1 leaves a single item, so position 1 no longer exists and the selection
    // falls back to row 0.
    ch.MoveSelected(TTwoListChooser::TDir::ToDst);
    EXPECT_EQ(ch.SrcList->selectedItems()[0]->text(), "а");
    // Nothing selected: nothing moves.
    ch.SrcList->clearSelection();
    ch.MoveSelected(TTwoListChooser::TDir::ToDst);
    EXPECT_EQ(ch.SrcItems(), (QStringList{"а"}));
}

TEST_F(DialogKit, ChooserMoveAllAndATargetKeepsOneItemPerKey) {
    TTwoListChooser ch(SortedBoth(), nullptr);
    // Items count as the same when their first letters match, so "а1" collides with the "а2"
    // already in the target.
    ch.SameKey = [](const QString& a, const QString& b) { return a.left(1) == b.left(1); };
    ch.SetSrcItems({"а1", "б1"});
    ch.SetDstItems({"а2"});
    int changed = 0;
    QObject::connect(&ch, &TTwoListChooser::Changed, [&] { ++changed; });
    ch.MoveAll(TTwoListChooser::TDir::ToDst);
    // "а1" leaves the source although the target keeps its own "а2": two items moved, but the
    // target grew by one.
    EXPECT_TRUE(ch.SrcItems().isEmpty());
    EXPECT_EQ(ch.DstItems(), (QStringList{"а2", "б1"}));
    // The signal comes once for the whole move, not once per item.
    EXPECT_EQ(changed, 1);
}

TEST_F(DialogKit, ARefusedItemStopsTheMoveAndStaysWhereItWas) {
    TTwoListChooser ch(SortedBoth(), nullptr);
    ch.SetDstItems({"а", "б", "в"});
    QStringList seen;
    // The hook is asked before an item changes lists, so throwing keeps that item in place. "б"
    // throws before it is recorded, which leaves only accepted items in seen.
    ch.OnMove = [&seen](const QString& item, TTwoListChooser::TDir dir) {
        EXPECT_EQ(dir, TTwoListChooser::TDir::ToSrc);
        if (item == "б")
            throw ERasError("нельзя");
        seen << item;
    };
    // MoveAll goes from the first item: "а" moves, "б" is refused and "в" is not tried. The
    // exception reaches the caller, and what has already moved is not rolled back.
    EXPECT_THROW(ch.MoveAll(TTwoListChooser::TDir::ToSrc), ERasError);
    EXPECT_EQ(seen, (QStringList{"а"}));
    EXPECT_EQ(ch.SrcItems(), (QStringList{"а"}));
    EXPECT_EQ(ch.DstItems(), (QStringList{"б", "в"}));
    // Selected ones walk from the last to the first: "в" moves, then "б" is refused.
    seen.clear();
    Select(ch.DstList, {0, 1});
    EXPECT_THROW(ch.MoveSelected(TTwoListChooser::TDir::ToSrc), ERasError);
    EXPECT_EQ(seen, (QStringList{"в"}));
    EXPECT_EQ(ch.SrcItems(), (QStringList{"а", "в"}));
    EXPECT_EQ(ch.DstItems(), (QStringList{"б"}));
}

TEST_F(DialogKit, ChooserUpAndDownReorderTheChosenList) {
    TTwoListChooser::TOptions o;
    o.Reorder = true;
    TTwoListChooser ch(o, nullptr);
    // The arrow buttons are used through their pointers below, so a missing one must end the test
    // here.
    ASSERT_NE(ch.sbUp, nullptr);
    ch.SetSrcItems({"в", "а", "б"});
    Select(ch.SrcList, {2});
    ch.sbUp->click();
    EXPECT_EQ(ch.SrcItems(), (QStringList{"в", "б", "а"}));
    // The selection travels with the item, from row 2 to row 1, which lets the following MoveUp()
    // calls carry on with "б".
    EXPECT_TRUE(ch.SrcList->item(1)->isSelected());
    ch.MoveUp();
    ch.MoveUp(); // already first
    EXPECT_EQ(ch.SrcItems(), (QStringList{"б", "в", "а"}));
    ch.SrcList->clearSelection();
    ch.sbDown->click(); // none selected: the first item
    EXPECT_EQ(ch.SrcItems(), (QStringList{"в", "б", "а"}));
}

TEST_F(DialogKit, ListModelReadsTheOneBasedListThroughItsFunctions) {
    std::vector<QString> list = {"", "один", "два"}; // index 0 unused
    // Both functions capture the list by reference, so the model sees later changes to it. The
    // count leaves out the unused slot 0, and model row r shows list item r + 1: index (1, 1)
    // reads list[2].
    TRasListModel m(
        {"№", "Имя"}, [&list] { return int(list.size()) - 1; },
        [&list](int k, int c) { return c == 0 ? QString::number(k) : list[k]; }, nullptr);
    TListTable t("sg", &m, {30, 60}, nullptr);
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Имя");
    EXPECT_EQ(m.data(m.index(1, 1), Qt::DisplayRole).toString(), "два");
    // Zero means that no item is current, which works because real items start at 1.
    EXPECT_EQ(t.CurrentItem(), 0);
    t.SelectItem(2);
    EXPECT_EQ(t.CurrentItem(), 2);
    // The current item 2 disappears, and after Reload() the table settles on the last one left,
    // item 1.
    list.pop_back();
    t.Reload();
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(t.CurrentItem(), 1);
}

TEST_F(DialogKit, ButtonRowNamesItsButtonsAndCloses) {
    QDialog d;
    auto* row = new TButtonRow(&d);
    QPushButton* ok = row->AddClose();
    QPushButton* cancel = row->AddCancel();
    QPushButton* help = row->AddHelp();
    EXPECT_EQ(ok->objectName(), "sbOk");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->objectName(), "sbCancel");
    EXPECT_EQ(cancel->text(), "Отмена");
    EXPECT_EQ(help->objectName(), "sbHelp");
    EXPECT_EQ(help->text(), "Справка");
    help->click();
    // Help must leave the dialog's result alone. Rejected is also 0, so Cancel is tested only
    // after OK has made the result Accepted.
    EXPECT_EQ(d.result(), 0);
    ok->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    cancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

namespace {

// A dialog whose one button adds a lesson type or refuses to, and which
// counts its refreshes.
class TCountingDialog : public TRasDialog {
public:
    TCountingDialog(TRaspisaniy& ras, TDialogs& dialogs) : TRasDialog(ras, dialogs, nullptr) {
        auto* row = new TButtonRow(this);
        Go = row->Add("sbGo", "Go");
        OnClick(Go, [this] {
            // The throw comes before the counter, so Done tells whether the action ran to its end.
            if (Refuse)
                throw ERasError("Нельзя");
            ++Done;
        });
    }
    QPushButton* Go = nullptr;
    bool Refuse = false;
    int Done = 0;
    int Refreshes = 0;

protected:
    void Refresh() override { ++Refreshes; }
};

} // namespace

TEST_F(DialogKit, AnActionRunsUnderTheErrorHandlerAndTheDialogRefreshesAfterIt) {
    // The dialog takes both objects by reference, so they are declared first and destroyed after
    // it.
    TRaspisaniy ras;
    TScriptedDialogs dialogs;
    TCountingDialog d(ras, dialogs);
    d.Go->click();
    EXPECT_EQ(d.Done, 1);
    EXPECT_EQ(d.Refreshes, 1);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    // A refusal shows its message, skips the rest of the action and the
    // dialog still shows the document as it is.
    d.Refuse = true;
    d.Go->click();
    EXPECT_EQ(d.Done, 1);
    EXPECT_EQ(d.Refreshes, 2);
    EXPECT_EQ(dialogs.Errors, QStringList({"Нельзя"}));
}

TEST_F(DialogKit, ARowSetToTheRightEndsWithItsButtons) {
    for (const bool right : {false, true}) {
        QDialog d;
        auto* row = right ? new TButtonRow(&d, Qt::Horizontal, Qt::AlignRight) : new TButtonRow(&d);
        QPushButton* ok = row->AddOk();
        QPushButton* cancel = row->AddCancel();
        auto* lay = new QVBoxLayout(&d);
        // Without margins the row spans the whole dialog, and the space beside the buttons comes
        // from the row alone.
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(row);
        d.resize(600, 60);
        d.show();
        // Button positions are only meaningful once the dialog is shown and its pending layout
        // events have run.
        QApplication::processEvents();
        EXPECT_LT(ok->geometry().right(), cancel->geometry().left()) << right;
        if (right) {
            // QRect::right() is left + width - 1, so a button flush with the edge of a 600 pixel
            // row ends at 599.
            EXPECT_EQ(cancel->geometry().right(), row->width() - 1);
        } else {
            // Centred: as much room on either side.
            EXPECT_NEAR(ok->geometry().left(), row->width() - 1 - cancel->geometry().right(), 1);
        }
    }
}
