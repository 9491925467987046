/*
 * Builds the message that refuses deleting a work or a contract while rows still depend on it.
 * Each public function counts the dependants in one query of scalar subqueries over the one-row
 * RDB$DATABASE, binding the same code to every placeholder. It hands the counts to refusal, and an
 * empty result means nothing blocks the deletion.
 */
#include "registers/works_dependants.h"

#include <QStringList>
#include <vector>

namespace albor::works_dependants {
namespace {

// One kind of dependant: its count and the singular and plural words the message uses for it.
struct Dependants {
    std::int64_t count;
    const char* one;
    const char* many;
};

// "A obra 5 tem 1 contrato, 2 acompanhamentos e 1 aditivo; exclua-os antes."
QString refusal(const QString& owner, const std::vector<Dependants>& dependants) {
    QStringList parts;
    std::int64_t total = 0;
    for (const Dependants& d : dependants) {
        if (d.count == 0)
            continue;
        total += d.count;
        parts << QStringLiteral("%1 %2").arg(d.count).arg(
            QString::fromUtf8(d.count == 1 ? d.one : d.many));
    }
    if (parts.isEmpty())
        return {};
    const QString last = parts.takeLast();
    // Example: counts 1, 2, 1 give "1 contrato", "2 acompanhamentos" and "1 aditivo"; all but the
    // last are joined with ", ", the last follows " e ", and total 4 picks "exclua-os". A single
    // part such as "1 aditivo" needs no joiner, and total 1 picks "exclua-o".
    const QString listed = parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + " e " + last;
    return QStringLiteral("%1 tem %2; %3 antes.")
        .arg(owner, listed, total == 1 ? QStringLiteral("exclua-o") : QStringLiteral("exclua-os"));
}

std::vector<std::int64_t> counts(fb::Connection& conexao, const QString& sql, const Value& key,
                                 int bindings) {
    fb::ResultSet result =
        conexao.query(sql, std::vector<Value>(static_cast<std::size_t>(bindings), key));
    std::vector<std::int64_t> found;
    // With no result row the vector stays empty, and the callers then return an empty message.
    if (result.next())
        for (int i = 0; i < bindings; ++i)
            found.push_back(result.value(i).toInteger());
    return found;
}

}  // namespace

QString workRefusal(fb::Connection& conexao, ClientDataset& row) {
    const Field codigo = row.fieldByName(QLatin1StringView("CODIGO"));
    const std::vector<std::int64_t> found =
        counts(conexao,
               QStringLiteral(
                   "SELECT (SELECT COUNT(*) FROM ALBOR_CONTOBRA C WHERE C.CODOBRA = ?), "
                   "(SELECT COUNT(*) FROM ALBOR_ACOMPOBRA A "
                   "INNER JOIN ALBOR_CONTOBRA C ON C.CODIGO = A.CODCONTOBRA WHERE C.CODOBRA = ?), "
                   "(SELECT COUNT(*) FROM ALBOR_ADITOBRA D "
                   "INNER JOIN ALBOR_CONTOBRA C ON C.CODIGO = D.CODCONTOBRA WHERE C.CODOBRA = ?) "
                   "FROM RDB$DATABASE"),
               codigo.value(), 3);
    if (found.size() != 3)
        return {};
    return refusal(QStringLiteral("A obra ") + codigo.asString(),
                   {{found[0], "contrato", "contratos"},
                    {found[1], "acompanhamento", "acompanhamentos"},
                    {found[2], "aditivo", "aditivos"}});
}

QString contractRefusal(fb::Connection& conexao, ClientDataset& row) {
    const Field codigo = row.fieldByName(QLatin1StringView("CODIGO"));
    const std::vector<std::int64_t> found = counts(
        conexao,
        QStringLiteral("SELECT (SELECT COUNT(*) FROM ALBOR_ACOMPOBRA WHERE CODCONTOBRA = ?), "
                       "(SELECT COUNT(*) FROM ALBOR_ADITOBRA WHERE CODCONTOBRA = ?) "
                       "FROM RDB$DATABASE"),
        codigo.value(), 2);
    if (found.size() != 2)
        return {};
    return refusal(
        QStringLiteral("O contrato ") + codigo.asString(),
        {{found[0], "acompanhamento", "acompanhamentos"}, {found[1], "aditivo", "aditivos"}});
}

}  // namespace albor::works_dependants
