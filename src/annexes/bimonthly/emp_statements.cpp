/*
 * Builds the SQL of the commitments file. It covers commitments, payments, commitment annulments
 * and payment annulments dated in the bimester. The "earlier" variants cover items dated in the
 * bimester that belong to commitments dated earlier in the same year. It also builds the invoice
 * and first-payment statements that emp_lookups loads. The helpers share the date conditions, the
 * payment joins and groupings, and the order-or-cheque expression, so the statements stay aligned.
 * The ByCommitment statements sort by commitment id so that each commitment's rows come out
 * together.
 */
#include "annexes/bimonthly/emp_statements.h"

namespace albor::emp_statements {
namespace {

// "EXTRACT(MONTH FROM col) IN (m1, m2) AND EXTRACT(YEAR FROM col) = ANO": the month and year
// texts compared with the date's numbers, as every statement of the file does.
SqlText inBimester(const QString& column, const EmpScope& s) {
    // The year is a bound value; the month list comes from the period's boundMonths.
    SqlText sql;
    sql << "AND EXTRACT(MONTH FROM " << column << ") IN (";
    sql << s.period.boundMonths() << ") AND EXTRACT(YEAR FROM " << column << ") = ";
    sql.bind(s.year) << " ";
    return sql;
}

// A date of the year before the bimester's first month.
SqlText beforeBimester(const QString& column, const EmpScope& s) {
    // With month1 = 5 this keeps months 1 to 4 of the year. Dates from earlier years never match.
    SqlText sql;
    sql << "AND EXTRACT(MONTH FROM " << column << ") < ";
    sql.bind(s.period.month1) << " AND EXTRACT(YEAR FROM " << column << ") = ";
    sql.bind(s.year) << " ";
    return sql;
}

// A bank order ("2012OB57") when the paying account is a bank account of the 3111 group,
// otherwise the cheque ("CH850001").
QString orderOrCheque(const char* account, const char* payment) {
    // With account "C" and payment "R" the text reads C.BALCO, R.DTLAN, R.ORDPG and R.CHEQN. In
    // SQL, concatenating a NULL cheque number makes the whole ELSE result NULL.
    return QStringLiteral(
               "CASE WHEN SUBSTRING(%1.BALCO FROM 1 FOR 4) = '3111' "
               "THEN EXTRACT(YEAR FROM %2.DTLAN) || 'OB' || %2.ORDPG "
               "ELSE 'CH' || %2.CHEQN END")
        .arg(QLatin1String(account), QLatin1String(payment));
}

// RATEIO_PAGAMENTO rows (R) are payment shares per commitment. They join the commitment A, its
// allocation B, the paying account C and the creditor D, and callers write their conditions
// against these aliases.
const char* const kPaymentJoins =
    "FROM RATEIO_PAGAMENTO R "
    "INNER JOIN DESPES A ON A.PKEMP = R.PKEMP "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN DESCON C ON C.CONTA = R.CONTA "
    "INNER JOIN DESFOR D ON D.CODIF = A.CODIF ";

// These columns, together with the column each caller appends, are every non-aggregated column of
// paymentColumns, as GROUP BY requires.
const char* const kPaymentGroups =
    "R.NEMPG, R.ORDPG, R.CHEQN, C.BALCO, R.DTLAN, D.INSMF, C.BANCO, C.AGENCIA, R.CONTA";

// The fragment ends with ", " because each caller appends one more column before FROM.
SqlText paymentColumns() {
    SqlText sql;
    sql << "SELECT R.ORDPG, R.NEMPG AS EMPENHO, " << orderOrCheque("C", "R")
        << " AS NUMEROOBCHEQUE, R.DTLAN AS DATAPAGAMENTO, SUM(R.VALOR) AS VALOR, "
           "D.INSMF AS DOCUMENTO, C.BANCO, C.AGENCIA, R.CONTA AS CONTA_CORRENTE, ";
    return sql;
}

// The leading "." completes the alias that annulmentColumns streams first, so "Z" yields Z.NEMPG;
// %1 takes the same alias. The annulling entries have negative VADEM, so multiplying by -1 reports
// them as positive; -150.00 becomes 150.00.
const char* const kAnnulmentColumns =
    ".NEMPG AS EMPENHO_ANULACAO, %1.NEMPG AS NOTA_ANULACAO, SUM(D.VADEM) * -1 AS "
    "VALOR_ANULACAO, SUBSTRING(D.PRODU FROM 1 FOR 50) AS MOTIVO_ANULACAO, D.DATAE AS "
    "DATA_ANULACAO ";

SqlText annulmentColumns(const char* commitment) {
    SqlText sql;
    sql << "SELECT " << commitment
        << QString::fromLatin1(kAnnulmentColumns).arg(QLatin1String(commitment));
    return sql;
}

// Matches the non-aggregated columns of the payment-annulment statements, besides the commitment
// column each caller adds.
const char* const kPaymentAnnulmentGroups = "A.NEMPG, R.ORDPG, R.CHEQN, C.BALCO, R.DTLAN";

}  // namespace

// Only entries with positive VADEM dated in the bimester are included, summed per commitment.
// TIPOFOR maps '01' to '0', '02' to '1' and any other code to '3', and keeps NULL as NULL. A
// creditor without INSMF gets fourteen zeros. The LEFT JOIN keeps commitments without a bidding
// process, with PROC_LICIT NULL.
SqlText mainQuery(const EmpScope& s) {
    SqlText sql;
    sql << "SELECT A.NEMPG AS EMPENHO, A.PKEMP, COALESCE(A.PROC, A.NEMPG) AS PROCESSO, "
           "CASE A.TPEM WHEN 'OR' THEN 'O' WHEN 'ES' THEN 'E' WHEN 'GL' THEN 'G' ELSE 'O' END "
           "AS TIPOEMPENHO, "
           "LIC.LICITACAO AS PROC_LICIT, "
           "B.CATEGORIA || B.GRUPO || B.MODALIDADE || B.ELEMENTO AS ELEMENTO_DESPESA, "
           "B.FONCODIGO AS FONTE_REC, "
           "CASE WHEN D.CODTIP IS NULL THEN NULL WHEN D.CODTIP = '01' THEN '0' "
           "WHEN D.CODTIP = '02' THEN '1' ELSE '3' END AS TIPOFOR, "
           "COALESCE(D.INSMF, '00000000000000') AS N_DOCUMENTO, "
           "D.NOME AS NOME_CREDOR, A.DATAE AS DATA_EMP, SUM(A.VADEM) AS VALOR_EMP, "
           "CASE A.TPEM WHEN 'FM' THEN '60' WHEN 'FO' THEN '40' ELSE '00' END AS FUNDEF, "
           "'00' AS ROYALTIES, "
           "B.PODER || '0' || B.ORGAO AS CLASS_INSTITUCIONAL, "
           "B.FUNCAO || '.' || B.SUBFUNCAO AS CLASS_FUNCIONAL, "
           "B.PROGRAMA || B.PROJATIV || B.ACAO AS CLASS_PROGRAMATICA "
           "FROM DESPES A "
           "INNER JOIN DESFOR D ON D.CODIF = A.CODIF "
           "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "LEFT JOIN CADLICITACAO LIC ON LIC.NUMLIC = A.NUMLIC "
           "WHERE B.EXTRA = 'N' "
        << s.filter.andCondition() << "AND A.VADEM > 0 " << inBimester("A.DATAE", s)
        << "GROUP BY A.NEMPG, A.PKEMP, A.PROC, A.TPEM, B.PODER, B.ORGAO, B.FUNCAO, B.SUBFUNCAO, "
           "B.PROGRAMA, B.PROJATIV, B.ACAO, LIC.LICITACAO, B.CATEGORIA, B.GRUPO, B.MODALIDADE, "
           "B.ELEMENTO, B.FONCODIGO, D.CODTIP, D.INSMF, D.NOME, A.DATAE";
    return sql;
}

// The joins to DESSUB and VIEWLIQ keep only payment shares whose sub-entry leads to a liquidation.
// Only positive shares count; negative ones are read by the payment-annulment statements.
SqlText paymentsByCommitment(const EmpScope& s) {
    SqlText sql = paymentColumns();
    sql << "R.PKEMP AS COMMITMENT " << kPaymentJoins
        << "INNER JOIN DESSUB E ON E.PKEMP = R.PKEMP AND E.NUMSUB = R.NUMSUB "
           "INNER JOIN VIEWLIQ F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMLIQ "
           "WHERE B.EXTRA = 'N' "
        << s.filter.andCondition() << "AND R.VALOR > 0 " << inBimester("R.DTLAN", s)
        << "GROUP BY R.PKEMP, " << kPaymentGroups << " ORDER BY R.PKEMP, " << kPaymentGroups;
    return sql;
}

// D is the annulling entry, with negative VADEM and type AN or DA. Z is the commitment it annuls,
// reached through PKEMPA. The filter is applied to the allocation alias A.
SqlText annulmentsByCommitment(const EmpScope& s) {
    SqlText sql = annulmentColumns("Z");
    sql << ", Z.PKEMP AS COMMITMENT "
           "FROM DESPES D "
           "INNER JOIN DESDIS A ON A.FICHA = D.FICHA "
           "INNER JOIN DESPES Z ON Z.PKEMP = D.PKEMPA "
           "WHERE A.EXTRA = 'N' AND D.VADEM < 0 AND D.TPEM IN ('AN', 'DA') "
        << s.filter.andCondition(QStringLiteral("A")) << inBimester("D.DATAE", s)
        << "GROUP BY Z.PKEMP, Z.NEMPG, D.DATAE, SUBSTRING(D.PRODU FROM 1 FOR 50) "
           "ORDER BY Z.PKEMP, Z.NEMPG, D.DATAE, MOTIVO_ANULACAO";
    return sql;
}

// Negative payment shares on entries that point to another commitment through PKEMPA. That target
// commitment is returned as COMMITMENT and leads the sort. The cast to DATE drops any time of day
// from DATAANULA.
SqlText paymentAnnulmentsByCommitment(const EmpScope& s) {
    SqlText sql;
    sql << "SELECT CAST(R.DTLAN AS DATE) AS DATAANULA, A.NEMPG AS NUMEROEMPENHO, "
           "SUM(R.VALOR) * -1 AS VALORANULA, R.ORDPG, A.PKEMPA AS COMMITMENT "
        << kPaymentJoins << "WHERE B.EXTRA = 'N' " << s.filter.andCondition()
        << inBimester("R.DTLAN", s)
        << "AND A.PKEMPA IS NOT NULL AND R.VALOR < 0 "
           "GROUP BY A.PKEMPA, "
        << kPaymentAnnulmentGroups << " ORDER BY A.PKEMPA, " << kPaymentAnnulmentGroups;
    return sql;
}

// Payments of the bimester on commitments dated before its first month in the same year, grouped
// with R.PKEMP appended.
SqlText earlierPayments(const EmpScope& s) {
    SqlText sql = paymentColumns();
    sql << "R.PKEMP " << kPaymentJoins << "WHERE B.EXTRA = 'N' " << s.filter.andCondition()
        << beforeBimester("A.DATAE", s) << "AND R.VALOR > 0 " << inBimester("R.DTLAN", s)
        << "GROUP BY " << kPaymentGroups << ", R.PKEMP";
    return sql;
}

// Here B is the annulled commitment and A the annulling entry's allocation. Only type 'AN' counts,
// whereas annulmentsByCommitment also takes 'DA'.
SqlText earlierAnnulments(const EmpScope& s) {
    SqlText sql = annulmentColumns("B");
    sql << "FROM DESPES D "
           "INNER JOIN DESDIS A ON A.FICHA = D.FICHA "
           "INNER JOIN DESPES B ON B.PKEMP = D.PKEMPA "
           "WHERE A.EXTRA = 'N' AND D.VADEM < 0 AND D.TPEM = 'AN' "
        << s.filter.andCondition(QStringLiteral("A")) << inBimester("D.DATAE", s)
        << beforeBimester("B.DATAE", s)
        << "GROUP BY B.NEMPG, D.DATAE, SUBSTRING(D.PRODU FROM 1 FOR 50)";
    return sql;
}

// The commitment's date decides "earlier", as for the other two statements: the annulment
// entry (A) is dated when the payment is annulled, within the bimester.
SqlText earlierPaymentAnnulments(const EmpScope& s) {
    SqlText sql;
    // K is the commitment that the annulling entry points to; its date is the one compared before
    // the bimester.
    sql << "SELECT " << orderOrCheque("C", "R")
        << " AS NUMEROOBCHEQUE, R.DTLAN AS DATAANULA, A.NEMPG AS NUMEROEMPENHO, "
           "SUM(R.VALOR) * -1 AS VALORANULA, R.ORDPG, A.PKEMPA AS COMMITMENT "
        << kPaymentJoins
        << "INNER JOIN DESPES K ON K.PKEMP = A.PKEMPA "
           "WHERE B.EXTRA = 'N' "
        << s.filter.andCondition() << inBimester("R.DTLAN", s) << beforeBimester("K.DATAE", s)
        << "AND R.VALOR < 0 GROUP BY " << kPaymentAnnulmentGroups << ", A.PKEMPA";
    return sql;
}

// Reaches the payment order from each invoice through its liquidation (VIEWLIQ), the sub-entry
// that references it (DESSUB) and the order's share (SUBORD). The sort makes the first row of each
// order and commitment pair the earliest invoice by date, then liquidation, then number, which
// InvoiceRule keeps.
SqlText invoicesByOrder() {
    return SqlText(QStringLiteral(
        "SELECT S.ORDPG, S.PKEMP, N.NOTA, N.SERIE, N.DTLAN, N.CHAVE_NOTA "
        "FROM NOTA N "
        "INNER JOIN VIEWLIQ Z ON Z.PKEMP = N.PKEMP AND N.NUMSUB = Z.NUMSUB "
        "INNER JOIN DESSUB Y ON Y.PKEMP = Z.PKEMP AND Y.NUMLIQ = Z.NUMSUB "
        "INNER JOIN SUBORD S ON S.PKEMP = Y.PKEMP AND S.NUMSUB = Y.NUMSUB "
        "ORDER BY S.ORDPG, S.PKEMP, N.DTLAN, N.NUMSUB, N.NOTA, N.SERIE, N.CHAVE_NOTA"));
}

// The first row per commitment, by the same date, liquidation and number order, is the invoice
// that InvoiceRule falls back to.
SqlText invoicesByCommitment() {
    return SqlText(
        QStringLiteral("SELECT N.PKEMP, N.NOTA, N.SERIE, N.DTLAN, N.CHAVE_NOTA FROM NOTA N "
                       "ORDER BY N.PKEMP, N.DTLAN, N.NUMSUB, N.NOTA, N.SERIE, N.CHAVE_NOTA"));
}

// Sorted by payment date and then order within each commitment, so FirstPayments keeps the
// earliest payment's order or cheque text. The join to DESPES keeps only shares whose commitment
// exists.
SqlText paymentsInDateOrder() {
    SqlText sql;
    sql << "SELECT Z.PKEMP, " << orderOrCheque("X", "Z")
        << " AS NUMEROOBCHEQUE "
           "FROM RATEIO_PAGAMENTO Z "
           "INNER JOIN DESCON X ON X.CONTA = Z.CONTA "
           "INNER JOIN DESPES W ON W.PKEMP = Z.PKEMP "
           "ORDER BY Z.PKEMP, Z.DTLAN, Z.ORDPG, Z.CHEQN, X.BALCO";
    return sql;
}

}  // namespace albor::emp_statements
