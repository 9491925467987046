#pragma once

#include <QByteArray>
#include <QList>
#include <vector>

#include "annex_fixture.h"
#include "expenditure_fixture.h"
#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "platform/firebird/firebird.h"
#include "platform/text/sql_text.h"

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

// A file whose figures are summed in one pass, and the statements that give them once per row
// of its main statement: the reference the sums must equal.
template <class Row>
struct PerRowReference {
    QString key;       // the catalogue entry
    QString fileName;  // of bimester 02 of 2012
    QByteArray lineType;
    int firstValue;  // where the line's value fields begin
    int values;      // the figures, then the carried-over amount
    SqlText (*main)(const EntityFilter&);
    Row (*rowOf)(const std::vector<Value>& mainRow);
    SqlText (*figures)(const BimesterPeriod&, const EntityFilter&, const Row&);
    SqlText (*carriedOver)(const EntityFilter&, const Row&);
    int atLeastRows;  // what the fixture's allocations give under each filter
};

// Under each filter the file's value fields equal, literally, the figures and the carried-over
// amount the per-row statements give each row of the main statement.
template <class Row>
void expectOnePassEqualsPerRow(AnnexFixture& t, const PerRowReference<Row>& r) {
    for (const Filter& f : kFilters) {
        SCOPED_TRACE(f.what);
        t.inputs.empresa = f.empresa;
        t.inputs.fundo = f.fundo != nullptr;
        t.inputs.fundCode = f.fundo ? f.fundo : "";
        t.generate(r.key);

        const EntityFilter filter(t.inputs);
        const BimesterPeriod period = BimesterPeriod::of(2012, 2);
        fb::Connection& conn = t.installation.Conexao;
        QList<QByteArray> expected;
        for (const std::vector<Value>& m : allRows(conn, r.main(filter))) {
            const Row row = r.rowOf(m);
            QByteArray values;
            const auto figures = allRows(conn, r.figures(period, filter, row));
            for (const Value& v : figures.at(0))
                values += valueField(v);
            values += valueField(allRows(conn, r.carriedOver(filter, row)).at(0).at(0));
            expected << values;
        }
        QList<QByteArray> written;
        for (const QByteArray& line : linesOfType(t.file(r.fileName), r.lineType))
            written << line.mid(r.firstValue, r.values * 14);
        EXPECT_EQ(written, expected);
        EXPECT_GE(expected.size(), r.atLeastRows);
    }
}

}  // namespace albor::test
