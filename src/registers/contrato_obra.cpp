/*
 * Describes the contract register's form and passes it, with contratoObraDefinition(), to the
 * shared register window. The form holds the header, the fields in display order with their labels
 * and kinds, the grid's columns and a pick list of works. Fields given no kind keep FieldKind's
 * default; the service, company and inspector texts are long, and the contract's start and end are
 * dates.
 */
#include "registers/contrato_obra.h"

#include "registers/loc_obra.h"
#include "registers/works_registers.h"

namespace albor {
namespace {

RegisterForm form() {
    RegisterForm f;
    f.header = TFrmContratoObra::kHeader;
    // ANO has no label of its own; the label of MES names both month and year.
    f.fields = {
        {QStringLiteral("CODOBRA"), QStringLiteral("Obra")},
        {QStringLiteral("SERVICO"), QStringLiteral("Descrição do Serviço"), FieldKind::LongText},
        {QStringLiteral("EMPRESA"), QStringLiteral("Descrição da Empresa")},
        {QStringLiteral("CNPJ"), QStringLiteral("CNPJ")},
        {QStringLiteral("PROCLICIT"), QStringLiteral("Licitação")},
        {QStringLiteral("NUMEROCONTRATO"), QStringLiteral("Contrato")},
        {QStringLiteral("VALORCONTRATO"), QStringLiteral("Valor Total Contrato")},
        {QStringLiteral("EXECUTADOEXERCICIO"), QStringLiteral("Vlr.Executado")},
        {QStringLiteral("AEXECUTAR"), QStringLiteral("Vlr.A Executar")},
        {QStringLiteral("ART"), QStringLiteral("Art.")},
        {QStringLiteral("ISS"), QStringLiteral("Valor ISS")},
        {QStringLiteral("CMA"), QStringLiteral("Número CMA")},
        {QStringLiteral("INSS"), QStringLiteral("Valor INSS")},
        {QStringLiteral("FISCALCONTRATO"), QStringLiteral("Nome do Fiscal do Contrato"),
         FieldKind::LongText},
        {QStringLiteral("INICIOCONTRATO"), QStringLiteral("Inicio Contrato"), FieldKind::Date},
        {QStringLiteral("FIMCONTRATO"), QStringLiteral("Fim Contrato"), FieldKind::Date},
        {QStringLiteral("MES"), QStringLiteral("Mês/Ano Refer.")},
        {QStringLiteral("ANO"), QString()},
    };
    // The grid shows the columns that contObraColumns() gives.
    f.gridColumns = contObraColumns();
    // The pick list builds a TFrmLocObra on the connection and owner it is given, and lists every
    // work with the highest CODIGO first.
    f.pickList = {[](fb::Connection& conexao, QWidget* owner) {
                      return std::make_unique<TFrmLocObra>(conexao, owner);
                  },
                  QStringLiteral("SELECT * FROM ALBOR_OBRA ORDER BY CODIGO DESC"),
                  QStringLiteral("CODIGO")};
    return f;
}

}  // namespace

// The definition and the form are built anew for each window.
TFrmContratoObra::TFrmContratoObra(RegisterServices services, QWidget* parent)
    : RegisterWindow(contratoObraDefinition(), form(), std::move(services), parent) {}

}  // namespace albor
