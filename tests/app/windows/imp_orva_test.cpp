// The path window of "Import. Orva": the court database path per year and CNPJ.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "courtdb/window/frm_imp_orva.h"
#include "dbbuild/year_database.h"
#include "platform/ini/ini_file.h"
#include "support/scripted_messages.h"

namespace albor::test {
namespace {

struct ImpOrvaTest : ::testing::Test {
    QTemporaryDir dir;
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(dir);
    ScriptedMessages messages;
    QString settings = dir.filePath("VORM.INI");
    fb::Connection conexao;

    ImpOrvaTest() {
        db.insert("CADCLI", {{"MEXER", 2012}, {"CGC", "12345678000190"}});
        IniFile(settings).writeString("ORVA2011 12345678000190", "Caminho", "/antigo/Orva.mdb");
        conexao.open(db.params());
    }

    std::unique_ptr<TFrmImpOrva> shown() {
        auto window =
            std::make_unique<TFrmImpOrva>(TFrmImpOrva::Services{conexao, messages, settings});
        window->show();
        return window;
    }
};

TEST_F(ImpOrvaTest, ShowsThePathOfTheYearAndCnpj) {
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

    window->EdtCaminho->setText("/dados/orva;1.db");
    messages.expect({.title = QGuiApplication::applicationDisplayName(),
                     .text = "Caminho gravado com sucesso!!!"});
    window->RzBitBtn1->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(IniFile(settings).readString("ORVA2012 12345678000190", "Caminho"),
              "/dados/orva;1.db");
    EXPECT_EQ(IniFile(settings).readString("ORVA2011 12345678000190", "Caminho"),
              "/antigo/Orva.mdb");

    window->EdtCaminho->setText("/outro.db");
    window->RzBitBtn2->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(IniFile(settings).readString("ORVA2012 12345678000190", "Caminho"),
              "/dados/orva;1.db");
}

TEST_F(ImpOrvaTest, APathWithALineBreakIsRefusedAndTheFileKeptAsItWas) {
    auto window = shown();
    const QByteArray before = [&] {
        QFile f(settings);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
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
