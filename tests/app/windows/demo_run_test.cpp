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
#include "app/errors/exception_handler.h"
#include "app/program_folder.h"
#include "app/windows/principal.h"
#include "support/scripted_messages.h"

namespace albor::test {
namespace {

int runCli(const QStringList& args) {
    QProcess cli;
    cli.start(QStringLiteral(ALBOR8_CLI), args);
    EXPECT_TRUE(cli.waitForFinished(120000));
    return cli.exitCode();
}

QByteArray withoutGenerationTime(QByteArray file) {
    // Header: "0", kind (10), year (4), bimester (2), type (1), then time and date.
    return file.replace(18, 18, QByteArray(18, '*'));
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

}  // namespace

TEST(DemoRun, CommandLineAndWindowWriteTheSameRevenueFile) {
    QTemporaryDir dir;
    const QString demo = dir.path() + QStringLiteral("/demo");
    ASSERT_EQ(runCli({"demo", demo}), 0);
    QDir().mkpath(dir.path() + "/cli");
    QDir().mkpath(dir.path() + "/janela");
    ASSERT_EQ(runCli({"--ini-dir", demo, "gerar", "--bimestre", "2", "--entidade", "1", "--pasta",
                      dir.path() + "/cli", "--arquivos", "REC"}),
              0);

    ScriptedMessages messages;
    setProgramFolder(demo);
    prepareExceptionHandler({.messages = messages});
    {
        TFrmPrincipalalbor window({.messages = messages, .catalogue = standardCatalogue()});
        window.show();
        ASSERT_TRUE(window.FormShow());
        window.SmGeraTXTClick();
        auto* cbent = window.findChild<QComboBox*>("cbent");
        cbent->setCurrentIndex(cbent->findText("0001", Qt::MatchStartsWith));
        window.findChild<QComboBox*>("bim_ref")->setCurrentIndex(1);
        window.findChild<QLineEdit*>("edtLocal")->setText(dir.path() + "/janela/");
        window.findChild<QAbstractButton*>("rbrecbbaas")->click();
        messages.expect({.title = "Atenção",
                         .text = "Arquivos Gerados com Sucesso!",
                         .icon = ui::Icon::Information});
        window.findChild<QPushButton*>("gerar")->click();
    }
    removeExceptionHandler();
    setProgramFolder({});

    const QByteArray fromCli = readFile(dir.path() + "/cli/REC0212S.TXT");
    EXPECT_GT(fromCli.count('\n'), 10);
    EXPECT_EQ(withoutGenerationTime(readFile(dir.path() + "/janela/REC0212S.TXT")),
              withoutGenerationTime(fromCli));
}

}  // namespace albor::test
