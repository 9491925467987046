/*
 * Maps each of the nine bimonthly file keys to the statements that file runs, built for the
 * consolidated delivery of the second bimester of 2012 from inputs with no directory.
 * floorStatements looks the key up in a table of builder functions and calls the match with the
 * connection. Only the REC builder uses the connection: it runs the deduction-mode query first,
 * because its other two statements are built from the mode that query returns. The nine-files
 * benchmark then times the returned list by fetching every row of each statement.
 */
#include "file_floors.h"

#include <functional>
#include <map>

#include "annexes/bimonthly/a21_statements.h"
#include "annexes/bimonthly/a42_statements.h"
#include "annexes/bimonthly/des_statements.h"
#include "annexes/bimonthly/dpf_statements.h"
#include "annexes/bimonthly/emp_statements.h"
#include "annexes/bimonthly/lic_statements.h"
#include "annexes/bimonthly/obras_statements.h"
#include "annexes/bimonthly/rec_statements.h"
#include "annexes/bimonthly/sup_statements.h"
#include "support/annex_bench.h"

namespace albor::bench {
namespace {

// Namespace-scope constants initialise in the order they are defined here, so kFilter must stay
// below kInputs, which it is built from.
const RunInputs kInputs = consolidatedSecondBimester({});
const BimesterPeriod kPeriod = BimesterPeriod::of(2012, 2);
const EntityFilter kFilter(kInputs);

// The mode query runs too: the revenue statements depend on its answer.
std::vector<SqlText> rec(fb::Connection& db) {
    // The mode query is both run here and returned in the list, so its cost is part of REC's floor
    // like any other statement.
    const SqlText modeQuery(rec_statements::deductionModeQuery());
    fb::ResultSet mode = db.query(modeQuery.text());
    // When the query returns no row, an empty string goes to modeFromPrefix.
    const DeductionMode dm =
        rec_statements::modeFromPrefix(mode.next() ? mode.value(0).toString() : QString());
    mode.close();
    return {modeQuery, rec_statements::mainQuery(dm, kPeriod, kFilter),
            rec_statements::sourcesQuery(dm, kPeriod, kFilter)};
}

// The builders that take the connection but ignore it share one signature with rec, so all nine
// fit the same table.
std::vector<SqlText> des(fb::Connection&) {
    namespace s = des_statements;
    return {s::mainQuery(kFilter),
            s::programQuery(kFilter),
            s::projectQuery(kFilter),
            s::unitQuery(kFilter),
            s::figuresByClassification(kPeriod, kFilter),
            s::liquidatedBeforeTheYear(kFilter),
            s::carriedOverCommitments(kFilter)};
}

std::vector<SqlText> dpf(fb::Connection&) {
    namespace s = dpf_statements;
    return {s::mainQuery(kFilter), s::figuresByClassification(kPeriod, kFilter),
            s::liquidatedBeforeTheYear(kFilter), s::carriedOverCommitments(kFilter)};
}

std::vector<SqlText> emp(fb::Connection&) {
    namespace s = emp_statements;
    // EMP's per-commitment and earlier-period statements take this scope; the three invoice and
    // payment statements listed first take none.
    const EmpScope scope{kPeriod, kInputs.ANO, kFilter};
    return {s::invoicesByOrder(),
            s::invoicesByCommitment(),
            s::paymentsInDateOrder(),
            s::paymentsByCommitment(scope),
            s::annulmentsByCommitment(scope),
            s::paymentAnnulmentsByCommitment(scope),
            s::mainQuery(scope),
            s::earlierPayments(scope),
            s::earlierAnnulments(scope),
            s::earlierPaymentAnnulments(scope)};
}

std::vector<SqlText> lic(fb::Connection&) {
    namespace s = lic_statements;
    const LicScope scope = licScopeOf(kInputs, kPeriod);
    // supplierDocuments belongs to the floor here, although LicStatementsOnly in lic_sup_bench
    // leaves it out.
    return {s::supplierDocuments(),          s::tenders(scope),
            s::participants(scope),          s::wonItems(scope),
            s::tenderContracts(scope),       s::additives(scope),
            s::contractsWithoutTender(scope)};
}

std::vector<SqlText> sup(fb::Connection&) {
    namespace s = sup_statements;
    const SupScope scope{kPeriod, kInputs.ANO, kFilter};
    return {s::advancesByProcess(), s::renderings(), s::returns(scope), s::advances(scope)};
}

std::vector<SqlText> a21(fb::Connection&) {
    namespace s = a21_statements;
    return {s::agreements(kPeriod, kInputs), s::transfers(kPeriod, kInputs),
            s::additives(kPeriod, kInputs)};
}

std::vector<SqlText> obras(fb::Connection&) {
    namespace s = obras_statements;
    const ObrasScope scope = obrasScopeOf(kInputs, kPeriod);
    return {s::works(scope), s::contracts(scope), s::events(scope), s::additives(scope)};
}

// The consolidated delivery: no entity or power condition.
std::vector<SqlText> a42(fb::Connection&) {
    namespace s = a42_statements;
    return {s::entities(SqlText()), s::responsiblePersons(SqlText()), s::budgetUnits(QString()),
            s::authorisedUnits(QString())};
}

}  // namespace

// The table is built on the first call only. A key outside the nine makes at() throw
// std::out_of_range rather than return an empty list.
std::vector<SqlText> floorStatements(fb::Connection& db, const QString& key) {
    static const std::map<QString, std::function<std::vector<SqlText>(fb::Connection&)>> floors{
        {"REC", rec}, {"DES", des}, {"DPF", dpf},     {"EMP", emp}, {"LIC", lic},
        {"SUP", sup}, {"A21", a21}, {"OBRAS", obras}, {"A42", a42}};
    return floors.at(key)(db);
}

}  // namespace albor::bench
