/*
 * Writes entity entries in the form "number - name" from TABEMPRESA and reads the number back out
 * of a chosen entry.
 */
#include "app/windows/entity_list.h"

#include "platform/firebird/firebird.h"

namespace albor {

QString entityNumberText(const Value& empresa) {
    const std::int64_t number = empresa.toInteger();
    // The sign is taken off before zero-filling, because Qt puts the fill before a minus sign; so
    // -7 becomes "-0007", not "00-7".
    const QString digits =
        QStringLiteral("%1").arg(number < 0 ? -number : number, 4, 10, QChar(u'0'));
    return number < 0 ? u'-' + digits : digits;
}

int entityNumberOf(const QString& entry) {
    // Takes the text before the first " - "; `toInt` gives 0 when that text is not a number.
    return entry.section(QStringLiteral(" - "), 0, 0).trimmed().toInt();
}

QStringList entityEntries(fb::Connection& db) {
    QStringList entries{QStringLiteral("0000 - CONSOLIDADO")};
    fb::ResultSet rows = db.query(QStringLiteral("SELECT * FROM TABEMPRESA"));
    while (rows.next()) {
        entries << entityNumberText(rows.value(QStringLiteral("empresa"))) + QStringLiteral(" - ") +
                       rows.value(QStringLiteral("nome")).toString();
    }
    return entries;
}

}  // namespace albor
