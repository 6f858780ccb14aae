#pragma once
// TTwoListChooser: two lists side by side with the buttons that move items
// between them. The left list SrcList holds the chosen items (in order of
// preference, or sorted), the right list DstList the others (sorted); both
// allow multiple selection. The buttons between them:
//
//     IncludeBtn  moves the selected items of SrcList to DstList
//     IncAllBtn   moves all items of SrcList to DstList
//     ExcludeBtn  moves the selected items of DstList to SrcList
//     ExAllBtn    moves all items of DstList to SrcList
//     sbUp/sbDown move the first selected item of SrcList up or down (only
//                 when the chooser is made with reordering)
//
// Moving the selected items walks the source from its last item to its first,
// moving all items walks it from first to last; each item goes through the
// OnMove hook (which may refuse it by throwing: the move stops there, items
// moved before stay moved) and is then added to the target unless the target
// already holds an item of the same key (SameKey, exact text by default), and
// removed from the source. A sorted list places an added item in its order
// (Russian alphabetical order of the texts). After a move the source keeps the
// focus and the item at the position of the first selected item (the last
// item when that position is past the end, the first when nothing was
// selected) is selected; then Changed is emitted, so that the dialog can
// re-enable its buttons.
//
// The lists sit in group boxes titled by the caller; SrcBox()->layout() and
// DstBox()->layout() are vertical layouts that take further widgets.

#include <QStringList>
#include <QWidget>

#include <functional>

class QGroupBox;
class QListWidget;
class QToolButton;

class TTwoListChooser : public QWidget {
    Q_OBJECT
public:
    enum class TDir { ToDst, ToSrc };
    struct TOptions {
        QString SrcTitle, DstTitle;
        bool SrcSorted = false;
        bool DstSorted = true;
        bool Reorder = false; // sbUp and sbDown beside SrcList
        // Tool tips of IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn.
        QStringList Hints;
    };

    TTwoListChooser(const TOptions& options, QWidget* parent);

    QListWidget* SrcList = nullptr;
    QListWidget* DstList = nullptr;
    QToolButton* IncludeBtn = nullptr;
    QToolButton* IncAllBtn = nullptr;
    QToolButton* ExcludeBtn = nullptr;
    QToolButton* ExAllBtn = nullptr;
    QToolButton* sbUp = nullptr;
    QToolButton* sbDown = nullptr;

    QGroupBox* SrcBox() const { return SrcGroup; }
    QGroupBox* DstBox() const { return DstGroup; }

    // Called for each item before it moves; throw to refuse it.
    std::function<void(const QString& item, TDir dir)> OnMove;
    // Whether two items stand for the same thing (a target never gets two).
    std::function<bool(const QString& a, const QString& b)> SameKey;

    // The lists' texts, in order.
    QStringList SrcItems() const;
    QStringList DstItems() const;
    void SetSrcItems(const QStringList& items);
    void SetDstItems(const QStringList& items);
    // Adds an item to a list in its order (sorted lists) or at its end.
    void AddItem(QListWidget* list, const QString& text);
    // Whether list holds an item of the same key as text.
    bool Holds(const QListWidget* list, const QString& text) const;

    // The moves the buttons run; a refusal of OnMove propagates to the caller
    // (the buttons run them under the dialog's error handler, see Guard).
    void MoveSelected(TDir dir);
    void MoveAll(TDir dir);
    void MoveUp();
    void MoveDown();
    // The first selected row of a list; -1 when nothing is selected.
    static int GetFirstSelection(const QListWidget* list);
    // Selects the item at row (clamped to the list) as the only selection.
    static void SetItem(QListWidget* list, int row);

    // How the buttons run a move: the dialog passes its error handler here.
    std::function<void(const std::function<void()>&)> Guard = [](const auto& f) { f(); };

signals:
    void Changed();

private:
    QListWidget* Source(TDir dir) const { return dir == TDir::ToDst ? SrcList : DstList; }
    QListWidget* Target(TDir dir) const { return dir == TDir::ToDst ? DstList : SrcList; }
    bool Sorted(const QListWidget* list) const;
    void MoveOne(QListWidget* from, QListWidget* to, int row, TDir dir);
    void Finish(QListWidget* from, int firstSelected);

    TOptions Opt;
    QGroupBox* SrcGroup = nullptr;
    QGroupBox* DstGroup = nullptr;
};
