/*
 * Tests the annex 03 import, which copies a statement's twelve monthly values and a forecast into
 * tabanexo03movimento, one row per field and month. The fixture lists six fields of sphere M and
 * one of sphere E. statement() drops a packet whose columns start at a chosen month number.
 * expectChoice and expectEarlierMonths queue the answers to the two questions the import asks, in
 * that order. Each test then calls runImport and compares rows, the row count and the wait window.
 */
#include "courtdb/imports/importa_anexo03.h"

#include "court_import_fixture.h"
#include "platform/errors/error.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo03;

// Only the first and last month of each year plus the PA03 and PA02 rows are listed here. The
// months in between are checked only through the total count.
const QString kRows = QStringLiteral(
    "SELECT campo, anomes, valor FROM tabanexo03movimento WHERE anomes IN ('012012', '122012', "
    "'PA03', '012011', '122011', 'PA02') ORDER BY anomes, campo");
const QString kCount = QStringLiteral("SELECT COUNT(*) FROM tabanexo03movimento");

// A statement line: VALOR<first> .. VALOR<first+11> as base+1 .. base+12, PREV_ATUAL base*10.
std::vector<QString> line(int seq, int base) {
    std::vector<QString> row{QString::number(seq)};
    for (int m = 1; m <= 12; ++m)
        row.push_back(QString::number(base + m));
    row.push_back(QString::number(base * 10));
    return row;
}

std::vector<PacketField> statementFields(int first) {
    // Field names reach PacketField through constData pointers, so the byte arrays live in a
    // static vector. Each call clears it, so a packet must be built from these fields before the
    // next call.
    static std::vector<QByteArray> names;
    names.clear();
    for (int m = 0; m < 12; ++m)
        names.push_back("VALOR" + QByteArray::number(first + m).rightJustified(2, '0'));
    std::vector<PacketField> fields{{"SEQ", "i4"}};
    for (const QByteArray& n : names)
        fields.push_back({n.constData(), "r8"});
    fields.push_back({"PREV_ATUAL", "r8"});
    return fields;
}

struct Anexo03Test : CourtImportFixture {
    Anexo03Test() {
        for (const char* campo : {"1", "117", "118", "2", "26", "3"})
            courtRows("tabanexo03campos", {"CAMPO", "ESFERA"}, {{campo, "M"}});
        // Field 99 belongs to sphere E and, as the tests show, its rows are never written.
        courtRows("tabanexo03campos", {"CAMPO", "ESFERA"}, {{"99", "E"}});
    }
    // Lines 1, 4, 5 and 45; no line 30 (field 2), and a line 26 that field 26 never reads.
    void statement(const char* file, int first) {
        drop(file, packet(statementFields(first), {line(1, 100), line(4, 400), line(5, 500),
                                                   line(45, 4500), line(26, 2600)}));
    }
    void expectChoice(ui::Button answer) {
        // Yes chooses the printed statement and reads RREO_ANEXO03_PRINT.XML. No chooses the typed
        // previous year and reads RREO_ANEXO03_DADOS.XML.
        messages.expect(
            {.title = "Escolha uma das opções para o Exportação",
             .text = "RCL - Relatório Impresso ou RCL Digitada de Exercício Anterior...",
             .icon = ui::Icon::Question,
             .answer = answer,
             .buttons = std::vector<ui::Button>{ui::Button::Yes, ui::Button::No},
             .captions =
                 QStringList{"RCL - Relatório Impresso", "RCL - Exerc. Ant. Digitada na VI101"}});
    }
    // The default is No, and the import asks this only when earlier-month rows already exist.
    void expectEarlierMonths(ui::Button answer) {
        messages.expect({.title = "Atenção",
                         .text = "Existem valores informados do exercício anterior no Anexo 03 "
                                 "do Orva para o Bimestre 03!!!\rDeseja substituir?",
                         .icon = ui::Icon::Question,
                         .answer = answer,
                         .buttons = std::vector<ui::Button>{ui::Button::Yes, ui::Button::YesToAll,
                                                            ui::Button::No},
                         .defaultButton = ui::Button::No});
    }
};

TEST_F(Anexo03Test, PrintedStatementOverwritesFieldByFieldAndAddsTheMissing) {
    courtRows("tabanexo03movimento", {"campo", "anomes", "valor"},
              {{"1", "012012", 9}, {"99", "012012", 7}, {"3", "122012", 5}});
    statement("RREO_ANEXO03_PRINT.XML", 13);
    expectChoice(ui::Button::Yes);
    expectEarlierMonths(ui::Button::Yes);
    runImport(Importa_Anexo03);
    EXPECT_EQ(select(kRows),
              QStringList({
                  "1|012012|101",                      // overwritten
                  "117|012012|501", "118|012012|401",  // lines 5 and 4
                  "2|012012|0",                        // no line 30
                  "26|012012|0",    "3|012012|4501",
                  "99|012012|7",  // no longer listed: untouched
                  "1|122012|112",   "117|122012|512", "118|122012|412", "2|122012|0",
                  "26|122012|0",    "3|122012|4512",  "1|PA03|1000",    "117|PA03|5000",
                  "118|PA03|4000",  "2|PA03|0",       "26|PA03|0",      "3|PA03|45000",
              }));
    // 6 fields times 13 columns (twelve months plus PA03) makes 78 rows, plus the untouched row
    // for field 99.
    EXPECT_EQ(select(kCount), QStringList{QString::number(13 * 6 + 1)});
    // The wait window opens once per pass, thirteen times in all, and is closed at the end.
    EXPECT_EQ(waitWindow.shown, QStringList(13, "Importando Anx.03"));
    EXPECT_EQ(waitWindow.open, 0);
}

