// The cycle of the works registers without their windows: modes, mandatory fields, saves in
// the program-wide transaction, deletions, the code check.

#include <gtest/gtest.h>

#include "platform/errors/error.h"
#include "platform/firebird/firebird.h"
#include "register_fixture.h"
#include "registers/erros_gravacao.h"
#include "registers/register_cycle.h"
#include "registers/works_registers.h"
#include "works_messages.h"

namespace albor::test {
namespace {

using namespace works_messages;

// Builds each RegisterCycle on the fixture's connection and scripted messages; each test lists,
// with messages.expect, every message it awaits from the cycles.
class WorksCycle : public RegisterTest {
  protected:
    // A new cycle for each call, all sharing the connection conexao() opens on first use; the
    // definition is moved in, so each cycle needs its own call to a definition function.
    RegisterCycle cycle(RegisterDefinition definition) {
        return RegisterCycle(std::move(definition), conexao(), messages);
    }

    // Changes only the current row of the cycle's working rows; the tests read the database
    // afterwards to see whether confirm wrote the change.
    void set(RegisterCycle& c, const QString& field, const Value& value) {
        c.rows().fieldByName(field).setValue(value);
    }

    // The works as stored, key and purpose, in key order.
    std::vector<std::pair<std::int64_t, QString>> storedWorks() {
        // Runs on the database object's own connection rather than the cycle's, so it shows what
        // the table holds, not the cycle's working copy.
        std::vector<std::pair<std::int64_t, QString>> works;
        auto result =
            db.connection().query("SELECT CODIGO, OBJETIVO FROM ALBOR_OBRA ORDER BY CODIGO");
        while (result.next())
            works.emplace_back(result.value(0).toInteger(), result.value(1).toString());
        return works;
    }
};

// On an empty table, alter and remove each stop with an information message and never enter
// editing; include still works, and the new row's CODIGO is 0 until a save gives it a key.
TEST_F(WorksCycle, AnEmptyTableCanOnlyBeAddedTo) {
    RegisterCycle works = cycle(cadObraDefinition());
    works.show();
    messages.expect(information("Não existem registros para alterar!!!"));
    EXPECT_FALSE(works.alter());
    EXPECT_FALSE(works.editing());
    messages.expect(information("Não existem registros para excluir!!!"));
    works.remove();
    works.include();
    EXPECT_TRUE(works.editing());
    EXPECT_EQ(works.rows().fieldByName("CODIGO").asInteger(), 0);
}

// Work 41 is already stored, so the key the database gives the new row is 42; the working rows are
// in descending key order, so the new row comes first.
TEST_F(WorksCycle, ANewRowIsSavedWithTheKeyTheDatabaseGivesAndComesFirst) {
    work(41, "ESCOLA");
    RegisterCycle works = cycle(cadObraDefinition());
    works.show();
    works.include();
    // All the work's mandatory fields plus VLR_FONTE1, whose text "1500.25" must read back
    // unchanged after the save.
    for (const auto& [field, value] :
         std::vector<std::pair<QString, Value>>{{"EMPRESA", 1},
                                                {"DESCRICAO", "PONTE SOBRE O RIO"},
                                                {"OBJETIVO", "PONTE"},
                                                {"LOCALIZACAO", "RIO"},
                                                {"CODCIDADE", "654321"},
                                                {"MES", "04"},
                                                {"ANO", "2012"},
                                                {"VLR_FONTE1", "1500.25"}})
        set(works, field, value);
    messages.expect(kSaved);
    // saved tells whether the write went through; fieldToFix names the field to correct when a
    // check refused it, and is empty otherwise.
    const SaveOutcome outcome = works.confirm();

    EXPECT_TRUE(outcome.saved);
    EXPECT_FALSE(works.editing());
    // The save ends the program-wide transaction; the refused-save test below checks that a
    // rollback ends it as well.
    EXPECT_FALSE(conexao().inTransaction());
    EXPECT_EQ(storedWorks(),
              (std::vector<std::pair<std::int64_t, QString>>{{41, "ESCOLA"}, {42, "PONTE"}}));
    works.rows().first();
    EXPECT_EQ(works.rows().fieldByName("CODIGO").asInteger(), 42);
    EXPECT_EQ(works.rows().fieldByName("VLR_FONTE1").asString(), "1500.25");
    EXPECT_EQ(works.rows().changeCount(), 0);
}

// Each register's mandatory fields, in checking order, with their messages.
struct MandatoryCase {
    const char* name;
    RegisterDefinition (*definition)();
    std::vector<std::pair<QString, Value>> fields;  // field, a value that fills it
    // messages[i] is the warning shown while fields[i] is the first field still empty, so both
    // lists follow the checking order and have the same length.
    QStringList messages;
};

// The four registers with mandatory fields: works, contracts, events and additives.
const MandatoryCase kMandatory[] = {
    {"TFrmCadObra",
     cadObraDefinition,
     {{"EMPRESA", 1},
      {"DESCRICAO", "PONTE SOBRE O RIO"},
      {"OBJETIVO", "PONTE"},
      {"LOCALIZACAO", "RIO"},
      {"CODCIDADE", "654321"},
      {"MES", "04"},
      {"ANO", "2012"}},
     {"Campo Entidade Obrigatório!!!", "Campo Descrição da Obra Obrigatório!!!",
      "Campo Objetivo da Obra Obrigatório!!!", "Campo Localização da Obra Obrigatório!!!",
      "Campo Código da Cidade Obrigatório!!!", "Campo Mês Obrigatório!!!",
      "Campo Ano Obrigatório!!!"}},
    {"TFrmContratoObra",
     contratoObraDefinition,
     {{"CODOBRA", 7}, {"MES", "04"}, {"ANO", "2012"}},
     {"Campo Obra Obrigatório!!!", "Campo Mês Obrigatório!!!", "Campo Ano Obrigatório!!!"}},
    {"TFrmAcompObra",
     acompObraDefinition,
     {{"CODCONTOBRA", 3}, {"RESPONSAVEIS", "JOSÉ"}, {"DATAEVENTO", QDate(2012, 3, 15)}},
     {"Campo Codigo do Contrato Obrigatório!!!", "Campo Responsável Obrigatório!!!",
      "Campo Data Evento Obrigatório!!!"}},
    {"TFrmAditObra",
     aditObraDefinition,
     {{"CODCONTOBRA", 3}, {"NUMEROADITIVO", "01/2012"}},
     {"Campo Código do Contrato Obrigatório!!!", "Campo Número do Aditivo Obrigatório!!!"}},
};

// Before each field is filled, confirm must refuse with that field's warning and name it in
// fieldToFix; since every earlier field is already filled, this shows the checks run in the listed
// order and stop at the first empty field.
TEST_F(WorksCycle, MandatoryFieldsAreCheckedInOrderAndBlanksCountAsEmpty) {
    for (const MandatoryCase& c : kMandatory) {
        SCOPED_TRACE(c.name);
        RegisterCycle registry = cycle(c.definition());
        registry.show();
        registry.include();
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            const QString& field = c.fields[i].first;
            // Blanks in a text field are no value either.
            if (registry.rows().fieldByName(field).type() == FieldType::String)
                set(registry, field, "   ");
            // QStringList is indexed by int, while i is a size_t.
            messages.expect(warning(c.messages[static_cast<int>(i)]));
            const SaveOutcome outcome = registry.confirm();
            EXPECT_FALSE(outcome.saved);
            EXPECT_EQ(outcome.fieldToFix, field);
            EXPECT_TRUE(registry.editing());
            set(registry, field, c.fields[i].second);
        }
        messages.expect(kSaved);
        // With every field filled the save goes through, and the stored row has a key above 0.
        EXPECT_TRUE(registry.confirm().saved);
        registry.rows().first();
        EXPECT_GT(registry.rows().fieldByName("CODIGO").asInteger(), 0);
        messages.verifyAllShown();
    }
}

// What the OBRAS file cannot carry is refused when saving, naming the field, and nothing is
// written; a CNPJ or a CPF with its right check digits is saved.
TEST_F(WorksCycle, ValuesTheFileCannotCarryAreRefusedNamingTheField) {
    // Values that pass every mandatory check, so each case below is refused only for the field it
    // overrides.
    const std::vector<std::pair<QString, Value>> work = {
        {"EMPRESA", 1},         {"DESCRICAO", "PONTE"},  {"OBJETIVO", "PONTE"},
        {"LOCALIZACAO", "RIO"}, {"CODCIDADE", "654321"}, {"MES", "04"},
        {"ANO", "2012"}};
    const std::vector<std::pair<QString, Value>> contract = {
        {"CODOBRA", 7}, {"MES", "04"}, {"ANO", "2012"}};
    const QString month = "Campo Mês Inválido!!! Informe o mês com dois dígitos, de 01 a 12.";
    const QString year = "Campo Ano Inválido!!! Informe o ano com 4 dígitos.";
    const QString cnpj =
        "Campo CNPJ Inválido!!! Informe os 14 dígitos do CNPJ (ou os 11 do CPF), sem pontuação, "
        "com os dígitos verificadores corretos.";
    // Each case fills the register with filled, then overwrites field with value; refusal is the
    // expected warning, or empty when the value must save. A single wrong check digit ("...182"
    // against "...181") is refused, and so is a number made of one repeated digit.
    const struct {
        RegisterDefinition (*definition)();
        const std::vector<std::pair<QString, Value>>& filled;
        QString table;
        QString field;
        QString value;
        QString refusal;  // empty: saved
    } cases[] = {
        {cadObraDefinition, work, "ALBOR_OBRA", "MES", "13", month},
        {cadObraDefinition, work, "ALBOR_OBRA", "MES", "4", month},
        {cadObraDefinition, work, "ALBOR_OBRA", "ANO", "12", year},
        {cadObraDefinition, work, "ALBOR_OBRA", "ANO", "2O12", year},
        {contratoObraDefinition, contract, "ALBOR_CONTOBRA", "MES", "00", month},
        {contratoObraDefinition, contract, "ALBOR_CONTOBRA", "CNPJ", "12345ABC", cnpj},
        {contratoObraDefinition, contract, "ALBOR_CONTOBRA", "CNPJ", "11222333000182", cnpj},
        {contratoObraDefinition, contract, "ALBOR_CONTOBRA", "CNPJ", "12345678900", cnpj},
        {contratoObraDefinition, contract, "ALBOR_CONTOBRA", "CNPJ", "11111111111111", cnpj},
        {contratoObraDefinition, contract, "ALBOR_CONTOBRA", "CNPJ", "11222333000181", ""},
        {contratoObraDefinition, contract, "ALBOR_CONTOBRA", "CNPJ", "12345678909", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.field + " " + c.value).toStdString());
        RegisterCycle registry = cycle(c.definition());
        registry.show();
        // Counted before include, so once cancel drops the refused row the working rows must be
        // back to this count.
        const int before = registry.rows().recordCount();
        registry.include();
        for (const auto& [field, value] : c.filled)
            set(registry, field, value);
        set(registry, c.field, c.value);
        // A value that must save ends its case with the row stored; the next case builds a new
        // cycle, so only the stored rows carry over, and before is read again.
        if (c.refusal.isEmpty()) {
            messages.expect(kSaved);
            EXPECT_TRUE(registry.confirm().saved);
            continue;
        }
        messages.expect(warning(c.refusal));
        const SaveOutcome outcome = registry.confirm();
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.fieldToFix, c.field);
        EXPECT_TRUE(registry.editing());
        // The refused row is still being edited; cancel drops it from the working rows.
        registry.cancel();
        EXPECT_EQ(registry.rows().recordCount(), before);
    }
}

