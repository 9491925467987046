/*
 * Draws laid-out report pages on a Qt paged device. paintReport gives the device the report's
 * paper without margins, derives one pixels-per-millimetre scale from its logical DPI and hands
 * each page to PagePainter, starting a new device page between pages. PagePainter scales every
 * millimetre coordinate by that factor and draws a page's rules before its texts. It fits each
 * text except column headings on one line by shrinking the font that fontFor gives it.
 * writeReportPdf sends the same path to a 600 dpi PDF writer.
 */
#include "reports/render/report_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace albor::reports {
namespace {

// The smallest size a text is shrunk to so that its box holds it whole.
constexpr double kSmallestPointSize = 4.0;

// Each style starts from DejaVu Sans with a sans-serif hint for font matching; the switch sets
// only size and weight.
QFont fontFor(TextStyle style) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Letter spacing turns the shaper's ligatures off: "fi" stays two letters that a reader
    // of the PDF can search for and copy.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    switch (style) {
        case TextStyle::Title:
            font.setPointSizeF(14.0);
            font.setBold(true);
            break;
        case TextStyle::Coverage:
            font.setPointSizeF(9.0);
            break;
        case TextStyle::SectionHeading:
            font.setPointSizeF(11.0);
            font.setBold(true);
            break;
        case TextStyle::Handwriting:
            font.setPointSizeF(9.0);
            font.setBold(true);
            break;
        case TextStyle::ColumnHeading:
        case TextStyle::Total:
            font.setPointSizeF(8.0);
            font.setBold(true);
            break;
        case TextStyle::Cell:
        case TextStyle::PageNumber:
            font.setPointSizeF(8.0);
            break;
    }
    return font;
}

class PagePainter {
  public:
    PagePainter(QPainter& painter, double pixelsPerMm) : painter_(painter), scale_(pixelsPerMm) {}

    void draw(const ReportPage& page) {
        painter_.setPen(QPen(Qt::black, 0.2 * scale_));
        for (const QLineF& rule : page.rules)
            painter_.drawLine(toDevice(rule));
        for (const PlacedText& text : page.texts)
            draw(text);
    }

  private:
    QRectF toDevice(const QRectF& mm) const {
        return QRectF(mm.x() * scale_, mm.y() * scale_, mm.width() * scale_, mm.height() * scale_);
    }
    QLineF toDevice(const QLineF& mm) const { return QLineF(mm.p1() * scale_, mm.p2() * scale_); }

    void draw(const PlacedText& text) {
        QFont font = fontFor(text.style);
        const QRectF box = toDevice(text.box);
        const int horizontal = text.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
        // Column headings keep their style's size and wrap inside the box, aligned to its bottom
        // so that headings of one line and of several lines end on the same line.
        if (text.style == TextStyle::ColumnHeading) {
            painter_.setFont(font);
            painter_.drawText(box, horizontal | Qt::AlignBottom | Qt::TextWordWrap, text.text);
            return;
        }
        // fitWidth shrinks `font` in place, so it must run before setFont for the smaller size to
        // be the one drawn.
        const double width = fitWidth(font, text.text, box.width());
        painter_.setFont(font);
        // At the 4 pt floor a text can still be wider than its box; TextDontClip lets it run past
        // the box instead of being cut.
        painter_.drawText(
            box, horizontal | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text.text);
        // The rule starts after the measured width, which is the shrunk width when the label was
        // made smaller.
        if (text.style == TextStyle::Handwriting)
            drawRuleAfter(width, box);
    }

    // Shrinks the font until the text fits the width (a value is never cut); its width.
    double fitWidth(QFont& font, const QString& text, double available) const {
        double width = QFontMetricsF(font, painter_.device()).horizontalAdvance(text);
        // Example: a text 60 units wide in a 40-unit box at 8 pt is tried next at 8 × 40 / 60 −
        // 0.1 ≈ 5.23 pt and measured again, as advances do not shrink exactly in proportion. The
        // −0.1 makes every pass smaller; at 4 pt the loop stops and returns the width even if the
        // text still overflows.
        while (width > available && font.pointSizeF() > kSmallestPointSize) {
            font.setPointSizeF(
                std::max(kSmallestPointSize, font.pointSizeF() * available / width - 0.1));
            width = QFontMetricsF(font, painter_.device()).horizontalAdvance(text);
        }
        return width;
    }

    // The ruled line for handwriting, from the end of the label to the end of its box.
    void drawRuleAfter(double labelWidth, const QRectF& box) {
        const double y = box.center().y() + 1.5 * scale_;
        painter_.drawLine(QPointF(box.left() + labelWidth + 2.0 * scale_, y),
                          QPointF(box.right(), y));
    }

    QPainter& painter_;
    double scale_;
};

}  // namespace

bool paintReport(const ReportPages& report, QPagedPaintDevice& device) {
    // A page size is given upright; the orientation turns it.
    const QSizeF upright(std::min(report.paper.width(), report.paper.height()),
                         std::max(report.paper.width(), report.paper.height()));
    const QPageLayout layout(QPageSize(upright, QPageSize::Millimeter),
                             report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    device.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // At the PDF writer's 600 dpi this gives 600 / 25.4 ≈ 23.6 device units per millimetre; the x
    // resolution serves both axes.
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    PagePainter pages(painter, pixelsPerMm);
    bool first = true;
    for (const ReportPage& page : report.pages) {
        // The device already holds the first page, so newPage is called only between pages.
        if (!first)
            device.newPage();
        first = false;
        pages.draw(page);
    }
    return painter.end();
}

bool writeReportPdf(const ReportPages& report, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(QStringLiteral("Modelo 23"));
    return paintReport(report, writer);
}

}  // namespace albor::reports
