/*
 * Describes the form of the contract-additive register, which lists its fields, grid columns and
 * the shared contract pick list. The constructor hands that form to RegisterWindow together with
 * aditObraDefinition.
 */
#include "registers/adit_obra.h"

#include "registers/contract_pick_list.h"
#include "registers/works_registers.h"

namespace albor {
namespace {

RegisterForm form() {
    RegisterForm f;
    f.header = TFrmAditObra::kHeader;
    // Entries without a kind use the default field kind; MOTIVO is the only long-text field.
    f.fields = {
        {QStringLiteral("CODCONTOBRA"), QStringLiteral("Cod.Contrato")},
        {QStringLiteral("NUMEROADITIVO"), QStringLiteral("Número Aditivo")},
        // The one edit without the Enter and arrow moves.
        {QStringLiteral("DATAADITIVO"), QStringLiteral("Data Aditivo"), FieldKind::Date, false},
        {QStringLiteral("PRAZO"), QStringLiteral("Prazo")},
        {QStringLiteral("PRAZOADITADO"), QStringLiteral("Prazo Aditado")},
        {QStringLiteral("VALOR"), QStringLiteral("Valor Aditivo")},
        {QStringLiteral("VALORADITADO"), QStringLiteral("Valor Aditado")},
        {QStringLiteral("ART"), QStringLiteral("ART")},
        {QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), FieldKind::LongText},
    };
    f.gridColumns = aditObraColumns();
    // The same contract pick list as the monitoring register, so the rows chosen are keyed by
    // contract.
    f.pickList = contractPickList();
    return f;
}

}  // namespace

TFrmAditObra::TFrmAditObra(RegisterServices services, QWidget* parent)
    : RegisterWindow(aditObraDefinition(), form(), std::move(services), parent) {}

}  // namespace albor
