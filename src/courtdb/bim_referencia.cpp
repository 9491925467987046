/*
 * Appends the bimester, zero-padded to two digits, to the year text.
 */
#include "courtdb/bim_referencia.h"

namespace albor::courtdb {

QString BimReferencia(const QString& ano, int bimestre) {
    return ano + QStringLiteral("%1").arg(bimestre, 2, 10, QLatin1Char('0'));
}

}  // namespace albor::courtdb
