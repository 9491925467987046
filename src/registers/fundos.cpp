/*
 * The fund register: a court-code register over CADFUNDO whose grid shows the fund number and
 * abbreviated name read-only beside the court code, with codes judged by the fund refusal rule.
 */
#include "registers/fundos.h"

#include "registers/court_code_rules.h"

namespace albor {

TFrmFundos::TFrmFundos(RegisterServices services, QWidget* parent)
    : CourtCodeRegister(entityCodeRegister(
                            kTitle, QStringLiteral("CdsFundos"),
                            {{QStringLiteral("FUNDO"), QStringLiteral("Fundo"), true},
                             {QStringLiteral("NOMEABREVIADO"), QStringLiteral("Nome"), true, true}},
                            court_codes::fundRefusal),
                        std::move(services), parent) {
    // Rows are listed by the fund's full name, while the grid shows the abbreviated one; changes
    // go back to CADFUNDO matched on every column read.
    useRows(QStringLiteral("SELECT * FROM CADFUNDO ORDER BY NOMEFUNDO ASCENDING"),
            {QStringLiteral("CADFUNDO"), UpdateMode::WhereAll, {}});
}

}  // namespace albor
