// The path window of "Import. Orva": the court database path per year and CNPJ.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "courtdb/orva_path_saving.h"
#include "courtdb/schema/court_schema.h"
#include "courtdb/window/frm_imp_orva.h"
#include "dbbuild/year_database.h"
#include "platform/ini/ini_file.h"
#include "platform/odbc/connection.h"
#include "support/scripted_messages.h"

namespace albor::test {
namespace {

// Each test gets its own temporary folder holding a fresh year database and a VORM.INI. It also
// gets scripted message boxes that fail the test on any box not expected, and an open connection
// that every window built by shown() shares.
struct ImpOrvaTest : ::testing::Test {
    QTemporaryDir dir;
    // Members are initialised in declaration order, so dir must stay declared before db and
    // settings, which both build their paths from it.
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(dir);
    ScriptedMessages messages;
    QString settings = dir.filePath("VORM.INI");
    fb::Connection conexao;

    ImpOrvaTest() {
        // The section names read back below join "ORVA", this row's year 2012 and this CGC, so
        // these two values pick the section the window reads and writes.
        db.insert("CADCLI", {{"MEXER", 2012}, {"CGC", "12345678000190"}});
        // An entry for another year, so the tests can check that keeping the 2012 path leaves the
        // 2011 entry untouched.
        IniFile(settings).writeString("ORVA2011 12345678000190", "Caminho", "/antigo/Orva.mdb");
        conexao.open(db.params());
    }

    QString savedPath() {
        return IniFile(settings).readString("ORVA2012 12345678000190", "Caminho");
    }
    void expectSaved() {
        messages.expect({.title = QGuiApplication::applicationDisplayName(),
                         .text = "Caminho gravado com sucesso!!!"});
    }
    // Whatever problem the path has is followed by the question on a new line, with No as the
    // default button. The answer given here decides whether the path is written.
    void expectProblem(const QString& problem, ui::Button answer) {
        messages.expect({.title = "Atenção",
                         .text = problem + "\rGravar o caminho assim mesmo?",
                         .icon = ui::Icon::Warning,
                         .answer = answer,
                         .buttons = std::vector<ui::Button>{ui::Button::Yes, ui::Button::No},
                         .defaultButton = ui::Button::No});
    }

