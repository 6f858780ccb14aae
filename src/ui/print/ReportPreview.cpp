/*
 * Shows a finished report run in Qt's print preview and can write the same run to a PDF file. The
 * dialog keeps the document in Doc, and both painting and saving draw from it, each inside
 * Guarded.
 */
#include "ui/print/ReportPreview.h"

#include "reports/ReportRender.h"
#include "ui/help/Help.h"
#include "ui/main/Dialogs.h"

#include <QAction>
#include <QToolBar>

namespace {

QPrinter& PreparedPrinter(QPrinter& printer, const TReportDocument& doc) {
    // The pages carry their own margins.
    printer.setFullPage(true);
    printer.setPageOrientation(doc.Orientation == TPageOrientation::Portrait
                                   ? QPageLayout::Portrait
                                   : QPageLayout::Landscape);
    return printer;
}

} // namespace

TfReportPreview::TfReportPreview(TReportDocument doc, TDialogs& dialogs, const QString& pdfPreset,
                                 QWidget* parent)
    : QPrintPreviewDialog(parent), Doc(std::move(doc)), Dlg(dialogs), PdfPreset(pdfPreset) {
    setObjectName("fReportPreview");
    setWindowTitle("Предварительный просмотр");
    InstallHelpKey(*this, Dlg, [this] { return objectName(); });
    // The dialog's own printer, set up for the run's pages.
    PreparedPrinter(*printer(), Doc);
    // The printer is prepared again at each request, so an orientation picked in the preview gives
    // way to the document's own.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        Guarded(Dlg, [&] { PaintReport(PreparedPrinter(*p, Doc), Doc); });
    });
    // The toolbar is looked up among the children because QPrintPreviewDialog offers no accessor
    // for it. Without one the item is left out.
    if (auto* bar = findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* save = bar->addAction("Сохранить в PDF...");
        save->setObjectName("actSavePdf");
        connect(save, &QAction::triggered, this, [this] { SavePdf(); });
    }
}

void TfReportPreview::SavePdf() {
    Guarded(Dlg, [&] {
        const std::optional<QString> path =
            Dlg.SaveFileName("Сохранить в PDF", "Документ PDF (*.pdf)", PdfPreset);
        // No path means no file name was chosen, and nothing is written.
        if (path)
            WriteReportPdf(Doc, *path);
    });
}
