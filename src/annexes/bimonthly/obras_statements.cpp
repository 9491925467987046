/*
 * Builds the four SQL statements of the works file. Works and contracts open with
 * `referencedInBimester`, and events and additives with `datedInBimester`. Each then appends
 * `entityOfTheWork` on whichever alias names ALBOR_OBRA in that statement. The order matters: the
 * entity text starts with "AND", so it must follow a WHERE clause.
 */
#include "annexes/bimonthly/obras_statements.h"

namespace albor {

ObrasScope obrasScopeOf(const RunInputs& inputs, const BimesterPeriod& period) {
    // Unlike `licScopeOf`, the fund flag is ignored. Only `empresa` "0" drops the entity
    // condition.
    return {period, inputs.ANO, inputs.empresa != u"0" ? inputs.empresa : QString()};
}

namespace obras_statements {
namespace {

// " AND C.EMPRESA = ? " on the alias of ALBOR_OBRA; empty for the consolidated delivery.
SqlText entityOfTheWork(const ObrasScope& s, const char* alias) {
    SqlText sql;
    // With no entity, this returns empty text and the statement ends with its WHERE clause.
    if (s.entity.isEmpty())
        return sql;
    sql << " AND " << alias << ".EMPRESA = ";
    sql.bind(s.entity) << " ";
    return sql;
}

// By the reference month and year of the row (alias A).
SqlText referencedInBimester(const ObrasScope& s) {
    SqlText sql;
    sql << "where a.ano = ";
    // The year is bound as a parameter, and the months are inlined from the period.
    sql.bind(s.year) << " and a.mes in (" << s.period.boundMonths() << ") ";
    return sql;
}

// By the month and year of the row's date.
SqlText datedInBimester(const ObrasScope& s, const char* column) {
    SqlText sql;
    sql << "where extract(month from " << column << ") in (" << s.period.boundMonths() << ") "
        << "and extract(year from " << column << ") = ";
    sql.bind(s.year) << " ";
    return sql;
}

}  // namespace

SqlText works(const ObrasScope& s) {
    SqlText sql;
    // The aliases give the names of the work layout's columns, such as idobra for IDOBRA and
    // idcidade for IDCIDADE.
    sql << "select a.codigo as idobra, a.descricao as obra, a.objetivo, a.localizacao, "
           "a.codcidade as idcidade, a.fonte1, a.vlr_fonte1, a.fonte2, a.vlr_fonte2, a.fonte3, "
           "a.vlr_fonte3, a.vlrorcamento, a.projetoexistente, a.obs from albor_obra a "
        << referencedInBimester(s) << entityOfTheWork(s, "A");
    return sql;
}

SqlText contracts(const ObrasScope& s) {
    SqlText sql;
    // Contracts are chosen by their own ano and mes. The entity is read from the joined work,
    // alias B.
    sql << "SELECT A.CODIGO AS IDSERVICO, A.codobra AS IDOBRA, A.SERVICO, A.PROCLICIT AS "
           "PROCESSOLICITATORIO, A.empresa, A.CNPJ, A.NUMEROCONTRATO AS NCONTRATO, "
           "A.VALORCONTRATO,A.executadoexercicio, A.aexecutar, A.iniciocontrato, A.fimcontrato, "
           "A.art, A.iss,A.cma, A.inss, A.fiscalcontrato FROM albor_contobra A INNER JOIN "
           "ALBOR_OBRA B ON B.CODIGO = A.CODOBRA "
        << referencedInBimester(s) << entityOfTheWork(s, "B");
    return sql;
}

SqlText events(const ObrasScope& s) {
    SqlText sql;
    // Events reach EMPRESA through their contract and its work (alias C), and are chosen by
    // `dataevento`.
    sql << "select a.codigo as idacompanhamento,a.codcontobra as idservico, a.dataevento, "
           "a.responsaveis, a.sitobra, a.justificativa from albor_acompobra a inner join "
           "albor_contobra b on b.codigo = a.codcontobra inner join albor_obra c on c.codigo = "
           "b.codobra "
        << datedInBimester(s, "a.dataevento") << entityOfTheWork(s, "C");
    return sql;
}

SqlText additives(const ObrasScope& s) {
    SqlText sql;
    // Additives follow the same join path as events, and are chosen by `dataaditivo`.
    sql << "select a.codigo as idaditivo, a.codcontobra as idservico, a.numeroaditivo, "
           "a.dataaditivo, a.prazo, a.prazoaditado, a.valor, a.valoraditado, a.art, a.motivo "
           "from albor_aditobra a inner join albor_contobra b on b.codigo = a.codcontobra inner "
           "join albor_obra c on c.codigo = b.codobra "
        << datedInBimester(s, "a.dataaditivo") << entityOfTheWork(s, "C");
    return sql;
}

}  // namespace obras_statements
}  // namespace albor
