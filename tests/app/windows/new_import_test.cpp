// A new import of the court database is an entry of the import catalogue and nothing else: the
// panel offers it, "Marcar Todos" ticks it, the run calls it in its place, the command line
// accepts it and its help names it.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/windows/generator_panel.h"
#include "cli/gerar_options.h"
#include "window_fixture.h"

namespace albor::test {
namespace {

class NewImportTest : public WindowTest {
  protected:
    QStringList order;

    ImportRun recorded(const QString& key, int rows) {
        return [this, key, rows](ImportContext&) {
            order << key;
            return ImportOutcome::done(rows);
        };
    }

    // Annex 99, called before every other import.
    ImportCatalogue withToyImport() {
        std::vector<ImportEntry> entries = scriptedImports({{"05", recorded("05", 2)}}).entries();
        entries.push_back({.key = "99",
                           .caption = "Anexo 99",
                           .boxName = "Imp99",
                           .runOrder = 0,
                           .statements = {"RREO_ANEXO99.XML"},
                           .run = recorded("99", 1)});
        return ImportCatalogue(std::move(entries));
    }
};

TEST_F(NewImportTest, AToyEntryAppearsInThePanelTheRunAndTheCommandLine) {
    installation.yearDatabase().insert(
        "TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"COD_TCE", "0101"}});
    PrincipalServices with = services();
    with.imports = withToyImport();
    with.importPrechecks = [](const GeneratorChoices&, RunInputs&) { return true; };
    TFrmPrincipalalbor& window = startedWindow(std::move(with));

    auto* box = control<QCheckBox>("Imp99");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Anexo 99");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->toolTip(), "Lê RREO_ANEXO99.XML");
    click("SmGeraTXT");
    click("CkAutTodos");  // ticks the new box with the others that can be ticked
    EXPECT_EQ(window.panel().choices().imports, (QSet<QString>{"05", "99"}));

    control<QComboBox>("cbent")->setCurrentIndex(1);
    control<QComboBox>("bim_ref")->setCurrentIndex(1);
    control<QLineEdit>("edtLocal")->setText(installation.path());
    messages.expect({.title = "Atenção",
                     .text = "Arquivos Gerados com Sucesso!\r\rAnexo 99: importado, 1 linha "
                             "gravada\rAnexo 05: importado, 2 linhas gravadas",
                     .icon = ui::Icon::Information});
    click("gerar");
    messages.verifyAllShown();
    EXPECT_EQ(order, QStringList({"99", "05"}));

    const ImportCatalogue imports = withToyImport();
    const AnnexCatalogue noFiles({});
    cli::GerarOptions options;
    EXPECT_EQ(cli::parseGerarOptions(
                  {"--bimestre", "2", "--entidade", "1", "--pasta", "/tmp", "--importar", "99,5"},
                  noFiles, imports, options),
              "");
    EXPECT_EQ(options.choices.imports, (QSet<QString>{"05", "99"}));
    EXPECT_TRUE(cli::gerarSummary(noFiles, imports).contains("importações: 05,99"))
        << cli::gerarSummary(noFiles, imports).toStdString();
}

}  // namespace
}  // namespace albor::test
