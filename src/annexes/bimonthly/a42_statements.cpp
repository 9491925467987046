/*
 * Builds the SQL text of the managing-units file. entities and responsiblePersons append the
 * caller's entity filter right after "FROM TABEMPRESA A", and the two unit statements append the
 * power filter after their WHERE, so each filter's text must fit that place. Only entityKind binds
 * a value itself.
 */
#include "annexes/bimonthly/a42_statements.h"

namespace albor::a42_statements {

SqlText entityKind(const QString& empresa) {
    SqlText sql(QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = "));
    // The entity is bound as a parameter.
    sql.bind(empresa);
    return sql;
}

SqlText entities(const SqlText& entityFilter) {
    SqlText sql;
    // NORMA, DTNORMA, CIDADE and UF come from scalar subqueries with no condition, so every entity
    // gets the same values. ADMINISTRACAO is '1' only for adm 'D'; a NULL adm falls to '2'.
    // NATUREZA maps kinds 1 to 10, with kinds 4 and 8 both giving '07', and any other kind gives
    // NULL. bairro and cep carry no alias, so they arrive under their own names.
    sql << "SELECT (select Z.lei from paramorc Z) AS \"NORMA\", "
           "(select Z.dtlei from paramorc Z) AS \"DTNORMA\", "
           "A.empresa AS \"CODINSTITUT\", A.nome AS \"UNIDADEGESTORA\", A.cgc AS \"CNPJ\", "
           "'1' AS \"PERSONALIDADE\", "
           "CASE WHEN A.adm = 'D' THEN '1' else '2' END AS \"ADMINISTRACAO\", "
           "CASE A.tipo WHEN 1 THEN '11' WHEN 2 THEN '03' WHEN 3 THEN '12' WHEN 4 THEN '07' "
           "WHEN 5 THEN '02' WHEN 6 THEN '05' WHEN 7 THEN '04' WHEN 8 THEN '07' WHEN 9 THEN '13' "
           "WHEN 10 THEN '09' END AS \"NATUREZA\", "
           "'1' AS \"SITU\", A.ENDERECO AS \"LOGRADOURO\", A.bairro, A.cep, "
           "(SELECT Z.cid FROM CADCLI Z) AS \"CIDADE\", (SELECT Z.est FROM CADCLI Z) AS \"UF\""
           " FROM TABEMPRESA A "
        << entityFilter;
    return sql;
}

SqlText responsiblePersons(const SqlText& entityFilter) {
    SqlText sql;
    // Every column comes from the entity's own row, so each entity gives exactly one responsible
    // person.
    sql << "SELECT A.inimandato_ordena AS \"DATAINICIO\", A.fimmandato_ordena AS \"DATAFIM\", "
           "A.nome_ordena AS \"NOME\", A.cpf_ordena AS \"CPF\", A.cargo_ordena AS \"CARGO\", "
           "A.end_ordena AS \"LOGRADOURO\", A.bairro_ordena AS \"BAIRRO\", "
           "A.cep_ordena AS \"CEP\", A.cidade_ordena AS \"CIDADE\", A.uf_ordena AS \"UF\", "
           "A.empresa AS \"CODINSTITUT\""
           " FROM TABEMPRESA A "
        << entityFilter;
    return sql;
}

SqlText budgetUnits(const QString& powerFilter) {
    SqlText sql;
    // Units of power '99' are left out. A.nome fills the layout's NOME.
    sql << "SELECT A.codlo AS \"CODINSTITUT\", A.nome, '1' AS \"SITU\", "
           "A.lei_numero AS \"NORMA\", A.dt_lei AS \"DTNORMA\", "
           "(SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.tipo = 1) AS CODINSTUG "
           "FROM tabunidade A  WHERE A.poder <> '99' "
        << powerFilter;
    return sql;
}

SqlText authorisedUnits(const QString& powerFilter) {
    SqlText sql;
    // This is the same unit selection without the law columns.
    sql << "SELECT A.codlo AS \"CODINSTITUT\", A.nome, '1' AS \"SITU\" "
           "FROM tabunidade A  WHERE A.poder <> '99' "
        << powerFilter;
    return sql;
}

}  // namespace albor::a42_statements
