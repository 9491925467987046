#include "registers/entidade.h"

#include "registers/court_code_rules.h"
#include "registers/entity_register_texts.h"

namespace albor {

TFrmEntidade::TFrmEntidade(RegisterServices services, QWidget* parent)
    : CourtCodeRegister(
          {.title = kTitle,
           .datasetName = QStringLiteral("CdsEntidade"),
           .columns = {{QStringLiteral("NOME"), QStringLiteral("Nome da Entidade"), true, true},
                       {QStringLiteral("COD_TCE"), QStringLiteral("Cód. TCE/QZ"), false}},
           .saved = kEntitySaved,
           .notSaved = kEntityNotSaved,
           .rowColours = kEntityRowColours,
           .alterOnDoubleClick = true,
           .codeRefusal = court_codes::entityRefusal},
          std::move(services), parent) {
    useRows(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY NOME ASCENDING"),
            {QStringLiteral("TABEMPRESA"), UpdateMode::WhereAll, {}});
}

}  // namespace albor
