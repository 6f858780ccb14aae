#include "ui/grid/GridSearch.h"

#include "model/Cp1251.h"
#include "ui/main/Ras1.h"
#include "view/RaspGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

constexpr int SearchMessageMs = 4000;

} // namespace

TGridSearch::TGridSearch(TfRas& win, QLineEdit* field) : QObject(field), Win(win), Field(field) {
    connect(field, &QLineEdit::returnPressed, this, [this] { Next(); });
}

void TGridSearch::Focus() {
    if (QWidget* bar = Field->parentWidget(); bar && bar->isHidden())
        bar->show();
    Field->setFocus(Qt::ShortcutFocusReason);
    Field->selectAll();
}

void TGridSearch::Next() {
    const QString text = Field->text().trimmed();
    if (text != Searched) {
        Searched = text;
        Matches = FindColumns(Win.R1(), Cp(text.toStdString()));
        Index = -1;
    }
    if (Matches.empty()) {
        if (!text.isEmpty())
            Win.statusBar()->showMessage("Не найдено: " + text, SearchMessageMs);
        return;
    }
    Index = (Index + 1) % static_cast<int>(Matches.size());
    GoTo(Matches[static_cast<size_t>(Index)]);
    Win.statusBar()->showMessage(QString("Найдено: %1 из %2").arg(Index + 1).arg(Matches.size()),
                                 SearchMessageMs);
}

void TGridSearch::GoTo(const TFoundColumn& f) {
    TRaspisaniy& ras = Win.R1();
    if (ras.ViewMode != f.ViewMode)
        ras.SetViewMode(f.ViewMode); // reports the view, which rebuilds the grid
    auto& g = *static_cast<TRaspGrid*>(Win.Grid());
    if (f.Col >= g.ColCount())
        return;
    g.SetCol(f.Col);
    g.ScrollToCell(f.Col, std::max(g.Row(), 1));
}

// ---- the window's side ---------------------------------------------------------------

void TfRas::BuildSearch() {
    auto* field = new QLineEdit(tbTools);
    field->setObjectName("edSearch");
    field->setPlaceholderText("Поиск группы, преподавателя, аудитории");
    field->setMaximumWidth(260);
    tbTools->addSeparator();
    tbTools->addWidget(field);
    auto* search = new TGridSearch(*this, field);
    connect(Action("mSearch"), &QAction::triggered, search, [search] { search->Focus(); });
    connect(Action("mSearchNext"), &QAction::triggered, search, [search] { search->Next(); });
}
