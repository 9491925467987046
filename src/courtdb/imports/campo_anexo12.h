#pragma once

#include <QString>

namespace albor::courtdb {

// The line (ORDEM) of the RREO annex 12 statement that the court program's field of annex 12
// takes; empty for field 44, which has none, and for a field the table does not list.
QString Campo_Anexo12(const QString& campo);

}  // namespace albor::courtdb
