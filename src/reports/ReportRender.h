#pragma once
// Draws laid-out report pages with QPainter: on any paged device (a printer or
// a PDF writer), into one PDF file, or into an image.

#include "draw/DrawRender.h"
#include "reports/ReportRuns.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Arial (or the platform's sans-serif in its place) sized in tenths of a millimetre.
class TReportFonts : public TDrawFonts {
public:
    TReportFonts();

protected:
    void SetSize(QFont& font, int fontSize) const override;
};

// Draws one page; scale: device pixels per tenth of a millimetre.
void PaintReportPage(QPainter& p, const TReportPage& page, double scale, const TReportFonts& fonts);

// Sets the device to A4 in the document's orientation, without margins (the
// pages carry their own), and draws every page on it. An empty document
// leaves one blank page.
void PaintReport(QPagedPaintDevice& device, const TReportDocument& doc);

// Writes the document as one PDF file, the way the schedule is saved
// (SaveFileSafely). Throws ERasError when the file cannot be written; no file
// is left behind then (a file already there stays as it was).
void WriteReportPdf(const TReportDocument& doc, const QString& path);

// One page as an image of the given resolution, on white.
QImage ReportPageImage(const TReportPage& page, int dpi);
