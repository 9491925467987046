/*
 * Builds DatabaseError from a status vector. The first code is read only when the vector opens
 * with an isc_arg_gds entry, and the SQLCODE comes from the library's mapper when it was exported,
 * else 0. The text is formatted by the library and decoded from the connection's character set.
 */
#include "platform/firebird/database_error.h"

#include <ibase.h>
#include <iberror.h>

#include "platform/ansi/ansi.h"

namespace albor::fb {
namespace {

long firstCode(const ISC_STATUS* vector) {
    return vector[0] == isc_arg_gds ? static_cast<long>(vector[1]) : 0;
}

QString formattedText(const ClientLibrary& library, Firebird::IStatus* status) {
    char text[8192];
    // The returned length bounds the bytes taken, so no terminating zero is relied on.
    const unsigned length = library.util->formatStatus(text, sizeof text, status);
    // The server's texts arrive in the connection's character set.
    return ansi::decode(QByteArray(text, static_cast<qsizetype>(length)));
}

}  // namespace

DatabaseError databaseError(const ClientLibrary& library, Firebird::IStatus* status) {
    const ISC_STATUS* vector = status->getErrors();
    const int sqlCode = library.sqlCode ? static_cast<int>(library.sqlCode(vector)) : 0;
    return DatabaseError(formattedText(library, status), firstCode(vector), sqlCode);
}

bool heldByAnotherProgram(const QString& engineText) {
    // Substring match ignoring case, so whatever else surrounds the phrase in the engine's text
    // does not matter.
    return engineText.contains(QStringLiteral("database already opened"), Qt::CaseInsensitive) ||
           engineText.contains(QStringLiteral("error during \"lock\" operation"),
                               Qt::CaseInsensitive);
}

DatabaseError notConnectedError() {
    return DatabaseError(QStringLiteral("invalid database handle (no active connection)"),
                         isc_bad_db_handle, -901);
}

}  // namespace albor::fb