TEST_F(Anexo03Test, TypedPreviousYearWritesTwelveMonthsWithoutForecast) {
    courtRows("tabanexo03movimento", {"campo", "anomes", "valor"}, {{"1", "PA02", 5}});
    statement("RREO_ANEXO03_DADOS.XML", 1);
    expectChoice(ui::Button::No);  // "PA02" sorts after "122011": no question
    runImport(Importa_Anexo03);
    EXPECT_EQ(
        select(kRows),
        QStringList({"1|012011|101", "117|012011|501", "118|012011|401", "2|012011|0",
                     "26|012011|0", "3|012011|4501", "1|122011|112", "117|122011|512",
                     "118|122011|412", "2|122011|0", "26|122011|0", "3|122011|4512", "1|PA02|5"}));
    // 6 fields times 12 months makes 72 rows, plus the PA02 row that keeps its value of 5.
    EXPECT_EQ(select(kCount), QStringList{QString::number(12 * 6 + 1)});
}

// Closing the choice, or answering No to the replace question, must leave the single row in place
// without opening the wait window.
TEST_F(Anexo03Test, NoWritesNothing) {
    courtRows("tabanexo03movimento", {"campo", "anomes", "valor"}, {{"1", "012012", 9}});
    statement("RREO_ANEXO03_PRINT.XML", 13);
    expectChoice(ui::Button::Cancel);  // the choice closed without a button
    runImport(Importa_Anexo03);
    expectChoice(ui::Button::Yes);
    expectEarlierMonths(ui::Button::No);
    runImport(Importa_Anexo03);
    EXPECT_EQ(select(kCount), QStringList{"1"});
    EXPECT_TRUE(waitWindow.shown.isEmpty());
}

// Three cases leave the row untouched. A missing printed file ends as NotRun with a reason. A
// missing typed file shows its own message. A printed file lacking the expected VALOR columns
// throws an Error.
TEST_F(Anexo03Test, AMissingOrOlderStatementLeavesTheRowsUntouched) {
    courtRows("tabanexo03movimento", {"campo", "anomes", "valor"}, {{"1", "012012", 9}});
    expectChoice(ui::Button::Yes);
    messages.expect({.title = "AVISO",
                     .text = "Dados para Receita Corrente Líquida não encontrado. Acesse o "
                             "módulo VI101 e imprima o Anexo 3 em tela.",
                     .icon = ui::Icon::Error});
    runImport(Importa_Anexo03);
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::NotRun);
    EXPECT_TRUE(outcome.reason.startsWith("Dados para Receita Corrente Líquida não encontrado."));
    expectChoice(ui::Button::No);
    messages.expect({.title = "AVISO",
                     .text = "Dados para Receita Corrente Líquida não encontrado. Acesse o "
                             "módulo VI101 e digite os dados do Anexo 3",
                     .icon = ui::Icon::Error});
    runImport(Importa_Anexo03);
    drop("RREO_ANEXO03_PRINT.XML", packet({{"SEQ", "i4"}, {"VALOR13", "r8"}}, {{"1", "1"}}));
    expectChoice(ui::Button::Yes);
    EXPECT_THROW(runImport(Importa_Anexo03), Error);
    EXPECT_EQ(select(kCount), QStringList{"1"});
    EXPECT_TRUE(waitWindow.shown.isEmpty());
}

// The thirteen passes are one update: a row refused in the last pass undoes the first twelve.
TEST_F(Anexo03Test, ARowRefusedInTheLastPassLeavesEveryMonthAsItWas) {
    courtRows("tabanexo03movimento", {"campo", "anomes", "valor"},
              {{"1", "012012", 9}, {"3", "122012", 5}, {"1", "PA03", 4}});
    // The trigger refuses only the PA03 update. Since every pass is one update, the months written
    // before it must also come back unchanged.
    court.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tabanexo03movimento WHEN NEW.anomes = 'PA03' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    statement("RREO_ANEXO03_PRINT.XML", 13);
    const QStringList before = select("SELECT * FROM tabanexo03movimento ORDER BY rowid");
    expectChoice(ui::Button::Yes);
    expectEarlierMonths(ui::Button::Yes);
    messages.expect({.title = "Atenção",
                     .text = "O banco do Orva recusou no Anexo 03 os campos (mês) 1 (PA03).\rNada "
                             "do Anexo 03 foi alterado: os valores anteriores do bimestre foram "
                             "mantidos.",
                     .icon = ui::Icon::Warning});
    runImport(Importa_Anexo03);
    EXPECT_EQ(select("SELECT * FROM tabanexo03movimento ORDER BY rowid"), before);
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Refused);
}

}  // namespace
}  // namespace albor::test
