// A new annex file is an entry of the catalogue, its generator and nothing else: the panel
// offers it, the run generates it in its place with its name, header, trailer and log, and
// the command line accepts it.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/windows/file_list_widgets.h"
#include "app/windows/generator_panel.h"
#include "cli/gerar_options.h"
#include "generation/output_files.h"
#include "support/scripted_generator.h"
#include "window_fixture.h"

namespace albor::test {
namespace {

// Annex 99: "TOY" + bimester + year + "X", a header kind of its own with 5 blanks of filler,
// a trailer of 3 blanks, generated before every other file, its log opened from the list.
AnnexCatalogue withToyAnnex(QStringList& order) {
    std::vector<AnnexEntry> entries =
        scriptedCatalogue({{"REC", [&order](AnnexFile&) { order << "REC"; }}}).entries();
    // Its one detail record, declared once: written by the toy generator, checked by the run.
    static const RecordLayout detail(
        "1", {field::fixed("1"), field::computed(field::padded("ITEM", 4)), field::sequence()});
    AnnexEntry toy{.key = "TOY",
                   .caption = "Anexo 99 (TOYBBAA)",
                   .boxName = "rbtoybbaa",
                   .runOrder = 0,
                   .baseName = {.prefix = "TOY", .suffix = "X"},
                   .header = annexHeader("BRINQUEDO", 5),
                   .trailer = annexTrailer(3),
                   .logOpensFromList = true,
                   .records = {&detail}};
    script(toy, [&order](AnnexFile& f) {
        order << "TOY";
        f.log("1", "", "ITEM", CampoVazio);
        f.write(detail, RecordSource({{"ITEM", "AB"}}));
    });
    entries.push_back(toy);
    return AnnexCatalogue(std::move(entries));
}

class NewAnnexTest : public WindowTest {
  protected:
    QTemporaryDir target;
    QStringList order;
};

TEST_F(NewAnnexTest, AToyEntryAppearsInThePanelTheRunAndTheCommandLine) {
    const AnnexCatalogue catalogue = withToyAnnex(order);
    installation.yearDatabase().insert(
        "TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"COD_TCE", "0101"}});
    PrincipalServices with = services();
    with.catalogue = catalogue;
    TFrmPrincipalalbor& window = startedWindow(std::move(with));

    auto* box = control<QCheckBox>("rbtoybbaa");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Anexo 99 (TOYBBAA)");
    EXPECT_TRUE(box->isEnabled());
    click("SmGeraTXT");
    click("CkBimTodos");  // ticks the new box with the others that can be ticked
    EXPECT_EQ(window.panel().choices().files, (QSet<QString>{"TOY", "REC"}));

    control<QComboBox>("cbent")->setCurrentIndex(1);
    control<QComboBox>("bim_ref")->setCurrentIndex(1);
    control<QLineEdit>("edtLocal")->setText(target.path() + '/');
    messages.expect({.title = "ERRO",
                     .text = "Arquivos Gerados com Erro!\r\rTOY0212X.TXT: gerado com erros (veja o "
                             "log de erros)\rREC0212S.TXT: gerado",
                     .icon = ui::Icon::Error});
    click("gerar");
    messages.verifyAllShown();

    EXPECT_EQ(order, QStringList({"TOY", "REC"}));
    QFile file(target.path() + "/TOY0212X.TXT");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_EQ(content.left(18), "0BRINQUEDO 201202O");  // then the time and the date
    EXPECT_EQ(content.mid(36), "0101" + QByteArray("PREFEITURA").leftJustified(100, ' ') +
                                   QByteArray(5, ' ') +
                                   "0000000001\r\n"
                                   "1AB  0000000002\r\n"
                                   "9   0000000003\r\n");

    auto* list = control<QTreeWidget>("lstArqs");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "TOY0212X.TXT");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "3");
    EXPECT_EQ(rowState(list->topLevelItem(0)), FileState::CreatedWithErrors);
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_EQ(openedFiles, std::vector<QString>{target.path() + "/log_erro_TOY0212X.dat"});

    cli::GerarOptions options;
    EXPECT_EQ(cli::parseGerarOptions({"--bimestre", "2", "--entidade", "1", "--pasta", "/tmp",
                                      "--arquivos", "toy,REC"},
                                     catalogue, ImportCatalogue({}), options),
              "");
    EXPECT_EQ(options.choices.files, (QSet<QString>{"TOY", "REC"}));
    EXPECT_TRUE(cli::gerarSummary(catalogue, ImportCatalogue({}))
                    .endsWith("(LISTA: REC,TOY; TODOS: os bimestrais)"));
}

}  // namespace
}  // namespace albor::test
