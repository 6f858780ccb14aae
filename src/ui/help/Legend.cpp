/*
 * Builds the legend window: sample cells and drag hints drawn as pictures beside their captions,
 * and below them the program's version, licence and libraries. The constructor lays out the boxes
 * made by the three Build methods, which take their contents from LegendCells, LegendHints and the
 * functions of AboutInfo. Pictures are painted into images by shared drawing functions such as
 * RenderDrawList and PaintDropTint, not loaded from files. InstallLegend connects the window to a
 * menu action and a status bar button and reuses an open legend. The window's position is loaded
 * at construction and saved at each hide.
 */
#include "ui/help/Legend.h"

#include "ui/help/AboutInfo.h"
#include "ui/help/Help.h"
#include "ui/help/LegendSamples.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/Ras1.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/MakeWidgets.h"
#include "view/GridFonts.h"
#include "view/RaspGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* Picture(const char* name, const QImage& image, QWidget* parent) {
    auto* l = NewLabel(name, QString(), parent);
    l->setPixmap(QPixmap::fromImage(image));
    // The fixed size keeps the layout from stretching the label beyond its picture.
    l->setFixedSize(image.size());
    return l;
}

QLabel* Caption(const QString& name, const QString& text, QWidget* parent) {
    QLabel* l = NewLabel(name, text, parent);
    l->setWordWrap(true);
    return l;
}

// The grid's line colour around a picture, as between the grid's cells.
void FrameCell(QPainter& p, const QSize& size) {
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the given width and height, hence the -1: in an
    // image 102 wide the right line falls on pixel 101, the last one.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

} // namespace

TfLegend::TfLegend(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fLegend");
    setWindowTitle("Условные обозначения");
    setModal(false);

    // The marks and the hints side by side, what the program is below them.
    auto* columns = new QGridLayout;
    // The marks span rows 0 and 1 while the hints take row 0 only. Row 1 gets the spare height, so
    // the hints stay at the top beside a taller list of marks.
    columns->addWidget(BuildMarks(), 0, 0, 2, 1);
    columns->addWidget(BuildHints(), 0, 1);
    columns->setRowStretch(1, 1);
    columns->addWidget(BuildAbout(), 2, 0, 1, 2);
    columns->setColumnStretch(0, 1);
    columns->setColumnStretch(1, 1);

    // The legend stays open beside the window: its button closes it.
    auto* buttons = new TButtonRow(this, Qt::Horizontal, Qt::AlignRight);
    // Closing hides the window, so hideEvent runs and saves its position.
    connect(buttons->Add("btClose", "Закрыть"), &QPushButton::clicked, this, &QDialog::close);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(columns, 1);
    lay->addWidget(buttons);
    LoadFormPos(this);
}

QImage TfLegend::CellPicture(const TLegendCell& cell) const {
    // One pixel of grid line on each side, as the cell stands in the grid.
    QImage img(cell.Width + 2, cell.Height + 2, QImage::Format_RGB32);
    // The image starts uninitialised, so it is filled first. The fill is the line colour: a cell
    // of 100 by 40 gets an image of 102 by 42, and the pixel left around it becomes its frame.
    img.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&img);
    // The shift lets the cell's items keep coordinates that start at 0, 0.
    p.translate(1, 1);
    const TGridFonts fonts(font());
    TGridTextCache cache;
    RenderDrawList(p, cell.Items, {0, 0, cell.Width, cell.Height}, fonts, palette(), cache);
    return img;
}

QImage TfLegend::HintPicture(const TLegendHint& hint) const {
    QImage img(EntityColWidth + 2, HourRowHeight + 2, QImage::Format_RGB32);
    img.fill(palette().color(QPalette::Base));
    QPainter p(&img);
    FrameCell(p, img.size());
    // The cell starts at 1, 1, just inside the frame, so the hint's colours do not cover the grid
    // line.
    const QRect cell(1, 1, EntityColWidth, HourRowHeight);
    // The tint goes first so that the outline is painted over it.
    PaintDropTint(p, cell, hint.Color);
    PaintDropOutline(p, cell, hint.Color);
    return img;
}

