/*
 * Finds grid columns by the text typed in a search field and steps through the matches. Next
 * searches afresh only when the trimmed text has changed; otherwise it advances through the kept
 * matches, and GoTo brings each one into view, switching the view mode if needed. BuildSearch
 * creates the field and ties the search actions to Focus and Next.
 */
#include "ui/grid/GridSearch.h"

#include "model/Cp1251.h"
#include "ui/main/Ras1.h"
#include "view/RaspGrid.h"

#include <QAction>
#include <QCompleter>
#include <QLineEdit>
#include <QStatusBar>
#include <QStringListModel>
#include <QToolBar>

#include <algorithm>

namespace {

constexpr int SearchMessageMs = 4000;

} // namespace

TGridSearch::TGridSearch(TfRas& win, QLineEdit* field)
    : QObject(field), Win(win), Field(field), Names(new QStringListModel(this)) {
    connect(field, &QLineEdit::returnPressed, this, [this] { Next(); });
    auto* completer = new QCompleter(Names, this);
    completer->setObjectName("edSearchCompleter");
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setMaxVisibleItems(15);
    field->setCompleter(completer);
    // The names are taken afresh when typing begins, so that they follow the
    // lists; a choice goes to its column at once.
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Length 0 or 1 means the field was just cleared or begun, so the lists are not gathered
        // again on each further key.
        if (text.size() <= 1)
            Names->setStringList(CompletionNames(Win.R1()));
    });
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) {
                // Setting the text from code does not emit textEdited, so the name list is not
                // rebuilt here.
                Field->setText(name);
                Next();
            });
}

QStringList TGridSearch::CompletionNames(const TRaspisaniy& ras) {
    QStringList names;
    names.reserve(ras.GrCount + ras.PrepCount + ras.AudCount);
    for (int i = 1; i <= ras.GrCount; ++i)
        names << QString::fromStdString(U8(ras.Gr[static_cast<size_t>(i)].Name));
    for (int i = 1; i <= ras.PrepCount; ++i)
        names << QString::fromStdString(U8(ras.Prep[static_cast<size_t>(i)].Fam));
    for (int i = 1; i <= ras.AudCount; ++i)
        names << QString::fromStdString(U8(ras.Aud[static_cast<size_t>(i)].KodAud));
    names.removeAll(QString());
    // A name found in more than one list is offered once; Next still searches by text, not by the
    // entry chosen.
    names.removeDuplicates();
    return names;
}

void TGridSearch::Focus() {
    // A hidden field cannot take the focus, so its bar is shown first.
    if (QWidget* bar = Field->parentWidget(); bar && bar->isHidden())
        bar->show();
    Names->setStringList(CompletionNames(Win.R1()));
    Field->setFocus(Qt::ShortcutFocusReason);
    Field->selectAll();
}

void TGridSearch::Next() {
    const QString text = Field->text().trimmed();
    if (text != Searched) {
        Searched = text;
        Matches = FindColumns(Win.R1(), Cp(text.toStdString()));
        // One before the first match, since the step below adds 1 before use.
        Index = -1;
    }
    if (Matches.empty()) {
        if (!text.isEmpty())
            Win.statusBar()->showMessage("Не найдено: " + text, SearchMessageMs);
        return;
    }
    // Wraps round: with 3 matches Index runs from -1 to 0, 1, 2 and then (2 + 1) % 3 = 0, shown to
    // the user as 1 of 3.
    Index = (Index + 1) % static_cast<int>(Matches.size());
    GoTo(Matches[static_cast<size_t>(Index)]);
    Win.statusBar()->showMessage(QString("Найдено: %1 из %2").arg(Index + 1).arg(Matches.size()),
                                 SearchMessageMs);
}

void TGridSearch::GoTo(const TFoundColumn& f) {
    TRaspisaniy& ras = Win.R1();
    // The view is switched before the column is used, because f.Col counts columns in the view of
    // the match.
    if (ras.ViewMode != f.ViewMode)
        ras.SetViewMode(f.ViewMode); // reports the view, which rebuilds the grid
    auto& g = *static_cast<TRaspGrid*>(Win.Grid());
    if (f.Col >= g.ColCount())
        return;
    g.SetCol(f.Col);
    // Keeps the current row but scrolls to row 1 at least, so a current row of 0 is not the
    // target.
    g.ScrollToCell(f.Col, std::max(g.Row(), 1));
    // The information panel shows the group found, as a double click on its
    // column would.
    Win.RefreshInfo();
}

// ---- the window's side ---------------------------------------------------------------

void TfRas::BuildSearch() {
    auto* field = new QLineEdit(tbTools);
    field->setObjectName("edSearch");
    field->setPlaceholderText("Поиск группы, преподавателя, аудитории");
    field->setMaximumWidth(260);
    tbTools->addSeparator();
    tbTools->addWidget(field);
    // The field owns the search object, so no pointer to it is kept; the connections below end
    // with it.
    auto* search = new TGridSearch(*this, field);
    connect(Action("mSearch"), &QAction::triggered, search, [search] { search->Focus(); });
    connect(Action("mSearchNext"), &QAction::triggered, search, [search] { search->Next(); });
}
