#pragma once

#include <QString>
#include <vector>

namespace albor::demo {

// A statement as the fiscal-report modules save it into the data folder: the file's name, its
// columns and its rows, every value written as text ("" for an empty value). Counters, line
// numbers and groups are whole numbers, names and codes texts, percentages plain floats and
// every other column a currency float.
struct StatementFile {
    using Row = std::vector<const char*>;
    const char* file;
    std::vector<const char*> columns;
    std::vector<Row> rows;
};

// Writes the statement as a data-packet file into the folder.
void saveStatementFile(const StatementFile& s, const QString& folder);

}  // namespace albor::demo
