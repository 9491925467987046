/*
 * Builds the register definitions for works, their contracts, the contracts' events and their
 * additives, and each table's column captions. Every definition starts from wholeTable, then adds
 * the field naming the parent record, a one-parameter statement selecting that parent, the
 * mandatory fields with their messages, and field checks. A check returns an empty string when the
 * value passes and the refusal text otherwise. Works and contracts also take their deletion rule
 * from works_dependants, while events and additives get none here.
 */
#include "registers/works_registers.h"

#include <QRegularExpression>

#include "platform/docs/tax_documents.h"
#include "registers/works_dependants.h"

namespace albor {
namespace {

const QString kMes = QStringLiteral("Campo Mês Obrigatório!!!");
const QString kAno = QStringLiteral("Campo Ano Obrigatório!!!");
const QString kContractExists = QStringLiteral("select * from ALBOR_CONTOBRA where CODIGO = ? ");

// The pattern is compiled again on each call, and hasMatch is true when any part of the text
// matches, which is why the patterns below anchor with ^ and $.
bool matches(const char* pattern, const QString& text) {
    return QRegularExpression(QString::fromLatin1(pattern)).match(text).hasMatch();
}

// The OBRAS file selects the month as two digits and reads the year and the CNPJ as numbers.
QString monthRefusal(const Field& field) {
    // Exactly two digits from 01 to 12 pass: "07" is accepted, while "7", "00" and "13" are
    // refused.
    if (matches("^(0[1-9]|1[0-2])$", field.asString()))
        return {};
    return QStringLiteral("Campo Mês Inválido!!! Informe o mês com dois dígitos, de 01 a 12.");
}

QString yearRefusal(const Field& field) {
    // Any four digits pass, with no range check, and a three- or five-digit value is refused.
    if (matches("^\\d{4}$", field.asString()))
        return {};
    return QStringLiteral("Campo Ano Inválido!!! Informe o ano com 4 dígitos.");
}

QString cnpjRefusal(const Field& field) {
    // Spaces around the number are trimmed, but dots, slashes or dashes inside it fail the
    // digits-only pattern.
    const QString number = field.asString().trimmed();
    // The value passes when either validator accepts it, and the digits-only test runs first, so
    // neither validator ever sees punctuation.
    if (matches("^\\d+$", number) && (docs::isValidCnpj(number) || docs::isValidCpf(number)))
        return {};
    return QStringLiteral(
        "Campo CNPJ Inválido!!! Informe os 14 dígitos do CNPJ (ou os 11 do "
        "CPF), sem pontuação, com os dígitos verificadores corretos.");
}

const FieldCheck kMonth{QStringLiteral("MES"), monthRefusal};
const FieldCheck kYear{QStringLiteral("ANO"), yearRefusal};

// The base for every definition below, listing all rows with the highest CODIGO first. The table
// name is pasted into the SQL text, so it must be a plain table name, as every caller here passes.
RegisterDefinition wholeTable(const QString& datasetName, const QString& table) {
    RegisterDefinition d;
    d.datasetName = datasetName;
    d.table = table;
    d.rowsSql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY CODIGO DESC");
    return d;
}

}  // namespace

RegisterDefinition cadObraDefinition() {
    // A work names its entity in EMPRESA, and the check statement selects that entity's number and
    // name from TABEMPRESA.
    RegisterDefinition d = wholeTable(QStringLiteral("CdsObra"), QStringLiteral("ALBOR_OBRA"));
    d.codeField = QStringLiteral("EMPRESA");
    d.codeCheckSql = QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ? ");
    d.mandatory = {
        {QStringLiteral("EMPRESA"), QStringLiteral("Campo Entidade Obrigatório!!!")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Campo Descrição da Obra Obrigatório!!!")},
        {QStringLiteral("OBJETIVO"), QStringLiteral("Campo Objetivo da Obra Obrigatório!!!")},
        {QStringLiteral("LOCALIZACAO"), QStringLiteral("Campo Localização da Obra Obrigatório!!!")},
        {QStringLiteral("CODCIDADE"), QStringLiteral("Campo Código da Cidade Obrigatório!!!")},
        {QStringLiteral("MES"), kMes},
        {QStringLiteral("ANO"), kAno},
    };
    // MES and ANO are each both mandatory and pattern-checked: one rule covers a missing value and
    // the other its shape.
    d.checks = {kMonth, kYear};
    // A work can go only when workRefusal gives an empty string for the current row.
    d.deletionRefusal = works_dependants::workRefusal;
    return d;
}

RegisterDefinition contratoObraDefinition() {
    RegisterDefinition d =
        wholeTable(QStringLiteral("CdsContratoObra"), QStringLiteral("ALBOR_CONTOBRA"));
    d.codeField = QStringLiteral("CODOBRA");
    d.codeCheckSql = QStringLiteral("select * from ALBOR_OBRA where CODIGO = ? ");
    d.mandatory = {
        {QStringLiteral("CODOBRA"), QStringLiteral("Campo Obra Obrigatório!!!")},
        {QStringLiteral("MES"), kMes},
        {QStringLiteral("ANO"), kAno},
    };
    // CNPJ is checked but not mandatory, and cnpjRefusal itself refuses an empty value because it
    // fails the digits-only pattern.
    d.checks = {{QStringLiteral("CNPJ"), cnpjRefusal}, kMonth, kYear};
    d.deletionRefusal = works_dependants::contractRefusal;
    return d;
}

RegisterDefinition acompObraDefinition() {
    RegisterDefinition d =
        wholeTable(QStringLiteral("CdsAcompObra"), QStringLiteral("ALBOR_ACOMPOBRA"));
    // Events and additives both point at a contract through CODCONTOBRA, and both use
    // kContractExists, which selects ALBOR_CONTOBRA by CODIGO.
    d.codeField = QStringLiteral("CODCONTOBRA");
    d.codeCheckSql = kContractExists;
    d.mandatory = {
        {QStringLiteral("CODCONTOBRA"), QStringLiteral("Campo Codigo do Contrato Obrigatório!!!")},
        {QStringLiteral("RESPONSAVEIS"), QStringLiteral("Campo Responsável Obrigatório!!!")},
        {QStringLiteral("DATAEVENTO"), QStringLiteral("Campo Data Evento Obrigatório!!!")},
    };
    // A new event starts as "1 - Contratada Aguardando".
    d.newRowValues = [](ClientDataset& row) {
        row.fieldByName(QStringLiteral("SITOBRA")).setValue(QStringLiteral("1"));
    };
    return d;
}

RegisterDefinition aditObraDefinition() {
    RegisterDefinition d =
        wholeTable(QStringLiteral("CdsAditObra"), QStringLiteral("ALBOR_ADITOBRA"));
    // Additives have no field checks, no new-row values and no deletion rule, so only the contract
    // code and the additive number are required.
    d.codeField = QStringLiteral("CODCONTOBRA");
    d.codeCheckSql = kContractExists;
    d.mandatory = {
        {QStringLiteral("CODCONTOBRA"), QStringLiteral("Campo Código do Contrato Obrigatório!!!")},
        {QStringLiteral("NUMEROADITIVO"), QStringLiteral("Campo Número do Aditivo Obrigatório!!!")},
    };
    return d;
}

std::vector<ColumnCaption> obraColumns() {
    return {{"CODIGO", "Código"},
            {"DESCRICAO", "Descrição da Obra"},
            {"OBJETIVO", "Objetivo da Obra"},
            {"LOCALIZACAO", "Localização"},
            {"CODCIDADE", "IdCidade"},
            {"FONTE1", "Fonte1"},
            {"VLR_FONTE1", "Valor Fonte1"},
            {"FONTE2", "Fonte2"},
            {"VLR_FONTE2", "Valor Fonte2"},
            {"FONTE3", "Fonte3"},
            {"VLR_FONTE3", "Valor Fonte3"},
            {"VLRORCAMENTO", "Orçamento Base"},
            {"PROJETOEXISTENTE", "Projetos Existentes"},
            {"OBS", "Observações"},
            {"EMPRESA", "Entidade"},
            {"MES", "Mês"},
            {"ANO", "Ano"}};
}

// CNPJ is the column that cnpjRefusal checks, and CODOBRA is the code field naming the work.
std::vector<ColumnCaption> contObraColumns() {
    return {{"CODIGO", "Código"},
            {"CODOBRA", "Obra"},
            {"SERVICO", "Descrição do Serviço"},
            {"PROCLICIT", "Licitação"},
            {"EMPRESA", "Descrição da Empresa"},
            {"CNPJ", "CNPJ"},
            {"NUMEROCONTRATO", "Contrato"},
            {"VALORCONTRATO", "Valor Total Contrato"},
            {"EXECUTADOEXERCICIO", "Vlr.Executado"},
            {"AEXECUTAR", "Vlr.A Executar"},
            {"INICIOCONTRATO", "Inicio Contrato"},
            {"FIMCONTRATO", "Fim Contrato"},
            {"ART", "Art."},
            {"ISS", "Valor ISS"},
            {"CMA", "Número CMA"},
            {"INSS", "Valor INSS"},
            {"FISCALCONTRATO", "Nome do Fiscal do Contrato"},
            {"MES", "Mês"},
            {"ANO", "Ano"}};
}

// SITOBRA is the column that newRowValues sets to "1" on a new event.
std::vector<ColumnCaption> acompObraColumns() {
    return {{"CODIGO", "Código"},
            {"CODCONTOBRA", "Cod.Contrato"},
            {"DATAEVENTO", "Data Evento"},
            {"RESPONSAVEIS", "Responsável"},
            {"SITOBRA", "Situação da Obra"},
            {"JUSTIFICATIVA", "Justificativa"}};
}

std::vector<ColumnCaption> aditObraColumns() {
    return {{"CODIGO", "Código"},
            {"CODCONTOBRA", "Cod.Contrato"},
            {"NUMEROADITIVO", "Número Aditivo"},
            {"DATAADITIVO", "Data Aditivo"},
            {"PRAZO", "Prazo"},
            {"PRAZOADITADO", "Prazo Aditado"},
            {"VALOR", "Valor Aditivo"},
            {"ART", "ART"},
            {"MOTIVO", "Motivo"},
            {"VALORADITADO", "Valor Aditado"}};
}

}  // namespace albor
