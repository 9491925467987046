#pragma once

#include <QString>

namespace albor::courtdb {

// The key of a bimester's rows in the court database: the fiscal year followed by the
// bimester as two digits (the 3rd bimester of 2012 gives "201203").
QString BimReferencia(const QString& ano, int bimestre);

}  // namespace albor::courtdb