// A work or a contract that others still name is not deleted: the message says how many of
// each kind; once they are gone it is.
TEST_F(WorksCycle, AWorkOrContractStillNamedByOthersIsNotDeleted) {
    work(5, "ESCOLA");
    work(6, "PONTE");
    // Contract 3 belongs to work 5 and contract 8 to work 6; both events and the additive name
    // contract 3, so work 5's refusal also counts them through its contract, while work 6 has only
    // contract 8.
    db.rows("ALBOR_CONTOBRA", {"CODIGO", "CODOBRA"}, {{3, 5}, {8, 6}});
    db.rows("ALBOR_ACOMPOBRA", {"CODIGO", "CODCONTOBRA"}, {{1, 3}, {2, 3}});
    db.rows("ALBOR_ADITOBRA", {"CODIGO", "CODCONTOBRA"}, {{1, 3}});
    RegisterCycle works = cycle(cadObraDefinition());
    works.show();
    RegisterCycle contracts = cycle(contratoObraDefinition());
    contracts.show();
    // The counts are given by kind, and the pronoun follows the total: one contract gives
    // "exclua-o", four items give "exclua-os".
    const struct {
        RegisterCycle& registry;
        std::int64_t key;
        QString refusal;
    } cases[] = {
        {works, 5, "A obra 5 tem 1 contrato, 2 acompanhamentos e 1 aditivo; exclua-os antes."},
        {works, 6, "A obra 6 tem 1 contrato; exclua-o antes."},
        {contracts, 3, "O contrato 3 tem 2 acompanhamentos e 1 aditivo; exclua-os antes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // locate makes the row with that key current, and remove acts on the current row.
        ASSERT_TRUE(c.registry.rows().locate("CODIGO", c.key));
        messages.expect(warning(c.refusal));
        // No delete question is expected before the warning, so the references are checked before
        // the user is asked; both registers keep their two rows.
        c.registry.remove();
        messages.verifyAllShown();
        EXPECT_EQ(c.registry.rows().recordCount(), 2);
    }
    EXPECT_EQ(storedWorks().size(), 2u);

    // The order matters: contract 8 goes first, leaving work 6 with nothing naming it, so its
    // deletion is then asked and carried out.
    ASSERT_TRUE(contracts.rows().locate("CODIGO", 8));
    messages.expect(deleteQuestion(Button::Yes));
    messages.expect(kDeleted);
    contracts.remove();
    ASSERT_TRUE(works.rows().locate("CODIGO", 6));
    messages.expect(deleteQuestion(Button::Yes));
    messages.expect(kDeleted);
    works.remove();
    EXPECT_EQ(storedWorks(), (std::vector<std::pair<std::int64_t, QString>>{{5, "ESCOLA"}}));
}

// Only the event register has SITOBRA, and include sets it to "1".
TEST_F(WorksCycle, ANewEventStartsContractedAndWaiting) {
    RegisterCycle events = cycle(acompObraDefinition());
    events.show();
    events.include();
    EXPECT_EQ(events.rows().fieldByName("SITOBRA").asString(), "1");
    RegisterCycle additives = cycle(aditObraDefinition());
    additives.show();
    additives.include();
    EXPECT_FALSE(additives.rows().hasField("SITOBRA"));
}

// Two changes in one save, the second to a row someone else changed meanwhile: the first is
// rolled back with it, and both stay pending for another try.
TEST_F(WorksCycle, ARefusedSaveRollsEveryChangeBackAndKeepsEditing) {
    // Row 1 is edited and posted in the working rows, and row 2 is changed through alter; another
    // connection then changes OBS of row 2, so the save of row 2 fails and the change to row 1 is
    // rolled back with it.
    work(1, "ESCOLA");
    work(2, "PONTE");
    RegisterCycle works = cycle(cadObraDefinition());
    works.show();
    ASSERT_TRUE(works.rows().locate("CODIGO", 1));
    works.rows().edit();
    set(works, "OBJETIVO", "ESCOLA NOVA");
    works.rows().post();
    ASSERT_TRUE(works.rows().locate("CODIGO", 2));
    ASSERT_TRUE(works.alter());
    set(works, "OBJETIVO", "PONTE NOVA");
    // OBS is a field the cycle never touched; this change alone is enough to make the save fail.
    db.connection().execute("UPDATE ALBOR_OBRA SET OBS = 'OUTRO USUÁRIO' WHERE CODIGO = 2");

    messages.expect(kNotSaved);
    const SaveOutcome outcome = works.confirm();
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.fieldToFix, "");
    // The fixture sets ErrosGravacao to 0, so 1 means this save counted one failure.
    EXPECT_EQ(ErrosGravacao, 1);
    EXPECT_TRUE(works.editing());
    EXPECT_FALSE(conexao().inTransaction());
    EXPECT_EQ(storedWorks(),
              (std::vector<std::pair<std::int64_t, QString>>{{1, "ESCOLA"}, {2, "PONTE"}}));
    // Both changes are still pending, so another confirm tries them again; cancel drops them both.
    EXPECT_EQ(works.rows().changeCount(), 2);

    works.cancel();
    EXPECT_FALSE(works.editing());
    EXPECT_EQ(works.rows().changeCount(), 0);
}

