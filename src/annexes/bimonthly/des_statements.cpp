/*
 * Builds the SQL of the expenditure file: the list of classifications, the program, project and
 * unit lookups, and the budget and carried-over figures. Each function streams literal fragments,
 * the entity filter's conditions and, in the per_row statements, bound values of one
 * DesClassification into a SqlText. Allocations with EXTRA = 'N' are read under alias B.
 * Allocations with EXTRA = 'S' count through their DESPES commitments, whose former coding
 * (CATEC_ANT, codlo_ant, cfpro_ant) gives the classification. The grouped statements read every
 * classification in one pass, while per_row filters on the same expressions one classification at
 * a time, so the two can be compared key by key.
 */
#include "annexes/bimonthly/des_statements.h"

#include "generation/carried_over.h"

namespace albor::des_statements {
namespace {

// Alias names passed to filter.andCondition where the allocation table is joined as G or H instead
// of B, so the filter's conditions name the right table.
const QString G = QStringLiteral("G");
const QString H = QStringLiteral("H");

// The classification of a carried-over commitment as the figures match it: its former
// coding where it has one, its allocation's otherwise.
const char* const kCarriedOverClassification =
    "COALESCE(Z.FRC, H.foncodigo) AS FONTERECURSO, "
    "COALESCE(Z.codlo_ant, H.CODLO) AS CODLO, "
    "COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 1 FOR 2) AS VARCHAR(2)), H.FUNCAO) AS FUNCAO, "
    "COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 4 FOR 3) AS VARCHAR(3)), H.SUBFUNCAO) AS SUBFUNCAO, "
    "COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)), H.PROGRAMA) AS PROGRAMA, "
    "COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 13 FOR 4) AS VARCHAR(4)), H.PROJATIV) AS PROJATIV ";

}  // namespace

SqlText mainQuery(const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT CAST(SUBSTRING(COALESCE(B.CATEC,'0.0.00.00') FROM 1 FOR 9) AS VARCHAR(9)) AS "
           "CATEC, B.foncodigo AS FONTERECURSO, B.codlo, B.funcao, B.subfuncao, B.programa, "
           "B.projativ FROM DESDIS B WHERE B.EXTRA = 'N' "
        << filter.andCondition()
        << "UNION "
           "SELECT "
           "CAST(COALESCE(SUBSTRING(A.CATEC_ANT FROM 1 FOR 9),'0.0.00.00') AS VARCHAR(9)) AS "
           "CATEC, "
           "coalesce(a.FRC,B.foncodigo) AS FONTERECURSO, "
           "A.codlo_ant AS CODLO, "
           "CAST(SUBSTRING(A.cfpro_ant FROM 1 FOR 2) AS VARCHAR(2)) AS FUNCAO, "
           "CAST(SUBSTRING(A.cfpro_ant FROM 4 FOR 3) AS VARCHAR(3)) AS subfuncao, "
           "CAST(SUBSTRING(A.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)) AS PROGRAMA, "
           "CAST(SUBSTRING(A.cfpro_ant FROM 13 FOR 4) AS VARCHAR(4)) AS PROJATIV "
           "FROM DESPES A "
           "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "WHERE "
        << carriedOverAllocation(u"B") << "AND B.EXTRA = 'S' " << filter.andCondition()
        << "ORDER BY 1";
    return sql;
}

// Programs with their names. The inner join on tabprograma drops any program without a name row.
// The carried-over branch uses the allocation's current B.programa, not the former coding.
SqlText programQuery(const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT distinct     B.programa, tabprograma.nome FROM DESDIS B     inner join "
           "tabprograma on tabprograma.programa = B.programa     WHERE B.EXTRA = 'N' "
        << filter.andCondition()
        << "UNION "
           "SELECT distinct "
           "    B.programa, tabprograma.nome FROM DESPES A "
           "    INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "    inner join tabprograma on tabprograma.programa = B.programa "
           "    WHERE "
        << carriedOverAllocation(u"B") << "    AND B.EXTRA = 'S' " << filter.andCondition()
        << "    ORDER BY 1; ";
    return sql;
}

// In the carried-over branch the project falls back to B.PROJATIV when cfpro_ant is NULL. The
// program column has no fallback, so it is NULL there, because SUBSTRING of NULL is NULL. The name
// join uses the same fallback expression as the project column.
SqlText projectQuery(const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT distinct     B.Projativ, c.nome, B.PROGRAMA FROM DESDIS B     inner join "
           "TabProjAtiv c on c.projativ = B.projativ     WHERE B.EXTRA = 'N' "
        << filter.andCondition()
        << "UNION "
           "SELECT distinct "
           "    COALESCE(CAST(SUBSTRING(A.cfpro_ant FROM 13 FOR 4) AS VARCHAR(4)), B.PROJATIV), "
           "    c.nome, CAST(SUBSTRING(A.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)) AS PROGRAMA "
           " FROM DESPES A "
           "    INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "    inner join TabProjativ c on c.Projativ = COALESCE(CAST(SUBSTRING(A.cfpro_ant FROM "
           "13 FOR 4) AS VARCHAR(4)), B.PROJATIV) "
           "    WHERE "
        << carriedOverAllocation(u"B") << "    AND B.EXTRA = 'S' " << filter.andCondition()
        << "    ORDER BY 1; ";
    return sql;
}

// Year allocations build the unit code by concatenating poder, orgao and unidade. Carried-over
// commitments compare codlo_ant against that same concatenation, so both branches return codes in
// one format.
SqlText unitQuery(const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT distinct B.poder||B.orgao||B.unidade as Unidade, c.nome FROM DESDIS B inner "
           "join tabunidade c on c.poder = b.poder and c.orgao = b.orgao and c.unidade = "
           "B.unidade WHERE B.EXTRA = 'N' "
        << filter.andCondition()
        << " "
           "UNION "
           " "
           "SELECT distinct a.codlo_ant as Unidade, c.nome "
           "FROM DESPES A "
           "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "inner join tabunidade c on c.poder||c.orgao||c.unidade = a.codlo_ant "
           "WHERE "
        << carriedOverAllocation(u"B") << "AND B.EXTRA = 'S' " << filter.andCondition()
        << "ORDER BY 1 ";
    return sql;
}

// The join of the per-row figures statement, its classification conditions left out and
// its classification returned instead, grouped.
SqlText figuresByClassification(const BimesterPeriod& period, const EntityFilter& filter) {
    // Sums stay raw, without the numeric(18,2) casts or the DOTAC + ALTDO derivation of
    // per_row::figures; DOT_ATUAL for a group is the sum of its DOTAC and ALTDO. CATEC here comes
    // from DESPESA_NIVEL's A.CATEC, as in per_row::figures. A group whose key holds a NULL has no
    // per-row counterpart, since an equality with NULL is never true.
    SqlText sql;
    sql << "SELECT SUBSTRING(A.CATEC FROM 1 FOR 9) AS CATEC, B.foncodigo AS FONTERECURSO, "
           "B.CODLO, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, B.PROJATIV, "
           "SUM(A.DOTAC) AS DOTAC, SUM(A.ALTDO) AS ALTDO, SUM(A.EMPMES) AS EMPMES, "
           "SUM(A.EMPATUAL) AS EMPATUAL, SUM(A.LIQMES) AS LIQMES, SUM(A.LIQATUAL) AS LIQATUAL, "
           "SUM(A.PAGOATUAL) AS PAGOATUAL FROM DESPESA_NIVEL("
        << period.boundDates()
        << " ) A "
           "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "AND B.EXTRA = 'N' "
        << filter.andCondition() << "GROUP BY 1, 2, 3, 4, 5, 6, 7";
    return sql;
}

// Commitments with a liquidation dated in a year before CADCLI.MEXER. The scalar subquery must
// yield a single row. DISTINCT keeps one row per category and commitment, however many
// liquidations it has. These are the commitments that per_row::carriedOver excludes with NOT IN,
// and that exclusion there matches them by category only.
SqlText liquidatedBeforeTheYear(const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT DISTINCT SUBSTRING(DES.CATEC_ANT FROM 1 FOR 9) AS CATEC, VIEWLIQ.PKEMP "
           "FROM VIEWLIQ "
           "INNER JOIN DESPES DES ON DES.PKEMP = VIEWLIQ.PKEMP "
           "INNER JOIN DESDIS G ON G.FICHA = DES.FICHA "
           "WHERE "
        << carriedOverAllocation(u"G") << filter.andCondition(G)
        << "AND EXTRACT(YEAR FROM VIEWLIQ.DATAE) < (SELECT CADCLI.MEXER FROM CADCLI)";
    return sql;
}

// Each row carries the commitment's VADEM with its classification from kCarriedOverClassification.
// The fragment after the constant starts with a comma because the constant ends with the last
// classification column.
SqlText carriedOverCommitments(const EntityFilter& filter) {
    SqlText sql;
    sql << "SELECT Z.PKEMP, SUBSTRING(Z.CATEC_ANT FROM 1 FOR 9) AS CATEC, "
        << kCarriedOverClassification
        << ", Z.VADEM FROM DESPES Z INNER JOIN DESDIS H ON H.FICHA = Z.FICHA "
           "WHERE "
        << carriedOverAllocation(u"H") << filter.andCondition(H);
    return sql;
}

namespace per_row {

// Every classification column is compared with a bound value from the row. When no allocation
// matches, SUM over no rows is NULL, so every column comes back NULL. DOT_ATUAL is also NULL when
// either sum is NULL.
SqlText figures(const BimesterPeriod& period, const EntityFilter& filter,
                const DesClassification& row) {
    SqlText sql;
    sql << "SELECT CAST(SUM(A.DOTAC) AS numeric(18,2)) AS DOT_INICIAL, CAST(SUM(A.DOTAC) + "
           "SUM(A.ALTDO)  AS numeric(18,2)) AS DOT_ATUAL, CAST(SUM(A.EMPMES) AS numeric(18,2)) "
           "AS EMP_BIM, CAST(SUM(A.EMPATUAL) AS numeric(18,2)) AS EMP_EXERC, CAST(SUM(A.LIQMES) "
           "AS numeric(18,2)) AS LIQ_BIM, CAST(SUM(A.LIQATUAL) AS numeric(18,2)) AS LIQ_EXERC, "
           "CAST(SUM(A.PAGOATUAL) AS numeric(18,2)) AS PAGO_EXERC FROM DESPESA_NIVEL("
        << period.boundDates()
        << " ) A "
           "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "AND B.EXTRA = 'N' "
        << filter.andCondition() << "AND SUBSTRING(A.CATEC FROM 1 FOR 9) = ";
    // Each bind fills the placeholder left by the fragment before it, so the binds must stay in
    // the order of the conditions.
    sql.bind(row.catec) << " AND B.foncodigo = ";
    sql.bind(row.fonteRecurso) << " AND B.CODLO = ";
    sql.bind(row.codlo) << " AND B.FUNCAO = ";
    sql.bind(row.funcao) << " AND B.SUBFUNCAO = ";
    sql.bind(row.subfuncao) << " AND B.PROGRAMA = ";
    sql.bind(row.programa) << " AND B.PROJATIV = ";
    sql.bind(row.projativ) << " ";
    return sql;
}

// Sums VADEM of the carried-over commitments whose classification, read through the same COALESCE
// fallbacks as kCarriedOverClassification, equals the row's. Commitments liquidated before the
// year under the same category are excluded. COALESCE turns an empty sum into 0, not NULL.
SqlText carriedOver(const EntityFilter& filter, const DesClassification& row) {
    SqlText sql;
    sql << "SELECT CAST(COALESCE(SUM(Z.VADEM),0) AS NUMERIC(18,2)) as rpnproc FROM DESPES Z "
           "INNER JOIN DESDIS H ON H.FICHA = Z.FICHA WHERE Z.PKEMP NOT IN (SELECT VIEWLIQ.PKEMP "
           "FROM VIEWLIQ                       INNER JOIN DESPES DES ON DES.PKEMP = "
           "VIEWLIQ.PKEMP                       INNER JOIN DESDIS G ON G.FICHA = DES.FICHA      "
           "                 WHERE SUBSTRING(DES.CATEC_ANT FROM 1 FOR 9) = ";
    // This first catec bind belongs to the NOT IN subquery. The second bind below belongs to the
    // outer statement, so the category is bound twice.
    sql.bind(row.catec) << " " << filter.andCondition(G) << "                      AND "
                        << carriedOverAllocation(u"G")
                        << "                      AND EXTRACT(YEAR FROM VIEWLIQ.DATAE) < (SELECT "
                           "CADCLI.MEXER FROM CADCLI)) "
                           "AND "
                        << carriedOverAllocation(u"H")
                        << "AND SUBSTRING(Z.CATEC_ANT FROM 1 FOR 9) =";
    sql.bind(row.catec) << " " << filter.andCondition(H) << "AND COALESCE(Z.FRC, H.foncodigo) = ";
    sql.bind(row.fonteRecurso) << " AND COALESCE(Z.codlo_ant, H.CODLO) = ";
    sql.bind(row.codlo) << " AND COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 1 FOR 2) AS "
                           "VARCHAR(2)), H.FUNCAO) = ";
    sql.bind(row.funcao) << " AND COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 4 FOR 3) AS "
                            "VARCHAR(3)), H.SUBFUNCAO) = ";
    sql.bind(row.subfuncao) << " AND COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 8 FOR 4) AS "
                               "VARCHAR(4)), H.PROGRAMA) = ";
    sql.bind(row.programa) << " AND COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 13 FOR 4) AS "
                              "VARCHAR(4)), H.PROJATIV) = ";
    sql.bind(row.projativ) << " ";
    return sql;
}

}  // namespace per_row
}  // namespace albor::des_statements
