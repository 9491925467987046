/*
 * Builds the statements of the cash advances file. Only advances is limited to the bimester, the
 * year and EXTRA = 'N'; returns keeps the entity condition but reads every date, and the last two
 * read whole tables, so the advances are matched to them in memory.
 */
#include "annexes/bimonthly/sup_statements.h"

namespace albor::sup_statements {

SqlText advances(const SupScope& s) {
    SqlText sql;
    sql << "SELECT A.PROC AS PROCESSO, T.NOME AS ORGAO_BENEFICIADO, A.PRODU AS OBJETO, "
           "CAST('06' AS VARCHAR(2)) AS FUNDAMENTACAO_LEGAL, C.NOME AS NOME, C.INSMF AS CPF, "
           "C.MATRICULA, C.CARGO, A.DATAE AS DATA_CONCESSAO, A.NEMPG AS EMPENHO, "
           "A.VADEM AS VALOR_SUPRIMENTO FROM DESPES A "
           "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
           "INNER JOIN TABORGAO T ON T.PODER = B.PODER AND T.ORGAO = B.ORGAO "
           "WHERE A.TPEM = 'AD' AND B.EXTRA = 'N' "
        << s.filter.andCondition(QStringLiteral("B"))
        << "AND A.VADEM > 0 AND EXTRACT(MONTH FROM A.DATAE) IN (";
    // The bimester's months fill the IN list and the year is bound as a parameter; the trailing
    // space lets more text be appended.
    sql << s.period.boundMonths() << ") AND EXTRACT(YEAR FROM A.DATAE) = ";
    sql.bind(s.year) << " ";
    return sql;
}

SqlText returns(const SupScope& s) {
    SqlText sql;
    // GROUP_KEY is the column RowsByKey indexes by default, so these rows can be found again by
    // commitment number.
    sql << "SELECT A.NEMPG AS GROUP_KEY, A.PKEMP, A.PROC AS PROCESSO, A.DATAE, A.VADEM "
           "FROM DESPES A INNER JOIN DESDIS C ON C.FICHA = A.FICHA WHERE C.EXTRA = 'N' "
        << s.filter.andCondition(QStringLiteral("C")) << "AND A.TPEM = 'DA'";
    return sql;
}

SqlText renderings() {
    return SqlText(QStringLiteral("SELECT PKEMP, DTPRESTACAO FROM DESPESAD"));
}

SqlText advancesByProcess() {
    return SqlText(
        QStringLiteral("SELECT PROC, MIN(DATAE) AS DATAENTREGA, SUM(VADEM) AS VALOR FROM DESPES "
                       "WHERE TPEM = 'AD' AND PROC IS NOT NULL GROUP BY PROC"));
}

}  // namespace albor::sup_statements