QWidget* TfLegend::BuildMarks() {
    auto* box = new QGroupBox("Обозначения в сетке", this);
    box->setObjectName("gbLegendGrid");
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const TLegendCell& c : LegendCells()) {
        grid->addWidget(Picture(c.Name, CellPicture(c), box), row, 0, Qt::AlignTop);
        // The caption's object name is the picture's name with "Text" added, which keeps the two
        // labels apart when looked up by name.
        grid->addWidget(Caption(QString(c.Name) + "Text", c.Caption, box), row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // After the loop row is the first free row; giving it the stretch packs the samples at the
    // top. With 5 samples in rows 0 to 4, the empty row 5 takes the spare height.
    grid->setRowStretch(row, 1);
    return box;
}

QWidget* TfLegend::BuildHints() {
    auto* box = new QGroupBox("Подсказки при перетаскивании занятия", this);
    box->setObjectName("gbLegendHints");
    auto* grid = new QGridLayout(box);
    auto* intro = Caption("lHintsIntro",
                          "Ячейка под курсором обводится цветом проверки размещения; её текст "
                          "виден в строке состояния.",
                          box);
    grid->addWidget(intro, 0, 0, 1, 2);
    // Row 0 holds the introduction across both columns, so the hints start at row 1.
    int row = 1;
    for (const TLegendHint& h : LegendHints()) {
        grid->addWidget(Picture(h.Name, HintPicture(h), box), row, 0, Qt::AlignTop);
        grid->addWidget(Caption(QString(h.Name) + "Text", h.Caption, box), row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* TfLegend::BuildAbout() {
    auto* box = new QGroupBox("О программе", this);
    box->setObjectName("gbAbout");
    auto* lay = new QVBoxLayout(box);
    auto* name = Caption("lProgram", "ТАВРИЛО - Расписание занятий", box);
    QFont f = name->font();
    f.setBold(true);
    name->setFont(f);
    lay->addWidget(name);
    lay->addWidget(Caption("lVersion", "Версия " + ProgramVersion(), box));
    lay->addWidget(Caption("lLicence", "Лицензия: " + ProgramLicence(), box));

    const std::vector<TLibraryInfo> libs = UsedLibraries();
    auto* table = new QTableWidget(static_cast<int>(libs.size()), 4, box);
    table->setObjectName("tbLibraries");
    table->setHorizontalHeaderLabels({"Библиотека", "Версия", "Лицензия", "Для чего"});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int i = 0; i < static_cast<int>(libs.size()); ++i) {
        const TLibraryInfo& l = libs[static_cast<size_t>(i)];
        // A library without a version stays in the table, with a text in place of a blank cell.
        const QString version = l.Version.isEmpty() ? QStringLiteral("не найдена") : l.Version;
        const QString cells[] = {l.Name, version, l.Licence, l.Use};
        // The 4 must agree with the table's column count, the header labels and the cells array.
        // The table takes ownership of each item.
        for (int c = 0; c < 4; ++c)
            table->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    table->setFocusPolicy(Qt::NoFocus);
    // With both scroll bars off, anything outside the table's area could not be reached by them,
    // so the sizes set below have to cover all the cells.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns are sized before rows, because the height a wrapped text needs depends on its
    // column's width.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // All the rows in view, without scrolling.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->verticalHeader()->length() + 2 * table->frameWidth());
    int width = 2 * table->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    // The width is a minimum, not fixed, so the table can grow with the window and the stretched
    // last column takes the extra.
    table->setMinimumWidth(width);
    lay->addWidget(table);
    return box;
}

void TfLegend::hideEvent(QHideEvent* event) {
    // Hiding covers closing as well, so the position is saved either way and LoadFormPos can
    // restore it for the next legend built.
    SaveFormPos(this);
    TRasDialog::hideEvent(event);
}

void InstallLegend(TfRas& win, QAction* item) {
    auto show = [&win] {
        // The legend is found by the object name its constructor sets, so no pointer to it is
        // kept. One that exists is shown and raised again; otherwise a new one is made as a child
        // of the window.
        auto* legend = win.findChild<TfLegend*>("fLegend", Qt::FindDirectChildrenOnly);
        if (!legend)
            legend = new TfLegend(win.R1(), win.Dialogs(), &win);
        legend->show();
        legend->raise();
        legend->activateWindow();
    };
    QObject::connect(item, &QAction::triggered, &win, show);

    auto* button = new QToolButton(win.statusBar());
    button->setObjectName("btLegend");
    button->setText("?");
    // The text is copied once, so a later change of the item's text does not reach the tooltip.
    button->setToolTip(item->text());
    button->setAutoRaise(true);
    // The button triggers the menu item instead of calling show itself, so both ways of opening
    // share one path.
    QObject::connect(button, &QToolButton::clicked, item, &QAction::trigger);
    win.statusBar()->addPermanentWidget(button);
}
