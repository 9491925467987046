/*
 * The entity pick list, with two read-only columns, entity and name; with only two columns it
 * opens at the pick list's narrower 560 width.
 */
#include "registers/loc_empresa.h"

namespace albor {

TFrmLocEmpresa::TFrmLocEmpresa(fb::Connection& conexao, QWidget* parent)
    : PickList(conexao, kHeader,
               {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), true},
                {QStringLiteral("NOME"), QStringLiteral("Nome"), true, true}},
               parent) {}

}  // namespace albor
