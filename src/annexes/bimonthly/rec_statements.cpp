/*
 * Builds the SQL of the revenue file. `deductionModeQuery` lists the two-character prefixes of the
 * deduction references, and `modeFromPrefix` turns a prefix into the DeductionMode that the other
 * statements take. The mode decides which revenue-code prefix, 95 or 97, is left out of the
 * ordinary revenues. `mainQuery` joins two branches with UNION ALL: the ordinary revenues summed
 * by court code and source, and the deduction allocations, whose updated forecast and realised
 * amounts come from correlated subselects. `sourcesQuery` lists the sources of both kinds in the
 * same way. Each part applies the EntityFilter on the alias of its RECDIS.
 */
#include "annexes/bimonthly/rec_statements.h"

namespace albor::rec_statements {
namespace {

QString excludedPrefix(DeductionMode mode) {
    // Only Mode95 excludes "95". Every other mode excludes "97".
    return mode == DeductionMode::Mode95 ? QStringLiteral("95") : QStringLiteral("97");
}

// Sum of the entries that point to the deduction allocations of the row's court code.
SqlText deductionEntriesSubselect(const EntityFilter& filter) {
    SqlText sql;
    // The subselect is left open. Each caller appends its date condition and then closes it with
    // "),0)", as in "...IN (months) ),0) AS REALIZA_BIM".
    sql << "    COALESCE((SELECT CAST(SUM(Z.VAREC) AS NUMERIC(18,2)) "
           "            FROM RECEIT Z "
           "            INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHADEDUZ "
           "            INNER JOIN RECORC_DEDUCOES W ON W.FICHA = Y.FICHA "
           "            WHERE W.COD_TCE = C.COD_TCE "
           " "
        << filter.andCondition(QStringLiteral("Y"));
    return sql;
}

SqlText sourcesFirstBranch(DeductionMode mode, const BimesterPeriod& period,
                           const EntityFilter& filter) {
    SqlText sql;
    // DISTINCT removes repeated sources within this branch only. The UNION ALL added by
    // `sourcesQuery` can still repeat a source that also occurs in the second branch.
    sql << "SELECT distinct B.foncodigo AS FONTERECURSO, (SELECT Z.foncodigodesc FROM FONCODIGO Z "
           "WHERE Z.foncodigo = B.foncodigo) AS FONCODIGODESCR   FROM RECEITA_NIVEL (";
    sql << period.boundDates()
        << ") A "
           "  INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
           "  INNER JOIN RECTAB C ON C.CODRE = B.CODRE "
           "  WHERE (B.EXTRA = 'N') "
        << filter.andCondition() << "  AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> "
        << excludedPrefix(mode) << " ";
    return sql;
}

}  // namespace

QString deductionModeQuery() {
    return QStringLiteral(
        "select distinct SUBSTRING(A.codre_ref FROM 1 FOR 2) AS \"REC\" from recorc_deducoes a "
        "order by codre");
}

DeductionMode modeFromPrefix(const QString& rec) {
    // Only the exact text "95" selects Mode95. Any other prefix gives Mode97.
    return rec == u"95" ? DeductionMode::Mode95 : DeductionMode::Mode97;
}

// The court code is read whole: the classification keeps codes longer than the court's, and
// the court-table check logs them instead of a cast failing the whole run.
SqlText mainQuery(DeductionMode mode, const BimesterPeriod& period, const EntityFilter& filter) {
    SqlText sql;
    // The result takes its column names from this first branch. For example, the second branch's
    // REALIZA_BIM is returned as REALIZ_BIM.
    sql << "SELECT C.COD_TCE AS RECEITA, B.foncodigo, "
           "CAST(SUM(A.ORCADA_INICIAL) AS NUMERIC(18,2)) AS PREV_INICIAL, "
           "CAST(SUM(A.ORCADA_ATUAL) AS NUMERIC(18,2)) AS PREV_ATUAL, "
           "CAST(SUM(A.MES) AS NUMERIC(18,2)) AS REALIZ_BIM, "
           "CAST(SUM(A.ATUAL) AS NUMERIC(18,2)) AS REALIZ_EXERC FROM RECEITA_NIVEL (";
    sql << period.boundDates()
        << ") A "
           "INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
           "INNER JOIN RECTAB C ON C.CODRE = B.CODRE "
           "WHERE (B.EXTRA = 'N') "
        << filter.andCondition() << "AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> '"
        << excludedPrefix(mode)
        << "' "
           "GROUP BY C.COD_TCE, B.foncodigo "
           " "
           "UNION ALL "
           " "
           "SELECT C.COD_TCE AS RECEITA, B.FONCODIGO, "
           "    CAST(SUM(C.VALOR) AS NUMERIC(18,2)) AS PREV_INICIAL, "
           " "
           "    CAST(SUM(C.VALOR) AS NUMERIC(18,2)) + "
           "    COALESCE((SELECT CAST(SUM(Z.VALOR) AS NUMERIC(18,2)) "
           "            FROM RECALP Z "
           "            INNER JOIN RECORC_DEDUCOES W ON W.FICHA = Z.FICHA_DEDUZ "
           "            INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA_DEDUZ "
           "            WHERE W.COD_TCE = C.COD_TCE "
           " "
        << filter.andCondition(QStringLiteral("Y")) << "            AND Z.DTLAN <= ";
    // The updated forecast adds the RECALP entries up to the bimester's last date to the initial
    // one. For example, 1000.00 plus entries of 150.00 gives 1150.00, and with no entries COALESCE
    // leaves 1000.00.
    sql.bind(period.last) << "),0) AS ORCADA_ATUAL, "
                             " "
                          << deductionEntriesSubselect(filter)
                          << "            AND EXTRACT(MONTH FROM Z.DTLAN) IN (";
    // The realised amount for the bimester takes entries from its months only. The year's amount,
    // below, takes every entry up to the last date.
    sql << period.boundMonths()
        << ") ),0) AS REALIZA_BIM, "
           " "
        << deductionEntriesSubselect(filter) << "            AND Z.DTLAN <= ";
    // The second branch's grouping repeats the first branch's, so the same court code and source
    // can appear once in each branch.
    sql.bind(period.last) << "),0) AS REALIZ_EXERC "
                             " "
                             "FROM RECORC_DEDUCOES C "
                             "INNER JOIN RECDIS B ON B.FICHA = C.FICHA "
                             " "
                          << filter.whereCondition()
                          << " "
                             "GROUP BY C.COD_TCE, B.FONCODIGO ";
    return sql;
}

SqlText sourcesQuery(DeductionMode mode, const BimesterPeriod& period, const EntityFilter& filter) {
    SqlText sql = sourcesFirstBranch(mode, period, filter);
    sql << "  UNION ALL "
           "  SELECT distinct B.foncodigo AS FONTERECURSO, "
           "  (SELECT Z.foncodigodesc FROM FONCODIGO Z WHERE Z.foncodigo = B.foncodigo) AS "
           "FONCODIGODESCR "
           "  FROM RECEIT A ";
    // In Mode95 the deduction entries are found through FICHADEDUZ. In Mode97 they are the entries
    // of revenue codes starting with 97.
    if (mode == DeductionMode::Mode95) {
        sql << "  INNER JOIN RECDIS B ON B.FICHA = A.fichadeduz "
               "  LEFT JOIN RECORC_DEDUCOES C ON C.codre = B.codre "
               "WHERE EXTRACT(MONTH FROM A.DTLAN) IN (";
    } else {
        sql << "  INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
               "  WHERE B.CODRE LIKE '97%' AND EXTRACT(MONTH FROM A.DTLAN) IN (";
    }
    // The entity condition closes both branches of `sourcesQuery`, after the month list.
    sql << period.boundMonths() << ") " << filter.andCondition();
    return sql;
}

}  // namespace albor::rec_statements
