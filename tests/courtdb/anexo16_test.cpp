/*
 * Checks the Anexo 16 import. It reads two statements, RGF_ANEXO02.XML by ORDEM and
 * RGF_ANEXO02_PR.XML by SEQ, and writes SaldoExercAnt, SaldoAte1Quad and SaldoAte2Quad for each
 * field of tabanexo16campos. When the bimester already has rows, a question names the semester the
 * bimester falls in. If either statement is missing or lacks fields, the import shows a message
 * and reports NotRun instead of throwing, and it never opens the wait window.
 */
#include "courtdb/imports/importa_anexo16.h"

#include <QCoreApplication>

#include "court_import_fixture.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo16;

const std::vector<PacketField> kStatement = {
    {"tipogeracao", "string"}, {"semestre", "i4"}, {"unidade", "i4"}, {"ORDEM", "i4"},
    {"Exer_ant", "r8"},        {"quadr1", "r8"},   {"quadr2", "r8"}};
// Exer_ant, BIM_ANT and BIM_ATUAL of the second part fill the same three columns that Exer_ant,
// quadr1 and quadr2 fill from the first.
const std::vector<PacketField> kSecondPart = {
    {"SEQ", "i4"}, {"Exer_ant", "r8"}, {"BIM_ANT", "r8"}, {"BIM_ATUAL", "r8"}};
const QString kRows = QStringLiteral(
    "SELECT bimreferencia, campo, SaldoExercAnt, SaldoAte1Quad, SaldoAte2Quad FROM "
    "TABANEXO16MOVIMENTO ORDER BY bimreferencia, campo");

std::vector<QString> line(int ordem, const QString& a, const QString& b, const QString& c) {
    // tipogeracao, semestre and unidade are fixed, so only ORDEM and the three values vary.
    return {"S", "1", "1", QString::number(ordem), a, b, c};
}

struct Anexo16Test : CourtImportFixture {
    void statements() {
        drop("RGF_ANEXO02.XML",
             packet(kStatement,
                    {line(1, "1", "2", "3"), line(7, "4", "5", "6"), line(20, "7", "8", "9"),
                     line(23, "10", "11", "12"), line(30, "13", "14", "15"),
                     line(70, "16", "17", "18"), line(85, "19", "20", "21"),
                     line(95, "22", "23", ""), line(100, "25", "26", "27"),
                     line(160, "28", "29", "30"), line(38, "-1", "-1", "-1")}));
        // The second part's SEQ 999999 sits between 8 and 9, showing that fields pick their line
        // by SEQ, not by position.
        drop("RGF_ANEXO02_PR.XML", packet(kSecondPart, {{"1", "31", "32", "33"},
                                                        {"8", "34", "35", "36"},
                                                        {"999999", "37", "38", "39"},
                                                        {"9", "40", "41", "42"},
                                                        {"38", "-2", "-2", "-2"}}));
    }
    void expectQuestion(const char* semester, ui::Button answer) {
        // The question offers Yes, Yes to all and No, with No as the default. The semester text is
        // spliced into the message.
        messages.expect({.title = "Atenção",
                         .text = QStringLiteral("Existem valores informados no Anexo 16 do Orva "
                                                "para o ") +
                                 semester + " !!!\rDeseja substituir?",
                         .icon = ui::Icon::Question,
                         .answer = answer,
                         .buttons = std::vector<ui::Button>{ui::Button::Yes, ui::Button::YesToAll,
                                                            ui::Button::No},
                         .defaultButton = ui::Button::No});
    }
};

TEST_F(Anexo16Test, FieldsReadTheStatementOrItsSecondPart) {
    for (const int campo : {1, 5, 7, 8, 11, 12, 16, 17, 23, 24, 29, 30, 37, 38, 39, 40})
        courtRows("tabanexo16campos", {"CAMPO"}, {{campo}});
    statements();
    runImport(Importa_Anexo16);
    EXPECT_EQ(select(kRows), QStringList({
                                 "201203|1|1|2|3",
                                 "201203|5|0|0|0",  // no line 5
                                 "201203|7|4|5|6",
                                 "201203|8|7|8|9",        // line 20
                                 "201203|11|10|11|12",    // line 23
                                 "201203|12|13|14|15",    // line 30
                                 "201203|16|16|17|18",    // line 70
                                 "201203|17|19|20|21",    // line 85
                                 "201203|23|22|23|null",  // line 95, an empty value stays empty
                                 "201203|24|25|26|27",    // line 100
                                 "201203|29|28|29|30",    // line 160
                                 "201203|30|31|32|33",    // second statement, SEQ 1
                                 "201203|37|34|35|36",    // SEQ 8
                                 "201203|38|37|38|39",    // SEQ 999999
                                 "201203|39|40|41|42",    // SEQ 9
                                 "201203|40|0|0|0",       // not a field of the statement
                             }));
    EXPECT_EQ(waitWindow.shown, QStringList{"Importando Anx.16"});
    EXPECT_EQ(waitWindow.open, 0);
}

TEST_F(Anexo16Test, TheQuestionNamesTheSemesterOfTheBimester) {
    courtRows("tabanexo16campos", {"CAMPO"}, {{1}});
    // Both 201203 and 201206 already hold a field 9 row, so each run asks the question.
    courtRows("TABANEXO16MOVIMENTO", {"bimreferencia", "campo"}, {{"201203", 9}, {"201206", 9}});
    statements();
    // Bimester 03 counts as the first semester. Answering No keeps its field 9 row.
    expectQuestion("1º Semestre", ui::Button::No);
    runImport(Importa_Anexo16);
    inputs.bim = QStringLiteral("06");
    // Bimester 06 counts as the second semester. Answering Yes swaps its field 9 row for the
    // imported field 1.
    expectQuestion("2º Semestre", ui::Button::Yes);
    runImport(Importa_Anexo16);
    EXPECT_EQ(select(kRows), QStringList({"201203|9|null|null|null", "201206|1|1|2|3"}));
}

TEST_F(Anexo16Test, AMissingOrOlderStatementIsToldAndLeavesTheRowsUntouched) {
    courtRows("tabanexo16campos", {"CAMPO"}, {{1}});
    courtRows("TABANEXO16MOVIMENTO", {"bimreferencia", "campo"}, {{"201203", 9}});
    const QStringList before = select(kRows);
    // Three failure setups: no statement files, only the first statement, and a second statement
    // holding only SEQ and Exer_ant.
    for (const char* arrangement : {"none", "no second statement", "older second statement"}) {
        SCOPED_TRACE(arrangement);
        if (QByteArray(arrangement) != "none")
            statements();
        if (QByteArray(arrangement) == "no second statement")
            QFile::remove(dataFolder() + "RGF_ANEXO02_PR.XML");
        if (QByteArray(arrangement) == "older second statement")
            drop("RGF_ANEXO02_PR.XML", packet({{"SEQ", "i4"}, {"Exer_ant", "r8"}}, {{"1", "1"}}));
        messages.expect({.title = QCoreApplication::applicationName(),
                         .text = "Atualiza o Módulo do STN e gere o Anexo 02 da RGF!!!"});
        runImport(Importa_Anexo16);
        messages.verifyAllShown();
        EXPECT_EQ(select(kRows), before);
        EXPECT_TRUE(waitWindow.shown.isEmpty());
        // The message text also serves as the outcome's reason.
        EXPECT_EQ(outcome.kind, ImportOutcome::Kind::NotRun);
        EXPECT_EQ(outcome.reason, "Atualiza o Módulo do STN e gere o Anexo 02 da RGF!!!");
    }
}

}  // namespace
}  // namespace albor::test
