#pragma once

#include <QString>
#include <vector>

#include "platform/dataset/field_def.h"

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

// How a statement's column is typed, by its name.
using ColumnTyping = FieldDef (*)(const QString& column);

// The fiscal reports' typing described above.
FieldDef reportColumn(const QString& column);

// Writes the statement as a data-packet file into the folder.
void saveStatementFile(const StatementFile& s, const QString& folder,
                       ColumnTyping typing = reportColumn);

}  // namespace albor::demo
