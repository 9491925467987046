/*
 * Creates a new database file at path, runs the schema script on it and detaches.
 */
#include "dbbuild/year_schema.h"

#include "platform/firebird/firebird.h"

namespace albor::dbbuild {

void createYearDatabase(const QString& path) {
    fb::Connection connection;
    fb::ConnectionParams params;
    params.database = path;
    connection.create(params);
    connection.runScript(yearSchemaScript());
    connection.close();
}

}  // namespace albor::dbbuild
