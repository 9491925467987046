/*
 * Runs the three Modelo 23 statements and turns each result row into a RestoAPagar. All three
 * statements share the descriptive columns, and each has its own pair of amount columns.
 */
#include "reports/modelo23_rows.h"

#include "platform/firebird/firebird.h"
#include "reports/modelo23_statements.h"

namespace albor::reports {
namespace {

Decimal amount(const Value& v) {
    // A null amount, as SUM gives when every summed value is null, becomes a default Decimal.
    return v.isNull() ? Decimal() : v.toDecimal();
}

RestosAPagar readSection(fb::Connection& conexao, const SqlText& sql, const QString& processed,
                         const QString& notProcessed) {
    RestosAPagar rows;
    // Rows keep the statement's order, and the descriptive names read below are aliases that every
    // statement gives.
    fb::ResultSet rs = conexao.query(sql.text(), sql.params());
    while (rs.next()) {
        RestoAPagar row;
        row.empenho = rs.value(QStringLiteral("NEMPG")).toInteger();
        row.dataInscricao = rs.value(QStringLiteral("DATAE")).toDate();
        row.credor = rs.value(QStringLiteral("DESFORNOME")).toString();
        row.unidade = rs.value(QStringLiteral("UNIDADE")).toString();
        row.fonte = rs.value(QStringLiteral("FONTE")).toString();
        row.funcional = rs.value(QStringLiteral("FUNCIONAL")).toString();
        row.processado = amount(rs.value(processed));
        row.naoProcessado = amount(rs.value(notProcessed));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

Modelo23Rows readModelo23(fb::Connection& conexao, const Modelo23Choices& choices) {
    Modelo23Rows rows;
    // These amount names must match the aliases set in modelo23_statements.
    rows.inscritos = readSection(conexao, inscritosStatement(choices), QStringLiteral("INSCR_PROC"),
                                 QStringLiteral("INSCR_NAOPROC"));
    rows.pagos = readSection(conexao, pagosStatement(choices), QStringLiteral("PAGO_PROC"),
                             QStringLiteral("PAGO_NAOPROC"));
    rows.cancelados = readSection(conexao, canceladosStatement(choices),
                                  QStringLiteral("ANULA_PROC"), QStringLiteral("ANULA_NAOPROC"));
    return rows;
}

}  // namespace albor::reports
