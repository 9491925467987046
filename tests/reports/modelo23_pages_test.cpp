/*
 * Checks the layout step that turns section rows and a heading into pages of placed texts, without
 * drawing anything. A single page is compared text by text in placement order. The order is title,
 * entity, date, then each section with its heading, column headings, rows and total, then the two
 * justification lines, the issue stamp and the page number. Other tests pick single texts by index
 * for style and alignment, and check how long sections break across pages inside the printable
 * area.
 */
#include <gtest/gtest.h>

#include "dbbuild/year_database.h"
#include "reports/modelo23_pages.h"

namespace albor::reports {
namespace {

using dbbuild::money;

// The eight column headings, in placement order, that follow each section heading and start every
// continued page.
const QStringList kColumnHeadings = {"Unidade Orçamentária", "Fonte de Recurso",        "Empenho",
                                     "Data Inscrição",       "Classificação Funcional", "Credor",
                                     "Valor Processado",     "Valor Não Processado"};

// Rows that differ only by empenho and amounts; amounts come from text so tests can use values
// such as -5.00 or 1234567.80.
RestoAPagar resto(int empenho, const char* processado, const char* naoProcessado) {
    return {empenho,    QDate(2011, 11, 5),      "FORNECEDOR ALFA", "02.01",
            "1.91.100", "04.122.0001.2001.0000", money(processado), money(naoProcessado)};
}

// Shown as "Entidade: 0000 - CONSOLIDADO", "Situação até 31/12/2012" and "Emitido em 15/01/2013
// 09:30:05".
const Modelo23Heading kHeading{"0000 - CONSOLIDADO", QDate(2012, 12, 31),
                               QDateTime(QDate(2013, 1, 15), QTime(9, 30, 5))};

QStringList texts(const ReportPage& page) {
    QStringList out;
    for (const PlacedText& t : page.texts)
        out << t.text;
    return out;
}

TEST(Modelo23Pages, OnePageHoldsTitleSectionsTotalsAndJustifications) {
    Modelo23Rows rows;
    // Amounts print with '.' for thousands and ',' for decimals: 1234567.80 becomes 1.234.567,80,
    // the processed total 1234567.80 + 200.00 becomes 1.234.767,80, and -5.00 keeps its sign.
    rows.inscritos = {resto(1, "1234567.80", "0.00"), resto(5, "200.00", "-5.00")};
    rows.cancelados = {resto(100, "50.00", "0.00")};
    // An empty section, here the paid one, still prints its heading, column headings and a zero
    // total.
    const ReportPages report = modelo23Pages(rows, kHeading);

    EXPECT_EQ(report.paper, QSizeF(297.0, 210.0));
    EXPECT_TRUE(report.landscape);
    ASSERT_EQ(report.pages.size(), 1u);
    const QStringList expected =
        QStringList{
            "MODELO 23 - RELAÇÃO CONSOLIDADA DE RESTOS A PAGAR PROCESSADOS E NÃO "
            "PROCESSADOS",
            "Entidade: 0000 - CONSOLIDADO", "Situação até 31/12/2012", "Restos a Pagar Inscritos"} +
        kColumnHeadings +
        QStringList{"02.01",           "1.91.100",     "1",   "05/11/2011", "04.122.0001.2001.0000",
                    "FORNECEDOR ALFA", "1.234.567,80", "0,00"} +
        QStringList{"02.01",           "1.91.100", "5",    "05/11/2011", "04.122.0001.2001.0000",
                    "FORNECEDOR ALFA", "200,00",   "-5,00"} +
        QStringList{"Total dos restos a pagar processados e não processados inscritos",
                    "1.234.767,80", "-5,00", "Restos a Pagar Pagos"} +
        kColumnHeadings +
        QStringList{"Total dos restos a pagar processados e não processados pagos", "0,00", "0,00",
                    "Restos a Pagar Cancelados"} +
        kColumnHeadings +
        QStringList{"02.01",           "1.91.100", "100", "05/11/2011", "04.122.0001.2001.0000",
                    "FORNECEDOR ALFA", "50,00",    "0,00"} +
        QStringList{"Total dos restos a pagar processados e não processados cancelados",
                    "50,00",
                    "0,00",
                    "Justificativa para os cancelamentos:",
                    "Justificativa para pendências de exercícios anteriores:",
                    "Emitido em 15/01/2013 09:30:05",
                    "Página 1 de 1"};
    EXPECT_EQ(texts(report.pages[0]), expected);
}

TEST(Modelo23Pages, StylesAndAlignments) {
    // Indices follow placement: 0 title, 1 entity, 2 date, 3 section heading, 4 to 11 column
    // headings, 12 to 19 the row's cells, so 18 is the processed amount, and 20 the total label.
    const ReportPages report = modelo23Pages({{resto(1, "1.00", "2.00")}, {}, {}}, kHeading);
    const auto& t = report.pages[0].texts;
    EXPECT_EQ(t[0].style, TextStyle::Title);
    EXPECT_EQ(t[1].style, TextStyle::Coverage);
    EXPECT_EQ(t[3].style, TextStyle::SectionHeading);
    EXPECT_EQ(t[4].style, TextStyle::ColumnHeading);
    EXPECT_EQ(t[11].align, Align::Right);  // "Valor Não Processado"
    EXPECT_EQ(t[12].style, TextStyle::Cell);
    EXPECT_EQ(t[18].align, Align::Right);  // the processed amount
    EXPECT_EQ(t[20].style, TextStyle::Total);
    EXPECT_EQ(t.back().style, TextStyle::PageNumber);
}

TEST(Modelo23Pages, LongSectionsBreakPagesRepeatingTheColumnHeadings) {
    Modelo23Rows rows;
    // Two sections of 70 rows each cannot fit on one or two pages, so the layout must break at
    // least twice.
    for (int i = 1; i <= 70; ++i)
        rows.inscritos.push_back(resto(i, "1.00", "0.00"));
    for (int i = 1; i <= 70; ++i)
        rows.pagos.push_back(resto(1000 + i, "0.00", "2.00"));
    const ReportPages report = modelo23Pages(rows, kHeading);
    const int pages = static_cast<int>(report.pages.size());
    ASSERT_GE(pages, 3);

    // Every text box must lie inside the paper less 6.35 on width and on height, measured from the
    // origin.
    const QRectF printable(0.0, 0.0, 297.0 - 6.35, 210.0 - 6.35);
    int rowCells = 0;
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        const QStringList all = texts(report.pages[p]);
        // The title appears only on the first page, and each page ends with its own number out of
        // the total.
        EXPECT_EQ(all.contains(QString::fromUtf8(kModelo23Title)), p == 0);
        EXPECT_EQ(all.last(), QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages));
        if (p > 0) {
            // A continued page starts with the eight column headings before any other text.
            EXPECT_EQ(all.mid(0, 8), kColumnHeadings);
        }
        for (const PlacedText& t : report.pages[p].texts) {
            EXPECT_TRUE(printable.contains(t.box)) << t.text.toStdString();
            rowCells += t.style == TextStyle::Cell ? 1 : 0;
        }
    }
    // 140 rows of eight cells each prove no row is lost or duplicated at a break; heading and
    // total texts are not Cell style.
    EXPECT_EQ(rowCells, 140 * 8);
    const QStringList last = texts(report.pages.back());
    EXPECT_TRUE(last.contains("Justificativa para os cancelamentos:"));
    QStringList all;
    for (const ReportPage& page : report.pages)
        all += texts(page);
    // 70 rows of 1.00 processed make 70,00, and 70 rows of 2.00 not processed make 140,00.
    EXPECT_TRUE(all.contains("70,00"));   // the registered processed total
    EXPECT_TRUE(all.contains("140,00"));  // the paid not-processed total
}

}  // namespace
}  // namespace albor::reports
