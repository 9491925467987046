/*
 * Implements the court-code checks that the registers use as codeRefusal. Each check reads COD_TCE
 * from the current row, cut of its trailing blanks only, then decides between the mandatory and
 * the optional case. The refusal names the entity, fund or revenue the row belongs to. Entity and
 * fund codes must be exactly four digits, and revenue and deduction codes exactly eight.
 */
#include "registers/court_code_rules.h"

#include <QRegularExpression>

namespace albor::court_codes {
namespace {

QString codeOf(ClientDataset& row) {
    QString code = row.fieldByName(QLatin1StringView("COD_TCE")).asString();
    // Only trailing spaces are cut: "1234  " becomes "1234" and passes, while "  1234" keeps its
    // leading blanks and fails the digit pattern.
    while (code.endsWith(u' '))
        code.chop(1);
    return code;
}

QString nameOf(ClientDataset& row, QLatin1StringView field) {
    return row.fieldByName(field).asString().trimmed();
}

// The court numbers its bodies with four digits, the room the files' headers give the code.
bool isOrganCode(const QString& code) {
    // The pattern is compiled once, and its anchors require the whole code to be digits.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return fourDigits.match(code).hasMatch();
}

bool isRevenueCode(const QString& code) {
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    return eightDigits.match(code).hasMatch();
}

QString organRefusal(const QString& code, const QString& whose) {
    if (isOrganCode(code))
        return {};
    // %1 takes the code and %2 takes the row's owner; \r breaks the line in the box.
    return QStringLiteral(
               "O Cód. TCE/QZ \"%1\" %2 é inválido!!!\rInforme exatamente 4 "
               "dígitos.")
        .arg(code, whose);
}

QString revenueCodeRefusal(const QString& code, const QString& whose) {
    if (isRevenueCode(code))
        return {};
    return QStringLiteral(
               "O código Receita TCE/QZ \"%1\" %2 é inválido!!!\rInforme os 8 "
               "dígitos do código da tabela do TCE/QZ.")
        .arg(code, whose);
}

}  // namespace

QString entityRefusal(ClientDataset& row) {
    const QString whose = QStringLiteral("da entidade ") + nameOf(row, QLatin1StringView("NOME"));
    const QString code = codeOf(row);
    // A missing code is refused with the mandatory message, not the four-digit one.
    if (code.trimmed().isEmpty())
        return QStringLiteral("Campo Cód. TCE/QZ %1 Obrigatório!!!").arg(whose);
    return organRefusal(code, whose);
}

QString fundRefusal(ClientDataset& row) {
    const QString code = codeOf(row);
    // A fund without a code is accepted.
    if (code.isEmpty())
        return {};
    return organRefusal(
        code, QStringLiteral("do fundo ") + nameOf(row, QLatin1StringView("NOMEABREVIADO")));
}

QString revenueRefusal(ClientDataset& row) {
    const QString code = codeOf(row);
    // A revenue without a court code is accepted; only a given code must be eight digits.
    if (code.isEmpty())
        return {};
    return revenueCodeRefusal(
        code, QStringLiteral("da receita ") + nameOf(row, QLatin1StringView("CODRE")));
}

QString deductionRefusal(ClientDataset& row) {
    const QString whose = QStringLiteral("da receita ") + nameOf(row, QLatin1StringView("CODRE"));
    const QString code = codeOf(row);
    // Unlike revenueRefusal, a deduction's blank code is refused.
    if (code.trimmed().isEmpty())
        return QStringLiteral("Campo Receita TCE/QZ %1 Obrigatório!!!").arg(whose);
    return revenueCodeRefusal(code, whose);
}

QString unknownRevenueQuestion(const QString& code) {
    return QStringLiteral("O código %1 não consta da tabela do TCE/QZ. Gravar assim mesmo?")
        .arg(code);
}

}  // namespace albor::court_codes
