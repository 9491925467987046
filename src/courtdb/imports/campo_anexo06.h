#pragma once

#include <QString>

namespace albor::courtdb {

// The line (ORDEM) of the RREO annex 06 statement that the court program's field of annex 06
// takes; empty for a field the table does not list.
QString Campo_Anexo06(const QString& campo);

}  // namespace albor::courtdb
