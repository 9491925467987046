/*
 * Lays out the Modelo 23 report in millimetres, as pages of positioned texts and rules. A PageFlow
 * holds the height already used on the last page, and each place function asks it for room, takes
 * strips from it and appends to that page. The title comes first, then the three sections, each
 * with its total, then the handwriting lines. Footers are added last because they need the final
 * page count. Every cell box derives from kColumns, so columns line up across sections.
 */
#include "reports/modelo23_pages.h"

#include "platform/text/number_format.h"

namespace albor::reports {
namespace {

// A4 landscape, in millimetres.
constexpr double kPaperWidth = 297.0;
constexpr double kPaperHeight = 210.0;
constexpr double kLeft = 10.0;
constexpr double kTop = 10.0;
// With margins of 6.35, the right edge is 290.65 and the bottom edge 203.65, and after the footer
// strip the body stops at 197.65.
constexpr double kRightEdge = kPaperWidth - 6.35;
constexpr double kBottomEdge = kPaperHeight - 6.35;
constexpr double kFooter = 6.0;  // the page number's strip above the bottom margin
constexpr double kBodyBottom = kBottomEdge - kFooter;

constexpr double kTitleHeight = 10.0;
constexpr double kCoverageHeight = 5.0;  // each of the entity's and the date's lines
constexpr double kSectionGap = 4.0;
constexpr double kHeadingHeight = 7.0;
constexpr double kColumnHeadingsHeight = 8.0;
constexpr double kRowHeight = 4.2;
constexpr double kTotalHeight = 6.0;
constexpr double kHandwritingHeight = 10.0;
constexpr double kPadding = 0.8;  // between a column's edge and its text

struct ColumnSpec {
    const char* heading;
    double width;
    Align align;
};

// Left to right; together they span the width between the margins. The creditor's column
// holds a name of 50 characters of ordinary width at 8 points, the functional classification
// its 28; a wider text is drawn smaller, never cut.
constexpr ColumnSpec kColumns[] = {
    {"Unidade Orçamentária", 24.0, Align::Left},
    {"Fonte de Recurso", 20.0, Align::Left},
    {"Empenho", 16.0, Align::Left},
    {"Data Inscrição", 18.0, Align::Left},
    {"Classificação Funcional", 46.0, Align::Left},
    {"Credor", kRightEdge - kLeft - 184.0, Align::Left},
    {"Valor Processado", 30.0, Align::Right},
    {"Valor Não Processado", 30.0, Align::Right},
};
// Must equal kColumns' entry count, since every per-column loop indexes up to it. The seven fixed
// widths sum to 184, so Credor gets 290.65 − 10 − 184 = 96.65. Column 6 is "Valor Processado".
constexpr int kColumnCount = 8;
constexpr int kFirstAmountColumn = 6;

// Sums the widths before `column`, so column 6 starts at 10 + 220.65 = 230.65.
double columnLeft(int column) {
    double x = kLeft;
    for (int i = 0; i < column; ++i)
        x += kColumns[i].width;
    return x;
}

// Spans columns first to last inclusive, inset by kPadding on both sides: cellBox(6, 6, …) starts
// at 231.45 and is 28.4 wide.
QRectF cellBox(int first, int last, double top, double height) {
    const double left = columnLeft(first);
    const double right = columnLeft(last) + kColumns[last].width;
    return QRectF(left + kPadding, top, right - left - 2 * kPadding, height);
}

// Fills pages from top to bottom, starting a new page when a block does not fit.
class PageFlow {
  public:
    // Opening a page here keeps report_.pages non-empty, which page() relies on because it takes
    // the last page.
    explicit PageFlow(ReportPages& report) : report_(report) { newPage(); }

    // Starts a new page unless `height` fits below what is already placed; true when it
    // started one.
    bool makeRoom(double height) {
        // With y_ at 195, a 4.2 row would end at 199.2, which is past 197.65, so a new page
        // starts.
        if (y_ + height <= kBodyBottom)
            return false;
        newPage();
        return true;
    }
    bool atTop() const { return y_ == kTop; }
    // The top of a strip of `height` taken below what is already placed.
    double take(double height) {
        // Checks no room itself, so callers call makeRoom first, except the title, which lands on
        // the page the constructor opened.
        const double top = y_;
        y_ += height;
        return top;
    }
    ReportPage& page() { return report_.pages.back(); }

