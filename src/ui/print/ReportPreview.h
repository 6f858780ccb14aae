#pragma once
// The modal print preview of a report run: every page of the run in one
// QPrintPreviewDialog, from which the user prints, or saves the run as one
// PDF file with its "Сохранить в PDF..." item.

#include "reports/ReportRuns.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

class TDialogs;

class TfReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // pdfPreset: the file name the save dialog offers first.
    TfReportPreview(TReportDocument doc, TDialogs& dialogs, const QString& pdfPreset,
                    QWidget* parent = nullptr);

    const TReportDocument& Document() const { return Doc; }
    // Asks for a file name and writes the run there as one PDF.
    void SavePdf();

private:
    TReportDocument Doc;
    TDialogs& Dlg;
    QString PdfPreset;
};
