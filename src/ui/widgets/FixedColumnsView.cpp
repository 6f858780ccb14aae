/*
 * Overlays a second table view on the left edge of the first, so that the leading columns stay put
 * during sideways scrolling. Both views share one model and one selection model, and their
 * vertical scroll bars drive each other. The main view is the authority for column widths, row
 * height and selection settings, which are copied to the overlay on setModel, on resets and in
 * PlaceFixedPart. Scrolling to a cell is corrected so that the overlay does not cover it.
 */
#include "ui/widgets/FixedColumnsView.h"

#include <QHeaderView>
#include <QScrollBar>

TFixedColumnsView::TFixedColumnsView(int fixedColumns, QWidget* parent)
    : QTableView(parent), Fixed(new QTableView(this)), FixedColumns(fixedColumns) {
    Fixed->setFocusPolicy(Qt::NoFocus);
    Fixed->verticalHeader()->hide();
    Fixed->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Fixed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Fixed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Fixed->setFrameShape(QFrame::NoFrame);
    Fixed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Fixed->setWordWrap(false);
    Fixed->setContextMenuPolicy(Qt::CustomContextMenu);
    viewport()->stackUnder(Fixed);
    // scrollTo subtracts a pixel distance from the scroll bar's value, which is only right when
    // the bar counts pixels.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);

    connect(Fixed, &QTableView::pressed, this, &QTableView::pressed);
    connect(Fixed, &QTableView::clicked, this, &QTableView::clicked);
    connect(Fixed, &QTableView::doubleClicked, this, &QTableView::doubleClicked);
    // Both viewports start at the same point, so a position means the same in both.
    connect(Fixed, &QWidget::customContextMenuRequested, this,
            &QWidget::customContextMenuRequested);
    // The pair does not loop: setValue emits valueChanged only when the value really changes.
    connect(Fixed->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, Fixed->verticalScrollBar(),
            &QScrollBar::setValue);
    // The fixed part never scrolls sideways, also when the shared current cell
    // lies beyond its columns.
    connect(Fixed->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value != 0)
            Fixed->horizontalScrollBar()->setValue(0);
    });
    // Widths of the later columns do not matter to the overlay, whose extent is the sum of the
    // fixed ones.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column < FixedColumns) {
                    Fixed->setColumnWidth(column, size);
                    PlaceFixedPart();
                }
            });
}

void TFixedColumnsView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    Fixed->setModel(model);
    // Both views need the model first: setModel gives a view its own selection model, and a shared
    // one must belong to the same model.
    Fixed->setSelectionModel(selectionModel());
    Fixed->setSelectionMode(selectionMode());
    Fixed->setSelectionBehavior(selectionBehavior());
    Fixed->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    Fixed->horizontalHeader()->setMinimumSectionSize(horizontalHeader()->minimumSectionSize());
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        Fixed->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        for (int c = 0; c < FixedColumns; ++c)
            Fixed->setColumnWidth(c, columnWidth(c));
        PlaceFixedPart();
    });
    PlaceFixedPart();
}

// Gives 0 without a model, which hides the overlay, and stops early when the model has fewer
// columns than are fixed.
int TFixedColumnsView::FixedWidth() const {
    int width = 0;
    for (int c = 0; c < FixedColumns && model() && c < model()->columnCount(); ++c)
        width += columnWidth(c);
    return width;
}

void TFixedColumnsView::PlaceFixedPart() {
    // The fixed part covers the fixed columns of the header and the rows.
    Fixed->setSelectionMode(selectionMode());
    Fixed->setSelectionBehavior(selectionBehavior());
    Fixed->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // Starts right of the row header and inside the frame. The height spans column header and
    // viewport, so the rows of both views line up.
    Fixed->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), FixedWidth(),
                       viewport()->height() + horizontalHeader()->height());
    Fixed->setVisible(FixedWidth() > 0);
}

void TFixedColumnsView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    PlaceFixedPart();
}

void TFixedColumnsView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QScrollBar* h = horizontalScrollBar();
    // The base call may scroll sideways to reveal a fixed column that the overlay already shows,
    // so the old value is kept for putting back.
    const int before = h->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    if (index.column() < FixedColumns) {
        h->setValue(before); // a fixed column is always in sight
        return;
    }
    // A lesson column must not end up under the fixed part.
    const int hidden = FixedWidth() - visualRect(index).left();
    if (hidden > 0)
        h->setValue(h->value() - hidden);
}

// Keyboard moves scroll their target clear of the overlay before the new index is returned.
QModelIndex TFixedColumnsView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (next.isValid())
        scrollTo(next);
    return next;
}
