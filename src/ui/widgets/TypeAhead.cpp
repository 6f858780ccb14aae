#include "ui/widgets/TypeAhead.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>

#include <functional>

namespace {

// The letters typed in quick succession: a pause longer than the toolkit's
// own lists allow starts a new search.
class TTypedLetters {
public:
    // Adds the letter the key types; false when it types none, and for a
    // blank before any letter, which keeps its usual meaning (it opens a
    // list, or chooses a menu item in some styles).
    bool Add(const QKeyEvent& key) {
        const QString text = key.text();
        if (text.isEmpty() || !text.at(0).isPrint() ||
            (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        if (!Since.isValid() || Since.elapsed() > QApplication::keyboardInputInterval())
            Typed.clear();
        if (Typed.isEmpty() && text == QStringLiteral(" "))
            return false;
        Typed += text;
        Since.start();
        return true;
    }
    void Clear() { Typed.clear(); }
    const QString& Text() const { return Typed; }

private:
    QString Typed;
    QElapsedTimer Since;
};

// The first of the count entries that begins with the text, else the first
// holding it, whatever the case; -1 when none holds it. An entry the text
// callback gives as null is passed over.
int FirstHolding(int count, const std::function<QString(int)>& entryAt, const QString& text) {
    int holding = -1;
    for (int i = 0; i < count; ++i) {
        const QString entry = entryAt(i);
        if (entry.isNull())
            continue;
        if (entry.startsWith(text, Qt::CaseInsensitive))
            return i;
        if (holding < 0 && entry.contains(text, Qt::CaseInsensitive))
            holding = i;
    }
    return holding;
}

// The search of a drop-down list.
class TListSearch : public QObject {
public:
    explicit TListSearch(QComboBox* combo) : QObject(combo), Combo(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != Combo)
            return false;
        if (e->type() == QEvent::FocusOut)
            Typed.Clear();
        if (e->type() != QEvent::KeyPress || !Typed.Add(*static_cast<QKeyEvent*>(e)))
            return false;
        const int row = FirstHolding(
            Combo->count(), [this](int i) { return Combo->itemText(i); }, Typed.Text());
        if (row >= 0 && row != Combo->currentIndex()) {
            Combo->setCurrentIndex(row);
            emit Combo->activated(row);
        }
        return true;
    }

private:
    QComboBox* Combo;
    TTypedLetters Typed;
};

// The search of a menu: the item found becomes the active one.
class TMenuSearch : public QObject {
public:
    explicit TMenuSearch(QMenu* menu) : QObject(menu), Menu(menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != Menu)
            return false;
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            Typed.Clear();
        if (e->type() != QEvent::KeyPress || !Typed.Add(*static_cast<QKeyEvent*>(e)))
            return false;
        const QList<QAction*> items = Menu->actions();
        // Separators, hidden and disabled items cannot be chosen: passed over.
        const int found = FirstHolding(
            static_cast<int>(items.size()),
            [&items](int i) {
                const QAction* a = items[i];
                return a->isSeparator() || !a->isVisible() || !a->isEnabled()
                           ? QString()
                           : ShownCaption(a->text());
            },
            Typed.Text());
        if (found >= 0)
            Menu->setActiveAction(items[found]);
        return true;
    }

private:
    QMenu* Menu;
    TTypedLetters Typed;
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

QString ShownCaption(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&')
            out += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == '&')
            out += caption[++i];
    }
    return out;
}

void FindAsYouType(QMenu* menu) {
    menu->installEventFilter(new TMenuSearch(menu));
}
