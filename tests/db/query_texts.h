#pragma once

#include <string>
#include <vector>

#include "platform/firebird/firebird.h"

namespace albor::test {

using TextRow = std::vector<std::string>;

// Every row of a query with each value as text (amounts as 1234.50, dates as dd/mm/yyyy,
// null as empty), so expectations read like the rows they describe.
inline std::vector<TextRow> queryTexts(fb::Connection& connection, const QString& sql) {
    std::vector<TextRow> rows;
    fb::ResultSet result = connection.query(sql);
    while (result.next()) {
        TextRow row;
        for (const Value& value : result.row())
            row.push_back(value.toString().toStdString());
        rows.push_back(row);
    }
    return rows;
}

}  // namespace albor::test
