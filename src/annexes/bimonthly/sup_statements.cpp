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
    sql.bind(s.period.month1) << ",";
    sql.bind(s.period.month2) << ") AND EXTRACT(YEAR FROM A.DATAE) = ";
    sql.bind(s.year) << " ";
    return sql;
}

SqlText accountings(const SupScope& s) {
    SqlText sql;
    sql << "SELECT A.NEMPG AS GROUP_KEY, A.PROC AS PROCESSO, Z.DATAENTREGA, Z.VALOR, "
           "CAST('30' AS VARCHAR(2)) AS PRAZO, SUM(A.VADEM) * -1 AS SALDO, "
           "A.DATAE AS DATARECOLHIMENTO, B.DTPRESTACAO AS DATAPRESTACAO FROM DESPES A "
           "LEFT JOIN DESPESAD B ON B.PKEMP = A.PKEMP "
           "INNER JOIN DESDIS C ON C.FICHA = A.FICHA "
           "LEFT JOIN (SELECT Y.PROC, MIN(Y.DATAE) AS DATAENTREGA, SUM(Y.VADEM) AS VALOR "
           "FROM DESPES Y WHERE Y.TPEM = 'AD' GROUP BY Y.PROC) Z ON Z.PROC = A.PROC "
           "WHERE C.EXTRA = 'N' "
        << s.filter.andCondition(QStringLiteral("C"))
        << "AND A.TPEM = 'DA' "
           "GROUP BY A.NEMPG, A.PROC, A.DATAE, B.DTPRESTACAO, Z.DATAENTREGA, Z.VALOR "
           "ORDER BY A.NEMPG, A.PROC, A.DATAE, B.DTPRESTACAO";
    return sql;
}

}  // namespace albor::sup_statements
