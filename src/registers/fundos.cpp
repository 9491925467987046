#include "registers/fundos.h"

#include "registers/court_code_rules.h"
#include "registers/entity_register_texts.h"

namespace albor {

TFrmFundos::TFrmFundos(RegisterServices services, QWidget* parent)
    : CourtCodeRegister(
          {.title = kTitle,
           .datasetName = QStringLiteral("CdsFundos"),
           .columns = {{QStringLiteral("FUNDO"), QStringLiteral("Fundo"), true},
                       {QStringLiteral("NOMEABREVIADO"), QStringLiteral("Nome"), true, true},
                       {QStringLiteral("COD_TCE"), QStringLiteral("Cód. TCE/QZ"), false}},
           .saved = kEntitySaved,
           .notSaved = kEntityNotSaved,
           .rowColours = kEntityRowColours,
           .alterOnDoubleClick = true,
           .codeRefusal = court_codes::fundRefusal},
          std::move(services), parent) {
    useRows(QStringLiteral("SELECT * FROM CADFUNDO ORDER BY NOMEFUNDO ASCENDING"),
            {QStringLiteral("CADFUNDO"), UpdateMode::WhereAll, {}});
}

}  // namespace albor
