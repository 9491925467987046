#include "courtdb/court_database.h"

#include "platform/odbc/odbc_error.h"

namespace albor::courtdb {

namespace {

QString insertStatement(const QString& table, const QStringList& columns) {
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(u", ") +
           QStringLiteral(") VALUES (") + marks.join(u", ") + u')';
}

}  // namespace

CourtDatabase::CourtDatabase(const QString& path) {
    connection_.open(path);
}

bool CourtDatabase::hasBimester(const QString& table, const QString& bimReferencia) {
    auto select = connection_.prepare(QStringLiteral("SELECT * FROM ") + table +
                                      QStringLiteral(" WHERE BimReferencia = ?"));
    select.execute({bimReferencia});
    return select.next();
}

void CourtDatabase::deleteBimester(const QString& table, const QString& bimReferencia) {
    connection_.execute(
        QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE BimReferencia = ?"),
        {bimReferencia});
}

std::vector<int> CourtDatabase::fieldList(const QString& sql) {
    auto select = connection_.prepare(sql);
    select.execute();
    std::vector<int> fields;
    while (select.next())
        fields.push_back(static_cast<int>(select.value(QStringLiteral("CAMPO")).toInteger()));
    return fields;
}

RowWriter::RowWriter(CourtDatabase& db, const QString& table, const QStringList& columns)
    : insert_(db.connection().prepare(insertStatement(table, columns))) {}

std::optional<QString> RowWriter::write(const std::vector<Value>& values) {
    try {
        insert_.execute(values);
    } catch (const odbc::OdbcError& refused) {
        return refused.message();
    }
    return std::nullopt;
}

}  // namespace albor::courtdb
