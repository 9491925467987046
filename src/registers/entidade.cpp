/*
 * The entity register: a court-code register whose grid lists every entity of TABEMPRESA by name,
 * with the name read-only beside the code being edited, and whose codes are judged by the entity
 * refusal rule.
 */
#include "registers/entidade.h"

#include "registers/court_code_rules.h"

namespace albor {

TFrmEntidade::TFrmEntidade(RegisterServices services, QWidget* parent)
    : CourtCodeRegister(entityCodeRegister(kTitle, QStringLiteral("CdsEntidade"),
                                           {{QStringLiteral("NOME"),
                                             QStringLiteral("Nome da Entidade"), true, true}},
                                           court_codes::entityRefusal),
                        std::move(services), parent) {
    // The whole table is listed by name, and changes go back to TABEMPRESA matched on every column
    // that was read.
    useRows(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY NOME ASCENDING"),
            {QStringLiteral("TABEMPRESA"), UpdateMode::WhereAll, {}});
}

}  // namespace albor
