/*
 * Tests TrataErro, which reads a database error text, shows one error box for each kind of refusal
 * it recognizes, and returns true. Each case traces a text to its boxes. A check excerpt runs from
 * the marker through the closing quote. Key and column errors repeat the whole text upper-cased.
 * An unrecognized text gets the general "Ocorreram Problemas..." box. The fixture's settings file
 * has an empty VORM section, so the locked-database check finds no database and falls back to the
 * general box. A deadlock processes pending events, shows its box, then ends the program through
 * injected services.
 */
#include "errors/trata_erro.h"

#include <gtest/gtest.h>

#include "program_folder_fixture.h"
#include "support/scripted_messages.h"

namespace ui = albor::ui;
using albor::test::ScriptedMessages;

namespace {

// Runs TrataErro on the text with a script of error boxes (title "Erro", error icon, no
// owner) and checks that it returns true.
void expectErrorBoxes(const QString& texto, const QStringList& boxes) {
    // Tags each failure with the input text, since the helper runs inside loops.
    SCOPED_TRACE(texto.toStdString());
    ScriptedMessages messages;
    for (const QString& text : boxes) {
        // Boxes are expected in the listed order, and each must have owner None besides the error
        // title and icon.
        messages.expect(
            {.title = "Erro", .text = text, .icon = ui::Icon::Error, .owner = ui::Owner::None});
    }
    EXPECT_TRUE(albor::TrataErro(texto, {.messages = messages}));
}

// No settings file: the locked-database check cannot find a database.
class TrataErroTest : public ::testing::Test {
  protected:
    albor::test::ProgramFolder folder;
};

// Foreign key case: the excerpt starts after the first quote and keeps its closing quote, giving
// "fk_empenho_ficha\"" in its original case. In the upper-cased texts only ASCII letters change,
// so "Idx_Ação" becomes "IDX_AçãO". "lock conflict" matches no kind and gets the general box.
TEST_F(TrataErroTest, EachKindOfRefusalHasItsBox) {
    const std::vector<std::pair<QString, QString>> cases{
        {"exception 5\nVALOR_MENOR_ANULADO\" valor menor que o anulado",
         "Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido "
         "já existir uma anulação! \rA Operação será cancelada.\r\r Checagem:\n"
         "VALOR_MENOR_ANULADO\""},
        {"violation of FOREIGN KEY constraint \"fk_empenho_ficha\" on table \"EMPENHO\"",
         "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar "
         "ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\n"
         "fk_empenho_ficha\""},
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_RECTAB\" on table \"RecTab\"",
         "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
         "cancelada.\rVIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT \"PK_RECTAB\" ON TABLE "
         "\"RECTAB\""},
        {"attempt to store duplicate value in unique index \"Idx_Ação\"",
         "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
         "cancelada.\rATTEMPT TO STORE DUPLICATE VALUE IN UNIQUE INDEX \"IDX_AçãO\""},
        {"Field 'NOME' must have a value",
         "Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"},
        {"Dynamic SQL Error\n-Column unknown\n-cod_tce",
         "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização "
         "do TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro "
         "Campo Não Encontrado:DYNAMIC SQL ERROR\n-COLUMN UNKNOWN\n-COD_TCE"},
        {"lock conflict on no wait transaction",
         "Ocorreram Problemas...\rlock conflict on no wait transaction"},
    };
    // Each case gets its own script, so one case's box cannot satisfy another's expectation.
    for (const auto& [texto, box] : cases)
        expectErrorBoxes(texto, {box});
}

// Without a closing quote, the excerpt keeps everything after the marker, newlines included.
TEST_F(TrataErroTest, AnExcerptWithoutAClosingQuoteRunsToTheEnd) {
    expectErrorBoxes("exception 5\nVALOR_MENOR_ANULADO\nValor menor",
                     {"Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar "
                      "negativo devido já existir uma anulação! \rA Operação será cancelada.\r\r "
                      "Checagem:\nVALOR_MENOR_ANULADO\nValor menor"});
}

// The foreign key box comes first. The later "PK_B" alone is enough for the primary-key box, which
// repeats the whole text upper-cased, foreign key part included.
TEST_F(TrataErroTest, ATextOfSeveralKindsShowsEveryBoxInOrder) {
    expectErrorBoxes(
        "violation of FOREIGN KEY constraint \"FK_A\" on table \"T\"; PK_B",
        {"Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar "
         "ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\nFK_A\"",
         "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
         "cancelada.\rVIOLATION OF FOREIGN KEY CONSTRAINT \"FK_A\" ON TABLE \"T\"; PK_B"});
}

// When the locked-database check can find no database, both texts get the general box.
TEST_F(TrataErroTest, ALockedDatabaseThatCannotBeCheckedGetsTheGeneralBox) {
    for (const QString texto :
         {"Operação não permitida, banco de dados bloqueado!", "Falha catastrófica"}) {
        expectErrorBoxes(texto, {"Ocorreram Problemas...\r" + texto});
    }
    // Another kind of refusal in the same text still has its box, and only it.
    expectErrorBoxes("PK_X: Falha catastrófica",
                     {"Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA "
                      "Operação será cancelada.\rPK_X: FALHA CATASTRóFICA"});
}

// The deadlock box has title "Atenção", a warning icon and owner Application, unlike the error
// boxes. endProgram is replaced, so the test keeps running and TrataErro still returns true.
TEST_F(TrataErroTest, ADeadlockEndsTheProgramAfterItsBox) {
    const QString texto = "deadlock\nupdate conflicts with concurrent update\nPK_X";
    ScriptedMessages messages;
    messages.expect({.title = "Atenção",
                     .text = "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! "
                             "Se persistir o problema entre em contato com seu representante ou "
                             "suporte técnico, informando o problema abaixo.\r\rDescrição do "
                             "problema: \rdeadlock\nupdate conflicts with concurrent update\nPK_X",
                     .icon = ui::Icon::Warning,
                     .owner = ui::Owner::Application});
    // Each step records how many boxes had been shown when it ran. That fixes its place relative
    // to the box: events are processed before it, the end comes after.
    std::vector<std::pair<QString, std::size_t>> steps;  // what was done, boxes shown by then
    const albor::ErrorReportServices services{
        .messages = messages,
        .endProgram = [&] { steps.emplace_back("end", messages.shown().size()); },
        .processPendingEvents = [&] { steps.emplace_back("events", messages.shown().size()); }};

    EXPECT_TRUE(albor::TrataErro(texto, services));

    const std::vector<std::pair<QString, std::size_t>> expected{{"events", 0}, {"end", 1}};
    EXPECT_EQ(steps, expected);
}

}  // namespace
