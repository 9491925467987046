/*
 * Checks end to end that a court code saved in the entity register heads the revenue file
 * generated afterwards. The fixture creates the ARQ output folder, a CADCLI row, two entities (the
 * second without a code) and a one-row court table. The test saves "0202" for entity 2 through the
 * register window and ends that window. It then runs the generation with a fixed clock and
 * compares the first line of the written file byte for byte.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "annexes/standard_catalogue.h"
#include "generation/generation_run.h"
#include "generation/memory_file_list.h"
#include "grid_typing.h"
#include "installation/installation.h"
#include "register_fixture.h"
#include "registers/entidade.h"

namespace albor::test {
namespace {

// Run window whose focus, lock and unlock do nothing, so the run can proceed with no panel on
// screen.
struct QuietWindow : RunWindow {
    void focus(RunControl) override {}
    void lock() override {}
    void unlock() override {}
};

class EntityCodeDelivery : public RegisterTest {
  protected:
    EntityCodeDelivery() {
        QDir(folder.path()).mkpath("ARQ");
        db.insert("CADCLI", {{"MEXER", 2012}, {"EMPRESA", 1}, {"CGC", "12345678000190"}});
        db.rows("TABEMPRESA", {"EMPRESA", "NOME", "COD_TCE"},
                {{1, "PREFEITURA MUNICIPAL", "0101"}, {2, "CÂMARA MUNICIPAL", Value()}});
        courtTable({{"11120200", "IPTU", "1"}});
    }

    // The revenue file of the second bimester for the entity, as the generator panel's
    // button writes it at 07/05/2012 14:03:09.
    void generateRevenueFile(int entidade) {
        // Folder lookup for the installation: code "TD" resolves to the fixture's table folder,
        // and every other code resolves to ARQ.
        Installation installation{messages, {}, [this](const QString& code) {
                                      return code == u"TD" ? tdFolder() : folder.path() + "/ARQ/";
                                  }};
        installation.Conexao.open(db.params());
        const AnnexCatalogue catalogue = standardCatalogue();
        MemoryFileList list;
        NoProgress progress;
        QuietWindow window;
        GeneratorChoices choices;
        choices.entidade = entidade;
        choices.bimestre = 2;
        choices.destinationFolder = folder.path() + "/ARQ/";
        choices.files = {"REC"};
        // The fixed clock makes the header's time and date predictable: 14:03:09 and 07/05/2012.
        GenerationRun run({installation, catalogue, messages, list, progress, window,
                           [] { return QDateTime(QDate(2012, 5, 7), QTime(14, 3, 9)); }});
        run.gerarClick(choices);
    }

    // Returns a marker naming the file when it cannot be opened, so a failed comparison shows
    // which file was missing instead of an empty line.
    QByteArray firstLine(const QString& name) {
        QFile file(folder.path() + "/ARQ/" + name);
        if (!file.open(QIODevice::ReadOnly))
            return "<missing " + name.toLatin1() + ">";
        return file.readLine();
    }
};

TEST_F(EntityCodeDelivery, TheCodeSetInTheEntityRegisterHeadsTheNextRevenueFile) {
    {
        TFrmEntidade register_(services());
        register_.show();
        register_.alterar->click();
        typeInCell(*register_.DBGrid1, 0, 1, "0202");  // "CÂMARA MUNICIPAL", listed first
        messages.expect({.title = "Atenção",
                         .text = "Alteração efetuada com Sucesso!",
                         .icon = ui::Icon::Information});
        register_.Confirmar->click();
    }
    messages.expect({.title = "Atenção",
                     .text = "Arquivos Gerados com Sucesso!\r\rREC0212S.TXT: gerado",
                     .icon = ui::Icon::Information});
    // Entity 2 in bimester 2 of 2012 produces the name REC0212S.TXT and "201202" in the header.
    generateRevenueFile(2);
    // Record type, file kind, year and bimester, delivery, time, date, court code of the
    // entity, its name in 100 characters, 10 blanks, sequence.
    EXPECT_EQ(firstLine("REC0212S.TXT"), QByteArray("0") + "RECEITA   " + "201202" + "O" +
                                             "14:03:09" + "07/05/2012" + "0202" +
                                             QByteArray("C\xC2MARA MUNICIPAL").leftJustified(100) +
                                             QByteArray(10, ' ') + "0000000001\r\n");
}

}  // namespace
}  // namespace albor::test
