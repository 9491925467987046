/*
 * Builds the SQL of the function file, keyed by function, subfunction and kind, where kind "2"
 * means application modality 91. For year allocations the kind comes from B.MODALIDADE; in the
 * main query's carried-over branch it comes from characters 5–6 of CATEC_ANT. The grouped
 * statements return the raw modality rather than the kind. The per_row statements turn the row's
 * kind back into a modality condition through kindCondition.
 */
#include "annexes/bimonthly/dpf_statements.h"

#include "generation/carried_over.h"

namespace albor::dpf_statements {
namespace {

// The kind condition of a row on the allocation's alias: modality 91 for intra-budget rows,
// any other modality for the ordinary ones.
QString kindCondition(const DpfClassification& row, const char* alias) {
    // Only tipo "2" selects modality 91. Any other tipo, NULL included, yields "<> '91'", which in
    // SQL also leaves out rows whose modality is NULL. For example, tipo "2" on alias "B" gives
    // "AND B.MODALIDADE = '91' ".
    const bool intra = row.tipo.toString() == u"2";
    return QStringLiteral("AND %1.MODALIDADE %2 '91' ")
        .arg(QString::fromLatin1(alias), intra ? QStringLiteral("=") : QStringLiteral("<>"));
}

// The liquidations before the year, of the carried-over commitments whose allocation is G.
const char* const kLiquidatedBeforeTheYearFrom =
    "FROM VIEWLIQ                       INNER JOIN DESPES DES ON DES.PKEMP = VIEWLIQ.PKEMP     "
    "                  INNER JOIN DESDIS G ON G.FICHA = DES.FICHA                       ";

}  // namespace

// The defaults '00' and '000' for a NULL function or subfunction apply only to this list. The
// figure statements compare the raw columns. The carried-over branch reads modality from the
// commitment's former category, not from the allocation A.
SqlText mainQuery(const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT  CAST(COALESCE(B.FUNCAO,'00') AS VARCHAR(2)) AS FUNCAO, "
           "CAST(COALESCE(B.SUBFUNCAO,'000') AS VARCHAR(3)) AS SUBFUNCAO, CAST (CASE WHEN "
           "B.MODALIDADE = '91' THEN '2' ELSE '1' END AS VARCHAR(1)) AS TIPO FROM DESDIS B WHERE "
           "B.EXTRA = 'N' "
        << filter.andCondition()
        << "UNION "
           "SELECT "
           "CAST(COALESCE(SUBSTRING(B.CFPRO_ANT FROM 1 FOR 2),'00') AS VARCHAR(2)) AS FUNCAO, "
           "CAST(COALESCE(SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3),'000') AS VARCHAR(3)) AS "
           "SUBFUNCAO, "
           "CAST (CASE "
           "WHEN SUBSTRING(B.CATEC_ANT FROM 5 FOR 2) = '91' THEN '2' "
           "ELSE '1' END AS VARCHAR(1)) AS TIPO "
           "FROM DESPES B "
           "INNER JOIN DESDIS A ON A.FICHA = B.FICHA "
           "WHERE "
        << carriedOverAllocation(u"A") << "AND A.EXTRA = 'S' "
        << filter.andCondition(QStringLiteral("A")) << "ORDER BY 1";
    return sql;
}

// Grouped by modality rather than kind, so every non-91 modality is a separate group that folds
// into kind "1" when summed. There is no PAGOATUAL column, unlike the expenditure file.
SqlText figuresByClassification(const BimesterPeriod& period, const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT B.FUNCAO, B.SUBFUNCAO, B.MODALIDADE, SUM(A.DOTAC) AS DOTAC, "
           "SUM(A.ALTDO) AS ALTDO, SUM(A.EMPMES) AS EMPMES, SUM(A.EMPATUAL) AS EMPATUAL, "
           "SUM(A.LIQMES) AS LIQMES, SUM(A.LIQATUAL) AS LIQATUAL FROM DESPESA_NIVEL("
        << period.boundDates()
        << ") A "
           "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "AND B.EXTRA = 'N' "
        << filter.andCondition() << "GROUP BY B.FUNCAO, B.SUBFUNCAO, B.MODALIDADE";
    return sql;
}

// The function and subfunction come from the commitment's former coding, while the modality comes
// from the current allocation G.
SqlText liquidatedBeforeTheYear(const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT DISTINCT SUBSTRING(DES.CFPRO_ANT FROM 1 FOR 2) AS FUNCAO, "
           "SUBSTRING(DES.CFPRO_ANT FROM 4 FOR 3) AS SUBFUNCAO, G.MODALIDADE, VIEWLIQ.PKEMP "
        << kLiquidatedBeforeTheYearFrom << "WHERE " << carriedOverAllocation(u"G")
        << filter.andCondition(QStringLiteral("G"))
        << "AND EXTRACT(YEAR FROM VIEWLIQ.DATAE) < (SELECT CADCLI.MEXER FROM CADCLI)";
    return sql;
}

// There is no fallback to H's function or subfunction here. A commitment without CFPRO_ANT
// therefore has NULL in both.
SqlText carriedOverCommitments(const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT Z.PKEMP, SUBSTRING(Z.CFPRO_ANT FROM 1 FOR 2) AS FUNCAO, "
           "SUBSTRING(Z.CFPRO_ANT FROM 4 FOR 3) AS SUBFUNCAO, H.MODALIDADE, Z.VADEM "
           "FROM DESPES Z INNER JOIN DESDIS H ON H.FICHA = Z.FICHA "
           "WHERE "
        << carriedOverAllocation(u"H") << filter.andCondition(QStringLiteral("H"));
    return sql;
}

namespace per_row {

// Each sum is COALESCEd to 0, so a row without allocations gets zeros rather than NULLs. This
// differs from the expenditure file's per-row figures.
SqlText figures(const BimesterPeriod& period, const EntityFilter& filter,
                const DpfClassification& row) {
    SqlText sql;
    sql << "SELECT CAST(COALESCE(SUM(A.DOTAC),0) AS NUMERIC(18,2)) AS DOT_INICIAL, "
           "CAST(COALESCE(SUM(A.DOTAC),0) + COALESCE(SUM(A.ALTDO),0) AS NUMERIC(18,2)) AS "
           "DOT_ATUAL, CAST(COALESCE(SUM(A.EMPMES),0) AS NUMERIC(18,2)) AS EMP_BIM, "
           "CAST(COALESCE(SUM(A.EMPATUAL),0) AS NUMERIC(18,2)) AS EMP_EXERC, "
           "CAST(COALESCE(SUM(A.LIQMES),0) AS NUMERIC(18,2)) AS LIQ_BIM, "
           "CAST(COALESCE(SUM(A.LIQATUAL),0) AS NUMERIC(18,2)) AS LIQ_EXERC FROM DESPESA_NIVEL("
        << period.boundDates()
        << ") A "
           "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "AND B.EXTRA = 'N' "
        << filter.andCondition() << kindCondition(row, "B") << "AND B.FUNCAO = ";
    sql.bind(row.funcao) << " AND B.SUBFUNCAO = ";
    sql.bind(row.subfuncao) << " ";
    return sql;
}

// The subquery matches liquidated commitments on the former function, subfunction and kind. The
// outer query sums VADEM of commitments with the same former function and subfunction and the same
// kind on the allocation H's modality.
SqlText carriedOver(const EntityFilter& filter, const DpfClassification& row) {
    SqlText sql;
    sql << "SELECT CAST(COALESCE(SUM(Z.VADEM),0) AS NUMERIC(18,2)) as rpnproc FROM DESPES Z "
           "INNER JOIN DESDIS H ON H.FICHA = Z.FICHA WHERE Z.PKEMP NOT IN (SELECT VIEWLIQ.PKEMP "
        << kLiquidatedBeforeTheYearFrom << "WHERE SUBSTRING(DES.CFPRO_ANT FROM 1 FOR 2) =";
    sql.bind(row.funcao) << " "
                         << "                      AND SUBSTRING(DES.CFPRO_ANT FROM 4 FOR 3) =";
    sql.bind(row.subfuncao) << " " << filter.andCondition(QStringLiteral("G"))
                            << "                      AND " << carriedOverAllocation(u"G")
                            << kindCondition(row, "G")
                            << "                      AND EXTRACT(YEAR FROM VIEWLIQ.DATAE) < "
                               "(SELECT CADCLI.MEXER FROM CADCLI)) "
                               "AND "
                            << carriedOverAllocation(u"H")
                            << "AND SUBSTRING(Z.CFPRO_ANT FROM 1 FOR 2) =";
    sql.bind(row.funcao) << " AND SUBSTRING(Z.CFPRO_ANT FROM 4 FOR 3) =";
    sql.bind(row.subfuncao) << " " << filter.andCondition(QStringLiteral("H"))
                            << kindCondition(row, "H");
    return sql;
}

}  // namespace per_row
}  // namespace albor::dpf_statements