    // Each call builds a new window that reads the settings afresh. The unique_ptr destroys the
    // window when the test ends.
    std::unique_ptr<TFrmImpOrva> shown() {
        auto window =
            std::make_unique<TFrmImpOrva>(TFrmImpOrva::Services{conexao, messages, settings});
        window->show();
        return window;
    }
};

TEST_F(ImpOrvaTest, ShowsThePathOfTheYearAndCnpj) {
    // Only the 2011 section exists at this point, so the 2012 path is empty.
    EXPECT_EQ(shown()->EdtCaminho->text(), "");
    IniFile(settings).writeString("ORVA2012 12345678000190", "Caminho", "C:\\ORVA\\Orva.mdb");
    auto window = shown();
    EXPECT_EQ(window->windowTitle(), "TCE - QZ");
    EXPECT_EQ(window->EdtCaminho->text(), "C:\\ORVA\\Orva.mdb");
}

TEST_F(ImpOrvaTest, ConfirmarWritesThePathAsTypedAndStaysOpen) {
    auto window = shown();
    messages.expectFilePick("TCE - QZ", dir.filePath("Orva.mdb"));
    window->RzRapidFireButton1->click();
    EXPECT_EQ(window->EdtCaminho->text(), dir.filePath("Orva.mdb"));

    // A semicolon in the path must come back unchanged from the settings file, as typed.
    window->EdtCaminho->setText("/dados/orva;1.db");
    expectProblem("O arquivo \"/dados/orva;1.db\" não existe.", ui::Button::Yes);
    expectSaved();
    window->RzBitBtn1->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(IniFile(settings).readString("ORVA2012 12345678000190", "Caminho"),
              "/dados/orva;1.db");
    EXPECT_EQ(IniFile(settings).readString("ORVA2011 12345678000190", "Caminho"),
              "/antigo/Orva.mdb");

    window->EdtCaminho->setText("/outro.db");
    // RzBitBtn2 hides the window without writing, so the 2012 entry keeps the path confirmed
    // above.
    window->RzBitBtn2->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(IniFile(settings).readString("ORVA2012 12345678000190", "Caminho"),
              "/dados/orva;1.db");
}

// The file is checked when the path is kept, not first at import time.
TEST_F(ImpOrvaTest, WhatKeepsAFileFromServingTheImportsIsSaid) {
    const QString court = dir.filePath("orva.db");
    courtdb::createCourtDatabase(court);
    const QString text = dir.filePath("notas.db");
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("isto não é um banco de dados\n");
    notes.close();
    const QString noTables = dir.filePath("vazio.db");
    // Opening for writing creates a file of zero bytes, which has no tables at all.
    ASSERT_TRUE(QFile(noTables).open(QIODevice::WriteOnly));
    const QString older = dir.filePath("antigo.db");
    courtdb::createCourtDatabase(older);
    {
        odbc::Connection c;
        c.open(older);
        c.execute("DROP TABLE TABANEXO26EXTRATOS");
        c.execute("DROP TABLE TABANEXO11MOVIMENTO");
    }
    const struct {
        QString path;
        // An empty problem means the path can be kept without a question.
        QString problem;  // empty: none
    } cases[] = {
        {court, ""},
        {"  ", "O caminho do banco de dados do Orva não foi informado."},
        {dir.filePath("falta.db"), "O arquivo \"" + dir.filePath("falta.db") + "\" não existe."},
        {dir.path(), "\"" + dir.path() + "\" não é um arquivo."},
        {text, "O arquivo \"" + text +
                   "\" não é um banco de dados do Orva: não tem as tabelas dos anexos."},
        {noTables, "O arquivo \"" + noTables +
                       "\" não é um banco de dados do Orva: não tem as tabelas dos anexos."},
        {older, "O banco de dados do Orva \"" + older +
                    "\" não tem as tabelas TABANEXO11MOVIMENTO, TABANEXO26EXTRATOS."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(courtdb::orvaPathProblem(c.path), c.problem);
    }
}

// A missing file answered with No writes nothing, so the path kept earlier stays in place.
TEST_F(ImpOrvaTest, ACourtDatabaseIsKeptAtOnceAnythingElseOnlyWhenTheUserSaysSo) {
    const QString court = dir.filePath("orva.db");
    courtdb::createCourtDatabase(court);
    auto window = shown();
    window->EdtCaminho->setText(court);
    expectSaved();
    window->RzBitBtn1->click();
    messages.verifyAllShown();
    EXPECT_EQ(savedPath(), court);

    const QString missing = dir.filePath("falta.db");
    window->EdtCaminho->setText(missing);
    expectProblem("O arquivo \"" + missing + "\" não existe.", ui::Button::No);
    window->RzBitBtn1->click();
    messages.verifyAllShown();
    EXPECT_EQ(savedPath(), court);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ImpOrvaTest, APathWithALineBreakIsRefusedAndTheFileKeptAsItWas) {
    auto window = shown();
    // The whole settings file is read before the click, so the comparison afterwards catches any
    // byte the refused save might have changed.
    const QByteArray before = [&] {
        QFile f(settings);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    // Written as it stands, this value would add a "[VORM]" section with its own Ano line to the
    // settings file.
    window->EdtCaminho->setText("/dados/orva.db\n[VORM]\nAno=1999");
    messages.expect({.title = "Atenção",
                     .text = "Nada foi gravado: o valor de Caminho contém uma quebra de linha, "
                             "que não cabe no arquivo de configuração.",
                     .icon = ui::Icon::Warning});
    window->RzBitBtn1->click();
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace albor::test