// With nothing changed, confirm reports the count ErrosGravacao already holds: 3 gives the
// not-saved message and 0 the saved one.
TEST_F(WorksCycle, AnUnchangedSaveKeepsTheLastFailedCount) {
    work(1, "ESCOLA");
    RegisterCycle works = cycle(cadObraDefinition());
    works.show();
    ErrosGravacao = 3;
    ASSERT_TRUE(works.alter());
    messages.expect(kNotSaved);
    EXPECT_FALSE(works.confirm().saved);
    ErrosGravacao = 0;
    messages.expect(kSaved);
    EXPECT_TRUE(works.confirm().saved);
}

// Answering No leaves both rows in place; Yes deletes at once, without a confirm, and leaves
// neither editing nor a transaction open.
TEST_F(WorksCycle, DeletingAsksFirstAndDeletesAtOnce) {
    work(1, "ESCOLA");
    work(2, "PONTE");
    RegisterCycle works = cycle(cadObraDefinition());
    works.show();
    messages.expect(deleteQuestion(Button::No));
    works.remove();
    EXPECT_EQ(works.rows().recordCount(), 2);
    EXPECT_EQ(storedWorks().size(), 2u);

    messages.expect(deleteQuestion(Button::Yes));
    messages.expect(kDeleted);
    works.remove();  // the current row: the highest key
    EXPECT_EQ(storedWorks(), (std::vector<std::pair<std::int64_t, QString>>{{1, "ESCOLA"}}));
    EXPECT_EQ(works.rows().recordCount(), 1);
    EXPECT_FALSE(works.editing());
    EXPECT_FALSE(conexao().inTransaction());
}

