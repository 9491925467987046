// albor8-cli modelo23 on the demo installation: the PDF's pages and text.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli/console_messages.h"
#include "installation/installation.h"
#include "installation/program_folder.h"

namespace {

// Holds one child process's exit code plus its standard output and error, which run decodes as
// UTF-8.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program to completion with no timeout and reads both streams only after it has
// finished. A child that fails to finish records a test failure but still returns a ProgramRun
// built from whatever the process reported.
ProgramRun run(const QString& program, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits the shell's environment except these two variables, so values set where
    // the tests run cannot reach the command.
    env.remove(QStringLiteral("ALBOR8_HOME"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the command needs no display of its own
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    // EXPECT rather than ASSERT, so run still returns a ProgramRun after a failure.
    EXPECT_TRUE(process.waitForFinished(-1));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Every test shares one temporary folder. The demo installation is created once under folder/demo
// before any test runs. Each test writes its PDF under a name of its own beside that installation.
class Modelo23Pdf : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The folder is created on the heap so it outlives the individual tests. It is deleted,
        // together with everything in it, only in TearDownTestSuite.
        folder = new QTemporaryDir;
        // Every later call passes this demo folder through --ini-dir. If creating it fails, no
        // test can find an installation to read.
        ASSERT_EQ(run(ALBOR8_CLI, {"demo", demo()}).exitCode, 0);
    }
    static void TearDownTestSuite() { delete folder; }
    static QString demo() { return folder->path() + "/demo"; }
    // Output files go in the temporary folder's root, next to demo rather than inside it.
    static QString pdf(const QString& name) { return folder->path() + u'/' + name; }

    static ProgramRun modelo23(const QStringList& args) {
        // The demo folder and the subcommand always come first, and the test's own arguments
        // follow them.
        return run(ALBOR8_CLI, QStringList{"--ini-dir", demo(), "modelo23"} + args);
    }
    // The PDF's text, laid out as on the page, with ligatures ("ﬁ") as plain letters.
    static QString text(const QString& file) {
        // The "-" output name makes pdftotext write to standard output, which run captures.
        return run("pdftotext", {"-layout", file, "-"})
            .out.normalized(QString::NormalizationForm_KC);
    }
    // Reads pdfinfo's summary, which holds the page count and the page size that the tests check.
    static QString info(const QString& file) { return run("pdfinfo", {file}).out; }

    static QTemporaryDir* folder;
};

// Stays null until SetUpTestSuite runs.
QTemporaryDir* Modelo23Pdf::folder = nullptr;

// Entity 0 through 31/12/2012 gives the consolidated report, which must fit on a single landscape
// A4 page.
TEST_F(Modelo23Pdf, ConsolidatedReportHasEverySectionOnLandscapePages) {
    const ProgramRun r =
        modelo23({"--entidade", "0", "--ate", "31/12/2012", "--pdf", pdf("m23.pdf")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // If pdfinfo prints no "Pages:" line, captured(1) returns an empty string, so the check below
    // fails instead of crashing.
    const QString pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                              .match(info(pdf("m23.pdf")))
                              .captured(1);
    EXPECT_EQ(pages, "1");
    // 842 x 595 points is A4 turned sideways (portrait A4 is 595 x 842), which is how landscape is
    // detected.
    EXPECT_TRUE(info(pdf("m23.pdf")).contains("842 x 595 pts (A4)"))
        << info(pdf("m23.pdf")).toStdString();
    // Standard output must be exactly this one line, trailing newline included.
    EXPECT_EQ(r.out, QString::fromUtf8("Modelo 23 gravado em ") + pdf("m23.pdf") +
                         QString::fromUtf8(" (1 página(s)).\n"));

    const QString t = text(pdf("m23.pdf"));
    QStringList lines;
    // The -layout option pads columns with runs of spaces. simplified() collapses those runs so
    // each table row can be matched as a whole, single-spaced line. Headings below are matched as
    // substrings of the raw text, while rows must equal a complete line.
    for (const QString& line : t.split(u'\n'))
        lines << line.simplified();
    for (const char* expected :
         {"MODELO 23 - RELAÇÃO CONSOLIDADA DE RESTOS A PAGAR PROCESSADOS E NÃO PROCESSADOS",
          "Restos a Pagar Inscritos", "Restos a Pagar Pagos", "Restos a Pagar Cancelados", "Credor",
          "Valor Processado", "Total dos restos a pagar processados e não processados inscritos",
          "Total dos restos a pagar processados e não processados pagos",
          "Total dos restos a pagar processados e não processados cancelados",
          "Justificativa para os cancelamentos:",
          "Justificativa para pendências de exercícios anteriores:", "Página 1 de 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected << "\n" << t.toStdString();

    // Every row and total of the demo, as unit, source, commitment, date, classification,
    // creditor and the two amounts in the order of the page.
    for (const char* row :
         {"0200501 0.05.202 44 01/03/2012 10.301.0020.2020 Distribuidora de Medicamentos "
          "Saúde Mais Ltda. 0,00 60.000,00",
          "0200701 0.01.001 60 02/05/2012 15.451.0050.1050 Pavimentadora São Jorge S.A. "
          "250.000,00 150.000,00",
          "0200401 0.05.601 61 03/09/2012 12.361.0010.1010 Construtora Vale Verde Ltda. 0,00 "
          "1.000.000,00",
          "Total dos restos a pagar processados e não processados inscritos 250.000,00 "
          "1.210.000,00",
          "0200701 0.01.001 1388 10/11/2011 15.451.0050.1050 Construtora Vale Verde Ltda. 0,00 "
          "120.000,00",
          "0200501 0.05.202 1402 05/12/2011 10.301.0020.2020 Distribuidora de Medicamentos "
          "Saúde Mais Ltda. 0,00 25.000,00",
          "0100101 0.01.001 1412 14/12/2011 01.031.0001.2001 Informática Cidade Ltda. "
          "8.000,00 0,00",
          "0200301 0.01.001 1435 15/12/2011 04.122.0002.2003 Companhia Energética de Quenara "
          "9.000,00 0,00",
          "Total dos restos a pagar processados e não processados pagos 17.000,00 145.000,00",
          "0200701 0.01.001 1388 10/11/2011 15.451.0050.1050 Construtora Vale Verde Ltda. 0,00 "
          "60.000,00",
          "Total dos restos a pagar processados e não processados cancelados 0,00 60.000,00"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row))) << row;
}

// Without folding ligatures: a viewer's search and copy see the letters the text has.
TEST_F(Modelo23Pdf, TheTextSaysWhatItCoversAndCanBeSearched) {
    // Entity 1 as of 30/06/2012 exercises the header text for a single entity and a mid-year date.
    const ProgramRun r =
        modelo23({"--entidade", "1", "--ate", "30/06/2012", "--pdf", pdf("entity.pdf")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // pdftotext is run directly rather than through text(), because NFKC folding would hide a
    // ligature character.
    QProcess p;
    p.start("pdftotext", {"-layout", pdf("entity.pdf"), "-"});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString raw = QString::fromUtf8(p.readAllStandardOutput());
    // U+FB00 to U+FB06 is the Unicode block of Latin ligatures such as ﬀ and ﬁ. Any one of them in
    // the extracted text fails the test at its first occurrence.
    for (QChar c : raw)
        ASSERT_FALSE(c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) << raw.toStdString();
    for (const char* expected : {"Classificação Funcional", "Justificativa para os cancelamentos:",
                                 "Justificativa para pendências de exercícios anteriores:",
                                 "Situação até 30/06/2012", "Emitido em "})
        EXPECT_TRUE(raw.contains(QString::fromUtf8(expected))) << expected;
    // The entity number must be padded to four digits (1 becomes 0001) and followed by a non-space
    // character, so a blank entity name fails.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Entidade: 0001 - \\S")).match(raw).hasMatch())
        << raw.toStdString();
}

// Entity 9 must be refused with exit status 2 and the message on standard output, and no PDF may
// be written.
TEST_F(Modelo23Pdf, AnEntityTheYearDoesNotHaveIsRefused) {
    const ProgramRun r =
        modelo23({"--entidade", "9", "--ate", "31/12/2012", "--pdf", pdf("none.pdf")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("Entidade não Cadastrada!")))
        << r.out.toStdString();
    EXPECT_FALSE(QFile::exists(pdf("none.pdf")));
}

// A year database another program holds open is told in Portuguese, its engine's text under it.
TEST_F(Modelo23Pdf, ADatabaseInUseIsToldAsTheWindowTellsIt) {
    // Points this test process at the demo folder, then opens its year database through an
    // Installation. That connection stays open for the rest of the test.
    albor::setProgramFolder(demo());
    QTextStream silent(stdout);
    albor::cli::ConsoleMessages messages(silent, false);
    albor::Installation holder(messages);
    // holder is destroyed only at the end of the test, so both commands run while the year
    // database is still held.
    holder.openYearDatabase();
    for (const QStringList& command :
         {QStringList{"modelo23", "--entidade", "0", "--ate", "31/12/2012", "--pdf", pdf("x.pdf")},
          QStringList{"gerar", "--bimestre", "2", "--entidade", "1", "--pasta", folder->path(),
                      "--arquivos", "REC"}}) {
        // Both modelo23 and gerar must end with status 3. Their error stream must carry the
        // Portuguese "in use" message followed by a "Detalhes:" section.
        const ProgramRun r = run(ALBOR8_CLI, QStringList{"--ini-dir", demo()} + command);
        EXPECT_EQ(r.exitCode, 3) << command.first().toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8("está em uso por outro programa")))
            << r.err.toStdString() << r.out.toStdString();
        EXPECT_TRUE(r.err.contains("Detalhes:")) << r.err.toStdString();
    }
}

// An argument carrying quote characters, whether in the entity or in the date, must be rejected as
// invalid with status 2 before any PDF is written.
TEST_F(Modelo23Pdf, QuotesInTheEntityOrTheDateAreRefusedAsData) {
    for (const QStringList& args :
         {QStringList{"--entidade", "1' OR '1'='1", "--ate", "31/12/2012"},
          QStringList{"--entidade", "1", "--ate", "31/12/2012' --"}}) {
        const ProgramRun r = modelo23(args + QStringList{"--pdf", pdf("quote.pdf")});
        EXPECT_EQ(r.exitCode, 2);
        // The same file name is used in both iterations, so a PDF left behind by the first would
        // also fail the second.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8("inválida"))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf("quote.pdf")));
    }
}

}  // namespace
