/*
 * Describes the form of the works register, which lists its fields, grid columns and a company
 * pick list. The constructor hands that form to RegisterWindow together with cadObraDefinition.
 */
#include "registers/cad_obra.h"

#include "registers/loc_empresa.h"
#include "registers/works_registers.h"

namespace albor {
namespace {

RegisterForm form() {
    RegisterForm f;
    f.header = TFrmCadObra::kHeader;
    // Each funding source has a pair of fields, FONTEn and VLR_FONTEn, for n from 1 to 3.
    f.fields = {
        {QStringLiteral("EMPRESA"), QStringLiteral("Entidade")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição da Obra"), FieldKind::LongText},
        {QStringLiteral("OBJETIVO"), QStringLiteral("Objetivo da Obra")},
        {QStringLiteral("LOCALIZACAO"), QStringLiteral("Localização")},
        {QStringLiteral("CODCIDADE"), QStringLiteral("IdCidade")},
        {QStringLiteral("FONTE1"), QStringLiteral("Fonte1")},
        {QStringLiteral("VLR_FONTE1"), QStringLiteral("Valor Fonte1")},
        {QStringLiteral("FONTE2"), QStringLiteral("Fonte2")},
        {QStringLiteral("VLR_FONTE2"), QStringLiteral("Valor Fonte2")},
        {QStringLiteral("FONTE3"), QStringLiteral("Fonte3")},
        {QStringLiteral("VLR_FONTE3"), QStringLiteral("Valor Fonte3")},
        {QStringLiteral("VLRORCAMENTO"), QStringLiteral("Orçamento Base")},
        {QStringLiteral("PROJETOEXISTENTE"), QStringLiteral("Projetos Existentes"),
         FieldKind::LongText},
        {QStringLiteral("OBS"), QStringLiteral("Observações"), FieldKind::LongText},
        {QStringLiteral("MES"), QStringLiteral("Mês/Ano Refer.")},
        {QStringLiteral("ANO"), QString()},
    };
    f.gridColumns = obraColumns();
    // The pick list is built here rather than shared. Its factory creates a new TFrmLocEmpresa on
    // the given connection and owner, and the caller owns the returned window. The query supplies
    // the company rows, and the last string names the EMPRESA column.
    f.pickList = {[](fb::Connection& conexao, QWidget* owner) {
                      return std::make_unique<TFrmLocEmpresa>(conexao, owner);
                  },
                  QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"),
                  QStringLiteral("EMPRESA")};
    return f;
}

}  // namespace

// Passes cadObraDefinition, the form built here and the services on to RegisterWindow.
TFrmCadObra::TFrmCadObra(RegisterServices services, QWidget* parent)
    : RegisterWindow(cadObraDefinition(), form(), std::move(services), parent) {}

}  // namespace albor
