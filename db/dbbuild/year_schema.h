#pragma once

#include <QString>

namespace albor::dbbuild {

// The script that builds the fiscal year's database: tables, sequences, triggers, views
// and stored procedures. Carried inside the program, so no source tree is needed.
QString yearSchemaScript();

// Creates a database file at path (dialect 3, WIN1252) holding the schema and no rows.
void createYearDatabase(const QString& path);

}  // namespace albor::dbbuild
