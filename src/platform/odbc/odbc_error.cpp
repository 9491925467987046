#include "platform/odbc/odbc_error.h"

namespace albor::odbc {

OdbcError odbcError(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return OdbcError(text, error.nativeErrorCode());
}

OdbcError notOpenError() {
    return OdbcError(QStringLiteral("A conexão com o banco de dados do Orva não está aberta."));
}

}  // namespace albor::odbc
