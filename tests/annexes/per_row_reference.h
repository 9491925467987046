#pragma once

#include <QByteArray>
#include <QList>
#include <vector>

#include "generation/sql_text.h"
#include "platform/firebird/firebird.h"

namespace albor::test {

// Every row of a statement, every column as the database gives it.
inline std::vector<std::vector<Value>> allRows(fb::Connection& db, const SqlText& sql) {
    std::vector<std::vector<Value>> rows;
    fb::ResultSet rs = db.query(sql.text(), sql.params());
    while (rs.next())
        rows.push_back(rs.row());
    return rows;
}

// A value field of the annex files: the amount in cents, zero-filled to 14, the sign first;
// NULL is zero.
inline QByteArray valueField(const Value& v) {
    const Decimal d = v.toDecimal().rescaled(2);
    const QByteArray digits = QByteArray::number(qAbs(d.units()));
    if (d.isNegative())
        return "-" + digits.rightJustified(13, '0');
    return digits.rightJustified(14, '0');
}

// The lines of a file that begin with the record type, CR LF removed.
inline QList<QByteArray> linesOfType(const QByteArray& file, const QByteArray& type) {
    QList<QByteArray> lines;
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith(type))
            lines << line.chopped(1);
    return lines;
}

}  // namespace albor::test