  private:
    void newPage() {
        report_.pages.emplace_back();
        y_ = kTop;
    }

    ReportPages& report_;
    double y_ = kTop;
};

// The heading texts are 1 mm shorter than their strip, and a full-width rule runs 0.5 mm above the
// strip's bottom.
void placeColumnHeadings(PageFlow& flow) {
    const double top = flow.take(kColumnHeadingsHeight);
    for (int c = 0; c < kColumnCount; ++c)
        flow.page().texts.push_back({cellBox(c, c, top, kColumnHeadingsHeight - 1.0),
                                     QString::fromUtf8(kColumns[c].heading),
                                     TextStyle::ColumnHeading, kColumns[c].align});
    const double y = top + kColumnHeadingsHeight - 0.5;
    flow.page().rules.emplace_back(kLeft, y, kRightEdge, y);
}

// One string per column, in kColumns' order, with dates as dd/MM/yyyy.
QStringList cells(const RestoAPagar& r) {
    return {r.unidade,
            r.fonte,
            QString::number(r.empenho),
            r.dataInscricao.toString(QStringLiteral("dd/MM/yyyy")),
            r.funcional,
            r.credor,
            reportAmount(r.processado),
            reportAmount(r.naoProcessado)};
}

void placeRow(PageFlow& flow, const RestoAPagar& row) {
    const double top = flow.take(kRowHeight);
    const QStringList texts = cells(row);
    for (int c = 0; c < kColumnCount; ++c)
        flow.page().texts.push_back(
            {cellBox(c, c, top, kRowHeight), texts[c], TextStyle::Cell, kColumns[c].align});
}

void placeTotal(PageFlow& flow, const char* label, const Decimal& processado,
                const Decimal& naoProcessado) {
    // The total is kept whole, and when it moves to a new page no column headings are placed above
    // it.
    flow.makeRoom(kTotalHeight);
    const double top = flow.take(kTotalHeight);
    const double ruleY = top + 0.5;
    // The rule over the total covers only the two amount columns, from 230.65 to the right edge,
    // while the label spans columns 0 to 5.
    flow.page().rules.emplace_back(columnLeft(kFirstAmountColumn), ruleY, kRightEdge, ruleY);
    const double textTop = top + 1.0;
    const double height = kTotalHeight - 1.0;
    auto& texts = flow.page().texts;
    texts.push_back({cellBox(0, kFirstAmountColumn - 1, textTop, height), QString::fromUtf8(label),
                     TextStyle::Total, Align::Left});
    texts.push_back({cellBox(kFirstAmountColumn, kFirstAmountColumn, textTop, height),
                     reportAmount(processado), TextStyle::Total, Align::Right});
    texts.push_back({cellBox(kFirstAmountColumn + 1, kFirstAmountColumn + 1, textTop, height),
                     reportAmount(naoProcessado), TextStyle::Total, Align::Right});
}

void placeSection(PageFlow& flow, const char* heading, const char* totalLabel,
                  const RestosAPagar& rows) {
    // The heading never stands alone at the foot of a page.
    flow.makeRoom(kSectionGap + kHeadingHeight + kColumnHeadingsHeight + kRowHeight);
    // The room asked for above is 4 + 7 + 8 + 4.2 = 23.2, so the heading, the column headings and
    // a first row share a page. On a fresh page the gap is skipped.
    if (!flow.atTop())
        flow.take(kSectionGap);
    const double top = flow.take(kHeadingHeight);
    flow.page().texts.push_back({QRectF(kLeft, top, kRightEdge - kLeft, kHeadingHeight),
                                 QString::fromUtf8(heading), TextStyle::SectionHeading,
                                 Align::Left});
    placeColumnHeadings(flow);
    // The totals add up this section's rows only, and an empty section still prints its heading,
    // column headings and total.
    Decimal processado;
    Decimal naoProcessado;
    for (const RestoAPagar& row : rows) {
        // When a row starts a page, the column headings are repeated above it.
        if (flow.makeRoom(kRowHeight))
            placeColumnHeadings(flow);
        placeRow(flow, row);
        processado += row.processado;
        naoProcessado += row.naoProcessado;
    }
    placeTotal(flow, totalLabel, processado, naoProcessado);
}

void placeHandwritingLines(PageFlow& flow) {
    const char* const labels[] = {"Justificativa para os cancelamentos:",
                                  "Justificativa para pendências de exercícios anteriores:"};
    // The gap and both lines, 24 mm in all, are kept on one page, and the gap is taken even at the
    // top of a page.
    flow.makeRoom(kSectionGap + 2 * kHandwritingHeight);
    flow.take(kSectionGap);
    for (const char* label : labels) {
        const double top = flow.take(kHandwritingHeight);
        flow.page().texts.push_back({QRectF(kLeft, top, kRightEdge - kLeft, kHandwritingHeight),
                                     QString::fromUtf8(label), TextStyle::Handwriting,
                                     Align::Left});
    }
}

// Runs first, on the page the flow opens, and takes 10 + 5 + 5 = 20 mm.
void placeTitle(PageFlow& flow, const Modelo23Heading& heading) {
    const double width = kRightEdge - kLeft;
    auto& texts = flow.page().texts;
    texts.push_back({QRectF(kLeft, flow.take(kTitleHeight), width, kTitleHeight),
                     QString::fromUtf8(kModelo23Title), TextStyle::Title, Align::Left});
    texts.push_back({QRectF(kLeft, flow.take(kCoverageHeight), width, kCoverageHeight),
                     QStringLiteral("Entidade: ") + heading.entidade, TextStyle::Coverage,
                     Align::Left});
    texts.push_back(
        {QRectF(kLeft, flow.take(kCoverageHeight), width, kCoverageHeight),
         QStringLiteral("Situação até ") + heading.ate.toString(QStringLiteral("dd/MM/yyyy")),
         TextStyle::Coverage, Align::Left});
}

// The foot of every page: when the report was issued, and its page number.
void placeFooters(ReportPages& report, const QDateTime& emitido) {
    const QString issued =
        QStringLiteral("Emitido em ") + emitido.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // The strip runs from 1 mm below the body to the bottom margin, and holds the issue time on
    // the left and the page number on the right of every page.
    const QRectF strip(kLeft, kBodyBottom + 1.0, kRightEdge - kLeft, kFooter - 1.0);
    const int count = static_cast<int>(report.pages.size());
    for (int i = 0; i < count; ++i) {
        auto& texts = report.pages[i].texts;
        texts.push_back({strip, issued, TextStyle::PageNumber, Align::Left});
        // With three pages, the second reads "Página 2 de 3".
        texts.push_back({strip, QStringLiteral("Página %1 de %2").arg(i + 1).arg(count),
                         TextStyle::PageNumber, Align::Right});
    }
}

}  // namespace

QString reportAmount(const Decimal& value) {
    return text::picture(QStringLiteral("#,0.00;-#,0.00"), value);
}

ReportPages modelo23Pages(const Modelo23Rows& rows, const Modelo23Heading& heading) {
    ReportPages report;
    report.paper = QSizeF(kPaperWidth, kPaperHeight);
    PageFlow flow(report);
    placeTitle(flow, heading);
    placeSection(flow, "Restos a Pagar Inscritos",
                 "Total dos restos a pagar processados e não processados inscritos",
                 rows.inscritos);
    placeSection(flow, "Restos a Pagar Pagos",
                 "Total dos restos a pagar processados e não processados pagos", rows.pagos);
    placeSection(flow, "Restos a Pagar Cancelados",
                 "Total dos restos a pagar processados e não processados cancelados",
                 rows.cancelados);
    placeHandwritingLines(flow);
    // Must run last, because the page count it prints is read from report.pages.
    placeFooters(report, heading.emitido);
    return report;
}

}  // namespace albor::reports
