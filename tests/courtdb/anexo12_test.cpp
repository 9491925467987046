/*
 * Checks the Anexo 12 import. It reads RREO_ANEXO12_AUX.XML and writes four court tables for the
 * bimester: TABANEXO12MOVIMENTO from the fields of tabanexo12campos, and one side table each for
 * the group 90 lines of pages 8, 9 and 10. The GRUPO of a line decides its column layout. The
 * PAGINA of a group 90 line decides its side table. All four tables are replaced as one: a single
 * question covers them, and a refused row or a missing table leaves every one of them as it was.
 */
#include "courtdb/imports/importa_anexo12.h"

#include "court_import_fixture.h"
#include "platform/errors/error.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo12;

// Values follow GRUPO, PAGINA, ORDEM and NOME in this order, so line()'s first to first+6 run from
// prev_inicial to perc.
const std::vector<PacketField> kAux = {
    {"GRUPO", "i4"},           {"PAGINA", "i4"},        {"ORDEM", "i4"},      {"NOME", "string"},
    {"prev_inicial", "fixed"}, {"prev_atual", "fixed"}, {"periodo", "fixed"}, {"perc_emp", "fixed"},
    {"nprocessado", "fixed"},  {"acumulada", "fixed"},  {"perc", "fixed"}};

const QString kMain = QStringLiteral(
    "SELECT bimreferencia, campo, inicial, previsao, ateobimestre, porcentagem, rpnp, "
    "LiquidadasAteoBimestre, PercentualLiquidadoAteoBimestre FROM TABANEXO12MOVIMENTO ORDER BY "
    "bimreferencia, campo");
// The side tables are read back by rowid, so these lists show the order in which the rows were
// inserted.
const QString kPage8 = QStringLiteral(
    "SELECT bimreferencia, DESCRICAO, campo, Inscritos, CanceladosPrescritos, Pagos, Apagar, "
    "ParcelaConsideradanoLimite FROM tabAnexo12RNPInscritosDisponibilidadeCaixa ORDER BY rowid");
const QString kPage9 = QStringLiteral(
    "SELECT bimreferencia, DESCRICAO, campo, SaldoInicial, DespesaCusteada, SaldoFinal FROM "
    "tabAnexo12ControleRPNIDisponibilidadeCaixa ORDER BY rowid");
const QString kPage10 = QStringLiteral(
    "SELECT bimreferencia, campo, SaldoInicial, DespesaCusteada, SaldoFinal FROM "
    "tabAnexo12ControlePercentualMinimo ORDER BY rowid");

// A line: group, page, ORDEM, name and prev_inicial .. perc as first .. first+6.
std::vector<QString> line(int grupo, int pagina, int ordem, const QString& nome, int first) {
    std::vector<QString> row{QString::number(grupo), QString::number(pagina),
                             QString::number(ordem), nome};
    for (int i = 0; i < 7; ++i)
        row.push_back(QString::number(first + i));
    return row;
}

struct Anexo12Test : CourtImportFixture {
    void statement() {
        auto withoutPerc = line(3, 1, 2, "", 41);
        // Emptying perc shows that an empty value reaches porcentagem as null, not as 0.
        withoutPerc.back().clear();
        // The page 8 lines are given out of ORDEM order, TOTAL first, yet the side table receives
        // them as RP A, RP B, TOTAL.
        drop("RREO_ANEXO12_AUX.XML",
             packet(kAux,
                    {line(3, 1, 1, "", 1), withoutPerc, line(5, 1, 20, "", 11),
                     line(80, 1, 401, "", 21), line(81, 1, 450, "", 31), line(9, 1, 145, "", 1),
                     line(3, 1, 44, "", 1), line(90, 8, 250, "TOTAL", 71),
                     line(90, 8, 201, "RP A", 51), line(90, 8, 210, "RP B", 61),
                     line(90, 9, 260, "SALDO", 81), line(90, 9, 300, "FIM", 84),
                     line(90, 10, 301, "INICIO", 91), line(90, 10, 350, "FINAL", 94)}));
    }
    // Puts a field 99 row for ref into each side table, so the replace tests can see which
    // bimester's rows survive.
    void pagesOf(const QString& ref) {
        courtRows("tabAnexo12RNPInscritosDisponibilidadeCaixa", {"bimreferencia", "campo"},
                  {{ref, 99}});
        courtRows("tabAnexo12ControleRPNIDisponibilidadeCaixa", {"bimreferencia", "campo"},
                  {{ref, 99}});
        courtRows("tabAnexo12ControlePercentualMinimo", {"bimreferencia", "campo"}, {{ref, 99}});
    }
    // Joins all four tables, so one comparison covers the whole replacement.
    QStringList everyTable() {
        return select(kMain) + select(kPage8) + select(kPage9) + select(kPage10);
    }
};

