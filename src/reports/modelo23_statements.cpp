/*
 * Builds the three Modelo 23 statements as SqlText with bound parameters. The registered section
 * reads allocations with EXTRA = 'N' at 31 December of the chosen year. The paid and cancelled
 * sections share carriedOverStatement, which reads EXTRA = 'S' allocations at the chosen date.
 * Each statement groups by its six descriptive columns and orders by commitment, date and
 * creditor.
 */
#include "reports/modelo23_statements.h"

#include "generation/carried_over.h"

namespace albor::reports {
namespace {

// For example, with VADEM + VADEMANULA = 100, VALIQ + VALIQANULA = 70 and VAPAG + VAPAGANULA = 30,
// this gives 70 − 40 = 30.
const char* const kInscrNaoProc =
    "CAST(SUM(((A.vadem + A.vademanula) - (A.VAPAG + A.VAPAGANULA)) - ((A.VALIQ + "
    "A.VALIQANULA) - (A.VAPAG + A.VAPAGANULA))) AS NUMERIC(18,2))";
// Subtracts kInscrNaoProc's term from the same first difference, which leaves (VALIQ + VALIQANULA)
// − (VAPAG + VAPAGANULA): 40 in the example above.
const char* const kInscrProc =
    "CAST(SUM(((A.VADEM + A.VADEMANULA) - (A.VAPAG + A.VAPAGANULA)) - (((A.vadem + "
    "A.vademanula) - (A.VAPAG + A.VAPAGANULA)) - ((A.VALIQ + A.VALIQANULA) - (A.VAPAG + "
    "A.VAPAGANULA)))) AS NUMERIC(18,2))";
// Payments split on C.RPROC: 'S' counts as processed, null or 'N' as not processed, and any other
// value as neither. COALESCE makes a null payment count as 0.
const char* const kPagoNaoProc =
    "SUM(CASE WHEN C.RPROC IS NULL OR RPROC = 'N' THEN COALESCE(A.VAPAG, 0) + "
    "COALESCE(A.VAPAGANULA, 0) ELSE 0 END)";
const char* const kPagoProc =
    "SUM(CASE WHEN C.RPROC = 'S' THEN COALESCE(A.VAPAG, 0) + COALESCE(A.VAPAGANULA, 0) ELSE "
    "0 END)";
// Cancelled amounts are negated, so a VADEMANULA of −50 shows as 50.
const char* const kAnulaNaoProc =
    "SUM(CASE WHEN C.RPROC IS NULL OR RPROC = 'N' THEN (A.VADEMANULA) * -1 ELSE 0 END)";
const char* const kAnulaProc = "SUM(CASE WHEN C.RPROC = 'S' THEN (A.VADEMANULA) * -1 ELSE 0 END)";

// The entity's allocations only; nothing for the consolidated report.
SqlText entityCondition(const Modelo23Choices& choices) {
    SqlText sql;
    // The entity goes in as a bound parameter, and the text starts with AND because it follows the
    // WHERE condition.
    if (choices.entidade != 0)
        sql << " AND C.EMPRESA = " << SqlText().bind(choices.entidade) << " ";
    return sql;
}

const char* const kCommitmentJoins =
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
    "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
    "INNER JOIN DESFOR D ON D.CODIF = A.CODIF ";

// Rows whose two amounts are both zero are left out when the choices ask so.
SqlText havingBothAmounts(const Modelo23Choices& choices, const char* lead,
                          const char* notProcessed, const char* processed) {
    SqlText sql;
    // The aggregate expressions are written out in full rather than named by their aliases, and
    // `lead` is the HAVING keyword text placed before them.
    if (choices.somenteComValores)
        sql << lead << "(((" << notProcessed << ") <> 0)          OR ((" << processed
            << ") <> 0)) ";
    return sql;
}

// Paid and cancelled amounts of the carried-over commitments up to the chosen date, under
// their previous year's coding.
SqlText carriedOverStatement(const Modelo23Choices& choices, const char* notProcessed,
                             const char* notProcessedAlias, const char* processed,
                             const char* processedAlias, const char* havingLead) {
    SqlText sql;
    // Unit and classification come from the _ANT columns. Function and subfunction are looked up
    // from characters 1–2 and 4–6 of cfpro_ant, and characters 8 to 21 are appended after them.
    sql << "SELECT A.NEMPG, B.DATAE, D.NOME AS DESFORNOME,  B.CODLO_ANT AS UNIDADE, "
        << "B.FRI||'.'||fg.fongrupotce ||'.'|| fc.foncodigotce AS FONTE, "
        << "tf.funcao_tce ||'.'|| ts.subfuncao_tce ||'.'|| SUBSTRING(B.cfpro_ant FROM 8 FOR "
           "14) AS FUNCIONAL, "
        << notProcessed << " AS \"" << notProcessedAlias << "\", " << processed << " AS \""
        << processedAlias << "\" "
        << "FROM CALCULA_SITUACAO_COM_ANULACAO(" << SqlText().bind(choices.ate) << ") A "
        << kCommitmentJoins << "LEFT JOIN fongrupo fg ON fg.fongrupo = B.frg "
        << "LEFT JOIN foncodigo fc ON fc.foncodigo = B.FRC "
        << "LEFT JOIN tabfuncao tf ON tf.funcao = CAST(SUBSTRING(B.cfpro_ant FROM 1 FOR 2) AS "
           "VARCHAR(2)) "
        << "LEFT JOIN tabsubfuncao ts ON ts.subfuncao = CAST(SUBSTRING(B.cfpro_ant FROM 4 FOR "
           "3) AS VARCHAR(3)) "
        << "WHERE "
        << "    (C.EXTRA = 'S' AND " << carriedOverAllocation(u"C") << ") "
        << entityCondition(choices) << "GROUP BY 1, 2, 3, 4, 5, 6 "
        << havingBothAmounts(choices, havingLead, notProcessed, processed) << "ORDER BY 1, 2, 3 ";
    return sql;
}

}  // namespace

SqlText inscritosStatement(const Modelo23Choices& choices) {
    SqlText sql;
    // Source and function codes prefer the code mapped in the joined lookup tables, and fall back
    // to the allocation's own when no match is found.
    sql << "SELECT A.NEMPG, B.DATAE, D.NOME AS DESFORNOME, C.CODLO AS UNIDADE, "
        << "C.FONINDUSO || '.' || COALESCE(FG.FONGRUPOTCE, C.FONGRUPO) || '.' || "
           "COALESCE(FC.FONCODIGOTCE, C.FONCODIGO) AS FONTE, "
        << "COALESCE(TF.FUNCAO_TCE,C.FUNCAO) || '.' || COALESCE(TS.SUBFUNCAO_TCE,C.SUBFUNCAO) "
           "|| '.' || SUBSTRING(C.CFPRO FROM 8 FOR 14) AS FUNCIONAL, "
        << kInscrNaoProc << " AS \"INSCR_NAOPROC\", " << kInscrProc << " AS \"INSCR_PROC\" "
        << "FROM CALCULA_SITUACAO_COM_ANULACAO(" << SqlText().bind(QDate(choices.exercicio, 12, 31))
        << ") A " << kCommitmentJoins << "LEFT JOIN FONGRUPO FG ON FG.FONGRUPO = C.FONGRUPO "
        << "LEFT JOIN FONCODIGO FC ON FC.FONCODIGO = C.FONCODIGO "
        << "LEFT JOIN TABFUNCAO TF ON TF.FUNCAO = C.FUNCAO "
        << "LEFT JOIN TABSUBFUNCAO TS ON TS.SUBFUNCAO = C.SUBFUNCAO "
        << "WHERE "
        << "    (C.EXTRA = 'N') " << entityCondition(choices) << "GROUP BY 1, 2, 3, 4, 5, 6 "
        << havingBothAmounts(choices, "HAVING", kInscrNaoProc, kInscrProc) << "ORDER BY 1, 2, 3 ";
    return sql;
}

SqlText pagosStatement(const Modelo23Choices& choices) {
    // These aliases, and the cancelled section's below, must match the names readModelo23 reads.
    return carriedOverStatement(choices, kPagoNaoProc, "PAGO_NAOPROC", kPagoProc, "PAGO_PROC",
                                "HAVING ");
}

SqlText canceladosStatement(const Modelo23Choices& choices) {
    return carriedOverStatement(choices, kAnulaNaoProc, "ANULA_NAOPROC", kAnulaProc, "ANULA_PROC",
                                " HAVING ");
}

}  // namespace albor::reports
