/*
 * Checks the Anexo 26 import. It reads accounts (DESCON) and their entries (ORDCAI) from the
 * source database and writes one TABANEXO26EXTRATOS row per account that has entries in the chosen
 * bimester. The accounts are filtered by entity, or by fund when one is chosen. idConta numbers
 * the accounts from 1, and the holder name comes from the entity's NOME in TABEMPRESA.
 */
#include "courtdb/imports/importa_anexo26.h"

#include <QDate>

#include "court_import_fixture.h"
#include "platform/errors/error.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo26;

const QString kRows = QStringLiteral(
    "SELECT BimReferencia, idConta, Banco, Agencia, Conta_Corrente, Descricao_Conta, "
    "Titular_Conta FROM TABANEXO26EXTRATOS ORDER BY BimReferencia, idConta");

// Two entities; accounts of the first in fund 5 and in no fund, one of the second, and one
// whose entries all fall outside the 3rd bimester.
struct Anexo26Test : CourtImportFixture {
    Anexo26Test() {
        db.rows("TABEMPRESA", {"EMPRESA", "NOME"}, {{1, "PREFEITURA"}, {2, "CAMARA"}});
        // The agency "1234-5" comes out as 1234 and the blank agency as null. BANCO keeps its
        // leading zeros as text.
        db.rows("DESCON", {"CONTA", "BANCO", "AGENCIA", "RECUR", "EMPRESA", "FUNDO"},
                {{"111", "001", "1234-5", "MOVIMENTO", 1, 0},
                 {"222", "104", "   ", "SAUDE", 1, 5},
                 {"333", "237", "9876", "CAMARA CC", 2, 0},
                 {"444", "341", "1111", "PARADA", 1, 0}});
        db.rows("ORDCAI", {"CONTA", "DTLAN", "VALOR"},
                {{"111", QDate(2012, 5, 10), 1},
                 {"111", QDate(2012, 6, 15), 2},
                 {"111", QDate(2012, 5, 20), 3},
                 {"222", QDate(2012, 6, 1), 4},
                 {"333", QDate(2012, 5, 3), 5},
                 {"444", QDate(2012, 1, 10), 6},
                 {"444", QDate(2012, 7, 10), 7}});
    }
};

TEST_F(Anexo26Test, OneRowPerAccountWithEntriesOfTheEntityOrFund) {
    struct Case {
        const char* name;
        QString empresa;
        bool fundo;
        QStringList rows;
    } cases[] = {
        {"all entities",
         "0",
         false,
         {"201203|1|001|1234|111|MOVIMENTO|PREFEITURA", "201203|2|104|null|222|SAUDE|PREFEITURA",
          "201203|3|237|9876|333|CAMARA CC|CAMARA"}},
        {"entity 1",
         "1",
         false,
         {"201203|1|001|1234|111|MOVIMENTO|PREFEITURA", "201203|2|104|null|222|SAUDE|PREFEITURA"}},
        {"fund 5", "1", true, {"201203|1|104|null|222|SAUDE|PREFEITURA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the table first means no replace question is asked between the cases.
        court.execute("DELETE FROM TABANEXO26EXTRATOS");
        inputs.empresa = c.empresa;
        inputs.fundo = c.fundo;
        inputs.fundCode = QStringLiteral("5");
        runImport(Importa_Anexo26);
        EXPECT_EQ(select(kRows), c.rows);
    }
    // Each of the three runs shows its own wait window.
    EXPECT_EQ(waitWindow.shown, QStringList(3, "Importando Anx.26"));
    EXPECT_EQ(waitWindow.open, 0);
}

TEST_F(Anexo26Test, ABimesterWithoutEntriesLosesItsRowsAfterTheQuestion) {
    inputs.empresa = QStringLiteral("0");
    // Bimester 02 has no entries. After the Yes answer its 201202 row is removed and nothing
    // replaces it, while the 201201 row stays.
    inputs.bim = QStringLiteral("02");
    courtRows("TABANEXO26EXTRATOS", {"idConta", "BimReferencia", "Banco"},
              {{1, "201202", "999"}, {1, "201201", "888"}});
    messages.expect({.title = "Atenção",
                     .text = "Existem valores informados no Anexo 26 do Orva para o Bimestre "
                             "02!!!\rDeseja substituir?",
                     .icon = ui::Icon::Question,
                     .answer = ui::Button::Yes});
    runImport(Importa_Anexo26);
    EXPECT_EQ(select(kRows), QStringList{"201201|1|888|null|null|null|null"});
}

TEST_F(Anexo26Test, AFailingQueryLeavesTheRowsUntouched) {
    inputs.empresa = QStringLiteral("0");
    courtRows("TABANEXO26EXTRATOS", {"idConta", "BimReferencia", "Banco"}, {{1, "201203", "999"}});
    // Dropping RECUR makes the account query fail. The import must throw before any wait window
    // appears and leave the court row as it was.
    db.connection().executeImmediate("ALTER TABLE DESCON DROP RECUR");
    db.close();
    const QStringList before = select(kRows);
    EXPECT_THROW(runImport(Importa_Anexo26), Error);
    EXPECT_EQ(select(kRows), before);
    EXPECT_TRUE(waitWindow.shown.isEmpty());
}

}  // namespace
}  // namespace albor::test