TEST_F(Anexo12Test, MainTableByGroupAndThePagesBesideIt) {
    // Fields 44 and 45 must stay at zero even though group 3 has an ORDEM 44 line and group 9 has
    // ORDEM 145.
    for (const int campo : {1, 2, 10, 44, 45, 52, 59})
        courtRows("tabanexo12campos", {"CAMPO"}, {{campo}});
    statement();
    // Group 3 lines fill ateobimestre and porcentagem from acumulada and perc and leave the
    // liquidated pair at 0. Groups 5, 80 and 81 take all seven values in file order, so field 10
    // gets 11 to 17.
    runImport(Importa_Anexo12);
    // inicial, previsao, ateobimestre, porcentagem, rpnp, liquidadas, percentual liquidado
    EXPECT_EQ(select(kMain), QStringList({
                                 "201203|1|1|2|6|7|5|0|0",          // revenue: acumulada, perc
                                 "201203|2|41|42|46|null|45|0|0",   // empty perc stays empty
                                 "201203|10|11|12|13|14|15|16|17",  // group 5: expenditure
                                 "201203|44|0|0|0|0|0|0|0",         // field 44: no line
                                 "201203|45|0|0|0|0|0|0|0",         // line 145 of group 9
                                 "201203|52|21|22|23|24|25|26|27",  // group 80
                                 "201203|59|31|32|33|34|35|36|37",  // group 81
                             }));
    // Page 8 maps ORDEM 201 and 250 to fields 2 and 7 and gives 210 a null field. Inscritos,
    // CanceladosPrescritos and Pagos take the first three values, Apagar takes acumulada and the
    // last column takes nprocessado, so RP A gives 51, 52, 53, 56, 55.
    EXPECT_EQ(select(kPage8),
              QStringList({"201203|RP A|2|51|52|53|56|55", "201203|RP B|null|61|62|63|66|65",
                           "201203|TOTAL|7|71|72|73|76|75"}));
    // Pages 9 and 10 take prev_inicial, prev_atual and acumulada, as FIM's 84, 85, 89 shows. Page
    // 10 has no description, and its ORDEM 301 and 350 become fields 1 and 8.
    EXPECT_EQ(select(kPage9), QStringList({"201203|SALDO|1|81|82|86", "201203|FIM|7|84|85|89"}));
    EXPECT_EQ(select(kPage10), QStringList({"201203|1|91|92|96", "201203|8|94|95|99"}));
    // The wait window opens once per table, four times in all, and is closed at the end.
    EXPECT_EQ(waitWindow.shown, QStringList(4, "Importando Anx.12"));
    EXPECT_EQ(waitWindow.open, 0);
}

