#include "reports/ReportRender.h"

#include "model/ERasError.h"
#include "model/SafeFile.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

QPageLayout A4Layout(TPageOrientation o) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       o == TPageOrientation::Portrait ? QPageLayout::Portrait
                                                       : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}

QFont ReportBase() {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // Unhinted glyphs keep the same widths at every scale, so that a page
    // breaks its lines alike on the screen, the printer and in the file.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

TReportFonts::TReportFonts() : TDrawFonts(ReportBase()) {}

void TReportFonts::SetSize(QFont& font, int fontSize) const {
    // A point is 25.4 / 72 mm; fontSize is in tenths of a point, the drawing in
    // tenths of a millimetre.
    const int size = fontSize > 0 ? fontSize : 100;
    // The size is set in pixels, which the painter's scale turns into device units; a point size
    // would also depend on the device's resolution. 80, or 8 pt, gives 28.2 and so 28 units, and a
    // size of 0 or less counts as 10 pt.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * 25.4 / 72.0))));
}

void PaintReportPage(QPainter& p, const TReportPage& page, double scale,
                     const TReportFonts& fonts) {
    // Saving and restoring keeps the scale from multiplying up when several pages go through one
    // painter.
    p.save();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    RenderDrawList(p, page.Items, {0, 0, page.Width(), page.Height()}, fonts, QPalette(), nullptr);
    p.restore();
}

void PaintReport(QPagedPaintDevice& device, const TReportDocument& doc) {
    // The layout has to be set before the painter begins, as that opens the first page, and before
    // the width is read for the scale.
    device.setPageLayout(A4Layout(doc.Orientation));
    QPainter p;
    if (!p.begin(&device))
        throw ERasError("Не удалось начать печать отчёта");
    const int pageWidth = doc.Orientation == TPageOrientation::Portrait ? A4Short : A4Long;
    const double scale = static_cast<double>(device.width()) / pageWidth;
    const TReportFonts fonts;
    for (size_t i = 0; i < doc.Pages.size(); ++i) {
        // The first page is already open after begin, so a new one is started only from the second
        // on.
        if (i > 0)
            device.newPage();
        PaintReportPage(p, doc.Pages[i], scale, fonts);
    }
    p.end();
}

void WriteReportPdf(const TReportDocument& doc, const QString& path) {
    const std::string shown = path.toStdString();
    // The whole file is made in memory, then put in its place as the schedule
    // is saved: never through a planted link, never half-written.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("ТАВРИЛО"));
        try {
            PaintReport(writer, doc);
        } catch (...) {
            throw ERasError("Не удалось записать файл " + shown);
        }
    }
    file.close();
    const QByteArray& data = file.data();
    SaveFileSafely(shown, std::string_view(data.constData(), static_cast<size_t>(data.size())));
}

QImage ReportPageImage(const TReportPage& page, int dpi) {
    // An inch is 254 tenths of a millimetre, so 127 dpi gives a scale of 0.5 and a page 2100 wide
    // becomes 1050 pixels.
    const double scale = dpi / 254.0;
    QImage img(static_cast<int>(std::lround(page.Width() * scale)),
               static_cast<int>(std::lround(page.Height() * scale)), QImage::Format_RGB32);
    img.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    // A new QImage holds undefined pixels, so the paper has to be painted first.
    img.fill(Qt::white);
    QPainter p(&img);
    PaintReportPage(p, page, scale, TReportFonts());
    p.end();
    return img;
}
