#pragma once

#include <QString>
#include <vector>

#include "platform/firebird/firebird.h"
#include "platform/text/sql_text.h"

namespace albor::bench {

// The statements a bimonthly file runs, each once, for the consolidated delivery of the second
// bimester of 2012: what the file costs the database at the least.
std::vector<SqlText> floorStatements(fb::Connection& db, const QString& key);

}  // namespace albor::bench
