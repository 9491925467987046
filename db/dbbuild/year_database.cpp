/*
 * Implements the test fixture's year database. fresh copies the template file into the caller's
 * folder, and connection opens one attachment lazily. insert turns a Row of fields into a
 * single-row call to rows. rows prepares one INSERT for its columns and runs it for each row,
 * inside the connection's open transaction if there is one, or else inside its own transaction,
 * which it commits at the end or rolls back on any failure.
 */
#include "dbbuild/year_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dbbuild/template_database.h"
#include "platform/errors/error.h"

namespace albor::dbbuild {
namespace {

// Table "T" with columns A and B gives "INSERT INTO T (A, B) VALUES (?, ?)".
QString insertStatement(const QString& table, const QStringList& columns) {
    const QStringList markers(columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), markers.join(QStringLiteral(", ")));
}

// A row whose value count differs from the column count throws, naming the row's 1-based position.
void checkWidth(const QString& table, const QStringList& columns, const std::vector<Value>& row,
                std::size_t index) {
    if (row.size() == static_cast<std::size_t>(columns.size()))
        return;
    throw Error(QStringLiteral("Row %1 for %2 has %3 values for %4 columns")
                    .arg(index + 1)
                    .arg(table)
                    .arg(row.size())
                    .arg(columns.size()));
}

}  // namespace

// Throws when the text does not parse as a Decimal, so a typo in a fixture fails loudly.
Decimal money(const char* text) {
    const auto amount = Decimal::parse(QString::fromLatin1(text));
    if (!amount)
        throw ConversionError(QStringLiteral("'%1' is not an amount").arg(text));
    return *amount;
}

YearDatabase YearDatabase::fresh(const QString& folder, const QString& fileName) {
    const QString path = QDir(folder).filePath(fileName);
    // QFile::copy does not overwrite an existing file, so asking twice for the same name in one
    // folder throws.
    if (!QFile::copy(yearTemplatePath(), path))
        throw FileError(QStringLiteral("Cannot create the database ") + path);
    return YearDatabase(path);
}

YearDatabase YearDatabase::fresh(const QTemporaryDir& folder, const QString& fileName) {
    return fresh(folder.path(), fileName);
}

YearDatabase::YearDatabase(QString path) : path_(std::move(path)) {}
YearDatabase::YearDatabase(YearDatabase&&) noexcept = default;
YearDatabase& YearDatabase::operator=(YearDatabase&&) noexcept = default;
YearDatabase::~YearDatabase() = default;

fb::ConnectionParams YearDatabase::params() const {
    fb::ConnectionParams params;
    params.database = path_;
    return params;
}

// Creates the connection on first use and reopens it after close(), which is how a later insert
// attaches again.
fb::Connection& YearDatabase::connection() {
    if (!connection_)
        connection_ = std::make_unique<fb::Connection>();
    if (!connection_->isOpen())
        connection_->open(params());
    return *connection_;
}

void YearDatabase::close() {
    if (connection_)
        connection_->close();
}

void YearDatabase::insert(const QString& table, const Row& row) {
    QStringList columns;
    std::vector<Value> values;
    for (const Field& field : row) {
        columns << field.column;
        values.push_back(field.value);
    }
    rows(table, columns, {values});
}

void YearDatabase::rows(const QString& table, const QStringList& columns,
                        const std::vector<std::vector<Value>>& values) {
    fb::Connection& db = connection();
    // A caller's open transaction is joined and left for the caller to commit or roll back.
    const bool ownTransaction = !db.inTransaction();
    if (ownTransaction)
        db.startTransaction();
    try {
        fb::Statement statement = db.prepare(insertStatement(table, columns));
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Each row's width is checked just before it runs. A bad row stops the loop, and
            // earlier rows are undone only when this call owns the transaction.
            checkWidth(table, columns, values[i], i);
            statement.execute(values[i]);
        }
    } catch (...) {
        if (ownTransaction)
            db.rollback();
        throw;
    }
    if (ownTransaction)
        db.commit();
}

}  // namespace albor::dbbuild
