// The command line and the window drive the same run: on the demo installation they write
// the same revenue file for the same choices.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "annexes/standard_catalogue.h"
#include "app/windows/principal.h"
#include "courtdb/import_catalogue.h"
#include "errors/exception_handler.h"
#include "installation/program_folder.h"
#include "platform/odbc/connection.h"
#include "support/scripted_messages.h"

namespace albor::test {
namespace {

// Starts the command-line program whose path is given by ALBOR8_CLI, waits up to 120 seconds, and
// returns its exit code; a timeout fails the expectation but the exit code is still read.
int runCli(const QStringList& args) {
    QProcess cli;
    cli.start(QStringLiteral(ALBOR8_CLI), args);
    EXPECT_TRUE(cli.waitForFinished(120000));
    return cli.exitCode();
}

// Counting the header fields gives 1 + 10 + 4 + 2 + 1 = 18 bytes, so the time and date start at
// offset 18 and the next 18 bytes are masked with '*'; the file is taken by value, so the caller's
// copy is left unchanged.
QByteArray withoutGenerationTime(QByteArray file) {
    // Header: "0", kind (10), year (4), bimester (2), type (1), then time and date.
    return file.replace(18, 18, QByteArray(18, '*'));
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A failed open records the path, but readAll is still called and then returns an empty array.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// Every row the imports write, table by table, in a stable order.
QStringList courtRows(const QString& court) {
    // Opens the court database by its file path; each test passes the orva.db file of its own demo
    // folder.
    odbc::Connection db;
    db.open(court);
    QStringList rows;
    // The ORDER BY clauses fix the row order, so two runs can be compared as plain lists.
    for (const char* sql : {"SELECT * FROM TABANEXO05MOVIMENTO ORDER BY campo",
                            "SELECT * FROM TABANEXO06MOVIMENTO ORDER BY campo",
                            "SELECT * FROM TABANEXO07MOVIMENTO ORDER BY SEQ"}) {
        auto statement = db.prepare(QString::fromLatin1(sql));
        statement.execute();
        while (statement.next()) {
            QStringList values;
            for (const Value& v : statement.row())
                values << v.toString();
            // Each row becomes one string of its values joined by '|'.
            rows << values.join(u'|');
        }
    }
    return rows;
}

}  // namespace

TEST(DemoRun, CommandLineAndWindowWriteTheSameRevenueFile) {
    QTemporaryDir dir;
    const QString demo = dir.path() + QStringLiteral("/demo");
    // The "demo" command creates the demo installation that both the command line and the window
    // use.
    ASSERT_EQ(runCli({"demo", demo}), 0);
    QDir().mkpath(dir.path() + "/cli");
    QDir().mkpath(dir.path() + "/janela");
    // Command-line run: bimester 2, entity 1, only the REC file, written into the cli folder.
    ASSERT_EQ(runCli({"--ini-dir", demo, "gerar", "--bimestre", "2", "--entidade", "1", "--pasta",
                      dir.path() + "/cli", "--arquivos", "REC"}),
              0);

    ScriptedMessages messages;
    // The window needs the program folder and the exception handler in place; both are reset at
    // the end so that later tests start clean.
    setProgramFolder(demo);
    prepareExceptionHandler({.messages = messages});
    {
        // The inner block destroys the window before the exception handler is removed.
        TFrmPrincipalalbor window({.messages = messages, .catalogue = standardCatalogue()});
        window.show();
        ASSERT_TRUE(window.FormShow());
        window.SmGeraTXTClick();
        auto* cbent = window.findChild<QComboBox*>("cbent");
        // The command line's entity 1 is listed as "0001" at the start of its entry, and bim_ref
        // index 1 is the second bimester, so the window makes the same choices as --entidade 1
        // --bimestre 2.
        cbent->setCurrentIndex(cbent->findText("0001", Qt::MatchStartsWith));
        window.findChild<QComboBox*>("bim_ref")->setCurrentIndex(1);
        window.findChild<QLineEdit*>("edtLocal")->setText(dir.path() + "/janela/");
        window.findChild<QAbstractButton*>("rbrecbbaas")->click();
        // The expected message is queued before the click that triggers it; the file name matches
        // the one the command line wrote.
        messages.expect({.title = "Atenção",
                         .text = "Arquivos Gerados com Sucesso!\r\rREC0212S.TXT: gerado",
                         .icon = ui::Icon::Information});
        window.findChild<QPushButton*>("gerar")->click();
    }
    removeExceptionHandler();
    setProgramFolder({});

    const QByteArray fromCli = readFile(dir.path() + "/cli/REC0212S.TXT");
    // Requiring more than 10 lines keeps two empty or trivial files from passing as equal.
    EXPECT_GT(fromCli.count('\n'), 10);
    EXPECT_EQ(withoutGenerationTime(readFile(dir.path() + "/janela/REC0212S.TXT")),
              withoutGenerationTime(fromCli));
}

TEST(DemoRun, CommandLineAndWindowImportTheSameRows) {
    QTemporaryDir dir;
    const QString demo = dir.path() + QStringLiteral("/demo");
    const QString court = demo + QStringLiteral("/ORVA/orva.db");
    ASSERT_EQ(runCli({"demo", demo}), 0);
    // The command-line run imports annexes 5, 6 and 7 with --sim, so its questions are answered
    // yes and the rows are already in the court database when the window runs.
    ASSERT_EQ(runCli({"--ini-dir", demo, "gerar", "--bimestre", "2", "--entidade", "1", "--pasta",
                      dir.path(), "--importar", "5,6,7", "--sim"}),
              0);
    const QStringList fromCli = courtRows(court);
    // 25, 43 and 2 are the row counts that the window's success message reports for annexes 05, 06
    // and 07.
    EXPECT_EQ(fromCli.size(), 25 + 43 + 2);

    ScriptedMessages messages;
    setProgramFolder(demo);
    prepareExceptionHandler({.messages = messages});
    {
        TFrmPrincipalalbor window({.messages = messages,
                                   .catalogue = standardCatalogue(),
                                   .imports = courtdb::standardImports()});
        window.show();
        ASSERT_TRUE(window.FormShow());
        window.SmGeraTXTClick();
        auto* cbent = window.findChild<QComboBox*>("cbent");
        cbent->setCurrentIndex(cbent->findText("0001", Qt::MatchStartsWith));
        window.findChild<QComboBox*>("bim_ref")->setCurrentIndex(1);
        window.findChild<QLineEdit*>("edtLocal")->setText(dir.path() + "/");
        for (const char* box : {"Imp5", "Imp6", "Imp7"})
            window.findChild<QAbstractButton*>(box)->click();
        // The window first asks whether to continue; answering Yes lets the run go on to the
        // imports.
        messages.expect({.title = "Aviso",
                         .text = "Para efetuar a importação dos anexos para o Orva é necessário "
                                 "gerar os anexos da RGF e RREO!!!\rCaso já tenha efetuado "
                                 "continue, caso contrário, efetue a geração!!!\rDeseja "
                                 "Continuar?",
                         .icon = ui::Icon::Question,
                         .answer = ui::Button::Yes});
        // "Sim para Todos" at the first replace question answers the other two.
        messages.expect({.title = "Atenção",
                         .text = "Existem valores informados no Anexo 05 do Orva para o "
                                 "Bimestre 02!!!\rDeseja substituir?",
                         .icon = ui::Icon::Question,
                         .answer = ui::Button::YesToAll});
        messages.expect({.title = "Atenção",
                         .text = "Arquivos Gerados com Sucesso!\r\rAnexo 05: importado, 25 linhas "
                                 "gravadas\rAnexo 06: importado, 43 linhas gravadas\rAnexo 07: "
                                 "importado, 2 linhas gravadas",
                         .icon = ui::Icon::Information});
        window.findChild<QPushButton*>("gerar")->click();
    }
    removeExceptionHandler();
    setProgramFolder({});

    // The window replaced the command line's rows, so the court tables must hold exactly the same
    // rows again.
    EXPECT_EQ(courtRows(court), fromCli);
}

}  // namespace albor::test
