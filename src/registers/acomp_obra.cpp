/*
 * Describes the form of the contract-monitoring register, which lists its fields, grid columns and
 * contract pick list. The constructor hands that form to RegisterWindow together with
 * acompObraDefinition and the services.
 */
#include "registers/acomp_obra.h"

#include "registers/contract_pick_list.h"
#include "registers/works_registers.h"

namespace albor {
namespace {

RegisterForm form() {
    RegisterForm f;
    f.header = TFrmAcompObra::kHeader;
    // Each entry pairs a column name with its caption and may add a field kind, a flag and the
    // choices.
    f.fields = {
        {QStringLiteral("CODCONTOBRA"), QStringLiteral("Cod.Contrato")},
        {QStringLiteral("RESPONSAVEIS"), QStringLiteral("Responsável"), FieldKind::LongText},
        {QStringLiteral("DATAEVENTO"), QStringLiteral("Data Evento"), FieldKind::Date},
        {QStringLiteral("SITOBRA"),
         QStringLiteral("Situação da Obra"),
         FieldKind::Choice,
         false,
         {{QStringLiteral("1"), QStringLiteral("1 - Contratada Aguardando")},
          {QStringLiteral("2"), QStringLiteral("2 - Emitido OS Augardando Inicio")},
          {QStringLiteral("3"), QStringLiteral("3 - Em Andamento Normal")},
          {QStringLiteral("4"), QStringLiteral("4 - Em Andamento Lento")},
          {QStringLiteral("5"), QStringLiteral("5 - Paralisada")},
          {QStringLiteral("6"), QStringLiteral("6 - Concluida")},
          {QStringLiteral("7"), QStringLiteral("7 - Inacabada")}}},
        {QStringLiteral("JUSTIFICATIVA"), QStringLiteral("Justificativa"), FieldKind::LongText},
    };
    // Both the grid columns and the pick list come from shared helpers, so this form lists
    // contracts the same way as the other contract registers.
    f.gridColumns = acompObraColumns();
    f.pickList = contractPickList();
    return f;
}

}  // namespace

TFrmAcompObra::TFrmAcompObra(RegisterServices services, QWidget* parent)
    : RegisterWindow(acompObraDefinition(), form(), std::move(services), parent) {}

}  // namespace albor
