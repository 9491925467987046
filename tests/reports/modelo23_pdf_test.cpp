// The Modelo 23 report drawn on a PDF file, read back with pdftotext as an auditor's viewer
// would search and copy it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "reports/modelo23_pages.h"
#include "reports/offscreen_application.h"
#include "reports/render/report_painter.h"

namespace albor::test {
namespace {

using reports::RestoAPagar;

// Fifty capital W make a creditor cell as wide as text can get, so it must be shown whole rather
// than clipped.
const QString kWidest = QString(50, u'W');
const QString kLongName = QStringLiteral("FUNDAÇÃO MUNICIPAL DE CULTURA, ESPORTE E LAZER-FUNC");

RestoAPagar resto(int empenho, const QString& credor) {
    return {empenho,
            QDate(2011, 11, 5),
            credor,
            QStringLiteral("0200501"),
            QStringLiteral("0.05.202"),
            QStringLiteral("10.301.0020.2020.0000000000000"),
            Decimal(123456789999, 2),
            Decimal(-5, 2)};
}

// Runs pdftotext with -layout, writing to standard output ("-") and waiting without a time limit;
// the tool must be on the path.
QString pdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(-1));
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Modelo23Pdf, NothingIsCutAndTheTextCanBeSearched) {
    application();
    reports::Modelo23Rows rows;
    rows.inscritos = {resto(1, kLongName), resto(2, kWidest)};
    // Ninety paid rows force the report onto at least two pages.
    for (int i = 10; i < 100; ++i)
        rows.pagos.push_back(resto(i, QStringLiteral("Fornecedor %1").arg(i)));
    const reports::Modelo23Heading heading{QStringLiteral("0001 - PREFEITURA MUNICIPAL"),
                                           QDate(2012, 12, 31),
                                           QDateTime(QDate(2013, 1, 15), QTime(9, 30, 5))};
    const reports::ReportPages report = reports::modelo23Pages(rows, heading);
    ASSERT_GE(report.pages.size(), 2u);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("m23.pdf"));
    ASSERT_TRUE(reports::writeReportPdf(report, file));
    const QString text = pdfText(file);

    // U+FB00 to U+FB06 are the Latin ligature characters; any of them in the text would keep a
    // search for "fi" or "ff" from matching.
    for (QChar c : text)
        EXPECT_FALSE(c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) << "ligature in the text";
    for (const QString& whole :
         {kLongName, kWidest, QStringLiteral("10.301.0020.2020.0000000000000"),
          QStringLiteral("1.234.567.899,99"), QStringLiteral("Classificação Funcional"),
          QStringLiteral("Justificativa para os cancelamentos:"),
          QStringLiteral("Justificativa para pendências de exercícios anteriores:"),
          QStringLiteral("Entidade: 0001 - PREFEITURA MUNICIPAL"),
          QStringLiteral("Situação até 31/12/2012"),
          QStringLiteral("Emitido em 15/01/2013 09:30:05")})
        EXPECT_TRUE(text.contains(whole)) << whole.toStdString() << "\n" << text.toStdString();

    // Every page repeats the column headings and is numbered.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    const int count = static_cast<int>(report.pages.size());
    // pdftotext ends each page with a form feed, so the split must give as many pieces as the
    // layout made pages.
    ASSERT_EQ(pages.size(), count);
    for (int p = 0; p < count; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Classificação Funcional")));
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(count)));
    }
}

}  // namespace
}  // namespace albor::test
