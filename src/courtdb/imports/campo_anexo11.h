#pragma once

#include <QString>

namespace albor::courtdb {

// The line (SEQ) of the RREO annex 8 statement that the court program's field of annex 11
// takes; empty for a field the table does not list.
QString Campo_Anexo11(const QString& campo);

}  // namespace albor::courtdb