TEST_F(Anexo12Test, TheQuestionCoversTheMainTableAndThePages) {
    courtRows("tabanexo12campos", {"CAMPO"}, {{1}});
    courtRows("TABANEXO12MOVIMENTO", {"bimreferencia", "campo"}, {{"201203", 1}, {"201202", 1}});
    pagesOf("201203");
    pagesOf("201202");
    statement();
    const QStringList before = everyTable();
    // Answering No must leave all four tables unchanged, the 201203 rows included.
    expectReplaceQuestion("12", ui::Button::No);
    runImport(Importa_Anexo12);
    EXPECT_EQ(everyTable(), before);

    expectReplaceQuestion("12", ui::Button::Yes);
    runImport(Importa_Anexo12);
    // Yes replaces only the 201203 rows, and the 201202 rows stay in every table. That is why page
    // 8 ends with 1 + 3 rows and page 9 with 1 + 2.
    EXPECT_EQ(select(kMain), QStringList({"201202|1|null|null|null|null|null|null|null",
                                          "201203|1|1|2|6|7|5|0|0"}));
    EXPECT_EQ(select(kPage10),
              QStringList({"201202|99|null|null|null", "201203|1|91|92|96", "201203|8|94|95|99"}));
    EXPECT_EQ(select(kPage8).size(), 4);
    EXPECT_EQ(select(kPage9).size(), 3);
}

TEST_F(Anexo12Test, AMissingOrOlderStatementLeavesEveryTableUntouched) {
    courtRows("tabanexo12campos", {"CAMPO"}, {{1}});
    courtRows("TABANEXO12MOVIMENTO", {"bimreferencia", "campo"}, {{"201203", 1}});
    pagesOf("201203");
    const QStringList before = everyTable();
    for (const bool older : {false, true}) {
        if (older)
            drop("RREO_ANEXO12_AUX.XML", packet({{"GRUPO", "i4"}, {"ORDEM", "i4"}}, {{"3", "1"}}));
        EXPECT_THROW(runImport(Importa_Anexo12), Error);
        EXPECT_EQ(everyTable(), before);
        EXPECT_EQ(waitWindow.open, 0);
    }
}

// The four tables are one replacement: a side table missing, or a row of the last page refused
// after the main table and the first pages were written, leaves all four as they were.
TEST_F(Anexo12Test, ASideTableThatCannotBeWrittenLeavesAllFourAsTheyWere) {
    courtRows("tabanexo12campos", {"CAMPO"}, {{1}, {2}});
    courtRows("TABANEXO12MOVIMENTO", {"bimreferencia", "campo", "inicial"},
              {{"201203", 1, 5}, {"201202", 1, 6}});
    pagesOf("201203");
    pagesOf("201202");
    statement();
    const QStringList before = everyTable();
    // The trigger refuses only the page 10 row with campo 8, which comes from ORDEM 350 and is
    // written after the main table and the other pages.
    court.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tabAnexo12ControlePercentualMinimo WHEN "
        "NEW.campo = 8 BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    expectReplaceQuestion("12", ui::Button::Yes);
    // The warning names the page and the ORDEM of the refused line; "\r" separates its two
    // sentences.
    messages.expect({.title = "Atenção",
                     .text = "O banco do Orva recusou no Anexo 12 os registros (ORDEM) da página "
                             "10 350.\rNada do Anexo 12 foi alterado: os valores anteriores do "
                             "bimestre foram mantidos.",
                     .icon = ui::Icon::Warning});
    runImport(Importa_Anexo12);
    messages.verifyAllShown();
    EXPECT_EQ(everyTable(), before);
    // A refusal is reported through outcome as Refused instead of being thrown.
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Refused);

    // With the last side table gone, the import throws an Error that names the table. The main
    // table and pages 8 and 9 must keep the rows they held before that run.
    court.execute("DROP TABLE tabAnexo12ControlePercentualMinimo");
    const QStringList mainAndPages = select(kMain) + select(kPage8) + select(kPage9);
    try {
        runImport(Importa_Anexo12);
        ADD_FAILURE() << "the import went on";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(),
                  "o banco do Orva não tem a tabela tabAnexo12ControlePercentualMinimo.");
    }
    EXPECT_EQ(select(kMain) + select(kPage8) + select(kPage9), mainAndPages);
    EXPECT_EQ(waitWindow.open, 0);
}

}  // namespace
}  // namespace albor::test
