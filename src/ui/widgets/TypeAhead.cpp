#include "ui/widgets/TypeAhead.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

namespace {

// The search of a drop-down list: the letters typed so far, and when the
// last one came (a pause starts a new search, as the toolkit's own lists do).
class TListSearch : public QObject {
public:
    explicit TListSearch(QComboBox* combo) : QObject(combo), Combo(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != Combo)
            return false;
        if (e->type() == QEvent::FocusOut)
            Typed.clear();
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        if (!Since.isValid() || Since.elapsed() > QApplication::keyboardInputInterval())
            Typed.clear();
        // A blank before any letter opens the list, as it always did.
        if (Typed.isEmpty() && text == QStringLiteral(" "))
            return false;
        Typed += text;
        Since.start();
        const int row = Find(Typed);
        if (row >= 0 && row != Combo->currentIndex()) {
            Combo->setCurrentIndex(row);
            emit Combo->activated(row);
        }
        return true;
    }

private:
    // The first entry that begins with the text, else the first holding it.
    int Find(const QString& text) const {
        int holding = -1;
        for (int i = 0; i < Combo->count(); ++i) {
            const QString entry = Combo->itemText(i);
            if (entry.startsWith(text, Qt::CaseInsensitive))
                return i;
            if (holding < 0 && entry.contains(text, Qt::CaseInsensitive))
                holding = i;
        }
        return holding;
    }

    QComboBox* Combo;
    QString Typed;
    QElapsedTimer Since;
};

} // namespace

void FindAsYouType(QComboBox* combo) {
    // Thousands of entries of one height each: the list lays them out at once.
    if (auto* list = qobject_cast<QListView*>(combo->view()))
        list->setUniformItemSizes(true);
    if (!combo->isEditable()) {
        combo->installEventFilter(new TListSearch(combo));
        return;
    }
    auto* completer = new QCompleter(combo->model(), combo);
    completer->setObjectName(combo->objectName() + "Completer");
    completer->setCompletionColumn(combo->modelColumn());
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(15);
    // The box takes the completer's choice as its current entry.
    combo->setCompleter(completer);
}
