#include "app/windows/fund_name.h"

#include "platform/firebird/firebird.h"

namespace albor {

QString fundShortName(fb::Connection& db, const QString& fundo) {
    constexpr int kConversionError = -303;
    try {
        fb::ResultSet rows =
            db.query(QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "), {Value(fundo)});
        return rows.next() ? rows.value(QStringLiteral("nomeabreviado")).toString() : QString();
    } catch (const fb::DatabaseError& e) {
        // A code the fund column cannot even hold (letters) names no fund.
        if (e.sqlCode() == kConversionError)
            return {};
        throw;
    }
}

}  // namespace albor
