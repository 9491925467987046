#include "registers/deduction_scheme.h"

namespace albor {
namespace {

// The name shown beside a deduction code; the first one when RECTAB repeats the code.
const QString kNameOfCode =
    QStringLiteral("(SELECT FIRST 1 R.NOMRE FROM RECTAB R WHERE R.CODRE = A.CODRE) AS NOMRE");

}  // namespace

// The first prefix listed decides.
DeductionScheme deductionScheme(fb::Connection& conexao) {
    auto result = conexao.query(
        QStringLiteral("select distinct SUBSTRING(A.codre_ref FROM 1 FOR 2) AS \"REC\" from "
                       "recorc_deducoes a order by codre"));
    if (!result.next())
        return DeductionScheme::None;
    const QString rec = result.value(0).toString();
    if (rec == u"95")
        return DeductionScheme::Register95;
    if (rec == u"97")
        return DeductionScheme::Allocation97;
    return DeductionScheme::None;
}

QString deductionRowsSql(DeductionScheme scheme) {
    if (scheme == DeductionScheme::Allocation97)
        return QStringLiteral(
                   "SELECT A.FICHA, A.COD_TCE, A.CODRE, A.CODRE AS CODRE_REF,\n"
                   "       A.VINGRUPO, A.VINCODIGO, A.TOTOR AS VALOR, ") +
               kNameOfCode + QStringLiteral("\nFROM RECDIS A WHERE A.CODRE LIKE '97%'");
    return QStringLiteral("SELECT A.*, ") + kNameOfCode +
           QStringLiteral("\nFROM RECORC_DEDUCOES A ORDER BY A.CODRE");
}

UpdateSettings deductionUpdate(DeductionScheme scheme) {
    if (scheme == DeductionScheme::Allocation97)
        return {QStringLiteral("RECDIS"), UpdateMode::WhereKeyOnly, {QStringLiteral("FICHA")}};
    // Every column of the register row as read; the name beside it is not the register's.
    return {QStringLiteral("RECORC_DEDUCOES"),
            UpdateMode::WhereKeyOnly,
            {QStringLiteral("CODRE"), QStringLiteral("CODRE_REF"), QStringLiteral("VINGRUPO"),
             QStringLiteral("VINCODIGO"), QStringLiteral("VALOR"), QStringLiteral("COD_TCE")}};
}

}  // namespace albor