// A deletion the database refuses does not stay hidden in the working copy: the row comes
// back and the next save does not try the deletion again.
TEST_F(WorksCycle, ARefusedDeletionBringsTheRowBack) {
    // The change to OBS from another connection makes the deletion fail; the row comes back with
    // no pending change and shows OBS as it is now stored, so it was read again.
    work(1, "ESCOLA");
    RegisterCycle works = cycle(cadObraDefinition());
    works.show();
    db.connection().execute("UPDATE ALBOR_OBRA SET OBS = 'OUTRO USUÁRIO' WHERE CODIGO = 1");
    messages.expect(deleteQuestion(Button::Yes));
    messages.expect(kNotDeleted);
    works.remove();
    EXPECT_EQ(ErrosGravacao, 1);
    EXPECT_EQ(works.rows().recordCount(), 1);
    EXPECT_EQ(works.rows().changeCount(), 0);
    EXPECT_EQ(works.rows().fieldByName("OBS").asString(), "OUTRO USUÁRIO");
    EXPECT_FALSE(conexao().inTransaction());
}

// Each register checks the code its key field names: entities for works, works for contracts and
// contracts for events, so events find no contract 1. Spaces around the typed code are accepted.
TEST_F(WorksCycle, TheCodeCheckBindsTheTypedText) {
    db.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}});
    work(1, "ESCOLA");
    RegisterCycle works = cycle(cadObraDefinition());
    EXPECT_TRUE(works.codeExists("1"));
    EXPECT_TRUE(works.codeExists(" 1 "));
    EXPECT_FALSE(works.codeExists("2"));
    // Spliced, this would have found every entity; bound, it is a number that does not convert.
    EXPECT_THROW(works.codeExists("1' OR '1'='1"), fb::DatabaseError);

    RegisterCycle contracts = cycle(contratoObraDefinition());
    EXPECT_TRUE(contracts.codeExists("1"));
    EXPECT_FALSE(contracts.codeExists("10000"));
    RegisterCycle events = cycle(acompObraDefinition());
    EXPECT_FALSE(events.codeExists("1"));
}

// takeCode overwrites the text typed into CODOBRA with the chosen value, which then reads back as
// the integer 10001.
TEST_F(WorksCycle, AChosenCodeReplacesTheTypedOne) {
    RegisterCycle contracts = cycle(contratoObraDefinition());
    contracts.show();
    contracts.include();
    set(contracts, "CODOBRA", "99");
    contracts.takeCode(Value(std::int64_t{10001}));
    EXPECT_EQ(contracts.rows().fieldByName("CODOBRA").asInteger(), 10001);
}

}  // namespace
}  // namespace albor::test
