#include "app/windows/fund_name.h"

#include "platform/firebird/firebird.h"

namespace albor {

QString fundShortName(fb::Connection& db, const QString& fundo) {
    fb::ResultSet rows =
        db.query(QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "), {Value(fundo)});
    return rows.next() ? rows.value(QStringLiteral("nomeabreviado")).toString() : QString();
}

}  // namespace albor
