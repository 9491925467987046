#include "registers/works_registers.h"

#include <QStringList>

namespace albor {
namespace {

const QString kMes = QStringLiteral("Campo Mês Obrigatório!!!");
const QString kAno = QStringLiteral("Campo Ano Obrigatório!!!");
const QString kContractExists = QStringLiteral("select * from ALBOR_CONTOBRA where CODIGO = ? ");

RegisterDefinition wholeTable(const QString& datasetName, const QString& table) {
    RegisterDefinition d;
    d.datasetName = datasetName;
    d.table = table;
    d.rowsSql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY CODIGO DESC");
    return d;
}

}  // namespace

RegisterDefinition cadObraDefinition() {
    RegisterDefinition d = wholeTable(QStringLiteral("CdsObra"), QStringLiteral("ALBOR_OBRA"));
    d.codeField = QStringLiteral("EMPRESA");
    d.codeCheckSql = QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ? ");
    d.mandatory = {
        {QStringLiteral("EMPRESA"), QStringLiteral("Campo Entidade Obrigatório!!!")},
        {QStringLiteral("OBJETIVO"), QStringLiteral("Campo Objetivo da Obra Obrigatório!!!")},
        {QStringLiteral("LOCALIZACAO"), QStringLiteral("Campo Localização da Obra Obrigatório!!!")},
        {QStringLiteral("CODCIDADE"), QStringLiteral("Campo Código da Cidade Obrigatório!!!")},
        {QStringLiteral("MES"), kMes},
        {QStringLiteral("ANO"), kAno},
    };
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
    return d;
}

RegisterDefinition acompObraDefinition() {
    RegisterDefinition d =
        wholeTable(QStringLiteral("CdsAcompObra"), QStringLiteral("ALBOR_ACOMPOBRA"));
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
    d.codeField = QStringLiteral("CODCONTOBRA");
    d.codeCheckSql = kContractExists;
    d.mandatory = {
        {QStringLiteral("CODCONTOBRA"), QStringLiteral("Campo Código do Contrato Obrigatório!!!")},
        {QStringLiteral("NUMEROADITIVO"), QStringLiteral("Campo Número do Aditivo Obrigatório!!!")},
    };
    return d;
}

QStringList obraColumns() {
    return {"CODIGO",     "DESCRICAO",    "OBJETIVO",         "LOCALIZACAO", "CODCIDADE",
            "FONTE1",     "VLR_FONTE1",   "FONTE2",           "VLR_FONTE2",  "FONTE3",
            "VLR_FONTE3", "VLRORCAMENTO", "PROJETOEXISTENTE", "OBS",         "EMPRESA",
            "MES",        "ANO"};
}

QStringList contObraColumns() {
    return {"CODIGO",
            "CODOBRA",
            "SERVICO",
            "PROCLICIT",
            "EMPRESA",
            "CNPJ",
            "NUMEROCONTRATO",
            "VALORCONTRATO",
            "EXECUTADOEXERCICIO",
            "AEXECUTAR",
            "INICIOCONTRATO",
            "FIMCONTRATO",
            "ART",
            "ISS",
            "CMA",
            "INSS",
            "FISCALCONTRATO",
            "MES",
            "ANO"};
}

QStringList acompObraColumns() {
    return {"CODIGO", "CODCONTOBRA", "DATAEVENTO", "RESPONSAVEIS", "SITOBRA", "JUSTIFICATIVA"};
}

QStringList aditObraColumns() {
    return {"CODIGO",       "CODCONTOBRA", "NUMEROADITIVO", "DATAADITIVO", "PRAZO",
            "PRAZOADITADO", "VALOR",       "ART",           "MOTIVO",      "VALORADITADO"};
}

}  // namespace albor
