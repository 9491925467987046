/*
 * Adapts one Firebird connection to the Provider interface and maps result columns to field
 * definitions. Direct and prepared queries are both read in full: the columns become FieldDefs,
 * every row is collected, and the result set is closed before the data is returned. Statements,
 * transactions and table quoting are passed through to the connection.
 */
#include "platform/dataset/firebird_provider.h"

namespace albor {
namespace {

FieldType typeOf(fb::ColumnType type) {
    switch (type) {
        case fb::ColumnType::Text:
            return FieldType::String;
        case fb::ColumnType::Integer:
            return FieldType::Integer;
        case fb::ColumnType::Decimal:
            return FieldType::Decimal;
        case fb::ColumnType::Double:
            return FieldType::Float;
        case fb::ColumnType::Date:
            return FieldType::Date;
        case fb::ColumnType::Time:
            return FieldType::Time;
        case fb::ColumnType::Timestamp:
            return FieldType::DateTime;
        case fb::ColumnType::Blob:
            return FieldType::Blob;
        case fb::ColumnType::TextBlob:
            return FieldType::TextBlob;
        case fb::ColumnType::Boolean:
            return FieldType::Boolean;
    }
    // Reached only for a column type outside the listed ones; such a column is treated as a
    // string.
    return FieldType::String;
}

}  // namespace

FieldDef fieldForColumn(const fb::Column& column) {
    FieldDef def;
    def.name = column.name;
    def.type = typeOf(column.type);
    // Size is kept only for text columns and scale only for decimals; every other type gets 0.
    def.size = column.type == fb::ColumnType::Text ? column.size : 0;
    def.scale = column.type == fb::ColumnType::Decimal ? column.scale : 0;
    // A column that allows null gives a field that is not required.
    def.required = !column.nullable;
    return def;
}

namespace {

FetchedData fetchAll(fb::ResultSet result) {
    FetchedData data;
    for (const fb::Column& column : result.columns())
        data.fields.push_back(fieldForColumn(column));
    while (result.next())
        data.rows.push_back(result.row());
    // Closed only after the last row has been read.
    result.close();
    return data;
}

class FirebirdCommand final : public PreparedCommand {
  public:
    // The command owns the prepared statement and runs it again for each call with new parameters.
    explicit FirebirdCommand(fb::Statement statement) : statement_(std::move(statement)) {}
    FetchedData fetch(const std::vector<Value>& parameters) override {
        return fetchAll(statement_.query(parameters));
    }
    long execute(const std::vector<Value>& parameters) override {
        return statement_.execute(parameters);
    }

  private:
    fb::Statement statement_;
};

}  // namespace

FetchedData FirebirdProvider::fetch(const QString& sql, const std::vector<Value>& parameters) {
    return fetchAll(connection_.query(sql, parameters));
}

std::unique_ptr<PreparedCommand> FirebirdProvider::prepare(const QString& sql) {
    return std::make_unique<FirebirdCommand>(connection_.prepare(sql));
}

long FirebirdProvider::execute(const QString& sql, const std::vector<Value>& parameters) {
    return connection_.execute(sql, parameters);
}

QString FirebirdProvider::quoteTable(const QString& name) const {
    // A name that already starts with a quote is used as written, keeping its case. Any other name
    // is upper-cased and then quoted: "Obras" becomes quoteColumn("OBRAS").
    return name.startsWith(u'"') ? name : quoteColumn(name.toUpper());
}

}  // namespace albor
