/*
 * Builds the SQL text of the agreements file's three statements. Each joins the commitments
 * (despes) to the agreements (cadconv) and appends the shared condition from bimesterAgreements,
 * applied to the alias of the agreements table. That condition keeps the agreements dated in the
 * bimester's months and, for a single entity, binds the entity as a parameter. Every statement
 * orders its rows by the agreement's process.
 */
#include "annexes/bimonthly/a21_statements.h"

namespace albor::a21_statements {
namespace {

// "extract(month from <alias>.Data) in (m1, m2)", then the entity condition on the agreement
// table. Agreements keep their entity but no fund: a delivery for one entity lists that
// entity's agreements, a consolidated or a fund's delivery lists them all.
SqlText bimesterAgreements(const char* alias, const BimesterPeriod& period,
                           const RunInputs& inputs) {
    SqlText sql;
    sql << "where extract(month from " << alias << ".Data) in (";
    sql << period.boundMonths() << ")";
    // Entity "0" and a fund delivery both skip the entity condition.
    if (!inputs.fundo && inputs.empresa != u"0") {
        sql << " AND " << alias << ".EMPRESA = ";
        // The entity goes in as a bound parameter, not as pasted text. The trailing space keeps it
        // apart from the "order by" that follows.
        sql.bind(inputs.empresa) << " ";
    }
    return sql;
}

}  // namespace

SqlText agreements(const BimesterPeriod& period, const RunInputs& inputs) {
    SqlText sql;
    // distinct collapses the repeats made by the join through commitments, so an agreement reached
    // by several commitments to one recipient gives one row. a.numero is read as NomeRecebedor,
    // and a.data serves both as InicioVigencia and as DataAssinatura.
    sql << "select distinct a.processo as NumeroProcesso,        c.insmf as CNPJRecebedor,    "
           "    a.numero as NomeRecebedor,        a.especif as Objeto,        a.foncodigo as "
           "FonteRecurso,        a.valor as ValorFonte,        a.data as InicioVigencia,        "
           "a.dtvenc as TerminoVigencia,        a.dtpub as DataPublicacao,        a.data as "
           "DataAssinatura from despes d inner join cadconv a on a.convenio = d.convenio inner "
           "join desfor c on c.codif = d.codif "
        << bimesterAgreements("a", period, inputs) << " order by a.processo ";
    return sql;
}

SqlText transfers(const BimesterPeriod& period, const RunInputs& inputs) {
    SqlText sql;
    // ValorExecutado and DataPrestContas both come from the agreement's earliest quittance by
    // dtlan, through "first 1", so any later quittance never shows. An agreement with no quittance
    // gets NULL in both. The inner join to contratos drops commitments that have no contract.
    sql << "SELECT distinct b.processo, b.conta, b.dtvenc as DataEntregaRecurso,         b.valor "
           "as ValorRepasse, b.balco, d.datae as DataRecSaldo, (select first 1 z.valor from "
           "cadconvquitado z where z.convenio = b.convenio order by z.dtlan) as ValorExecutado, "
           "(select first 1 z.dtlan from cadconvquitado z where z.convenio = b.convenio order by "
           "z.dtlan) as DataPrestContas FROM despes d inner join contratos a on a.Codigo = "
           "d.Contrato inner join cadconv b on b.Convenio = d.Convenio "
        << bimesterAgreements("b", period, inputs) << " order by b.processo";
    return sql;
}

SqlText additives(const BimesterPeriod& period, const RunInputs& inputs) {
    SqlText sql;
    // Without distinct, an additive reached through several commitments of the agreement appears
    // once for each of them. The quoted aliases keep their case, while the unquoted dtpubl is the
    // column the layout reads as DTPUBL.
    sql << "select b.processo as \"NumeroContrato\", a.termo as \"NumeroTermo\",        "
           "a.descricao as \"Objeto\", a.valor as \"ValorAditivo\",        c.vigeni as "
           "\"VigIni\", c.vigenf as \"VigFim\",        c.dtassi as \"DataAssinatura\", c.dtpubl "
           "from despes d inner join contratos c on c.codigo = d.contrato inner join "
           "contratosaditamento a on a.contrato = c.codigo inner join cadconv b on b.Convenio = "
           "d.Convenio "
        << bimesterAgreements("b", period, inputs) << "  order by b.processo";
    return sql;
}

}  // namespace albor::a21_statements
