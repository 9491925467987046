#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "platform/value/decimal.h"
#include "platform/value/value.h"

namespace albor {

class AnnexFile;
struct LicScope;

// The items a participant won in a tender, as the tenders file lists them: ascending item
// numbers written as single items and ranges ("1-3;5;7-8"), "0" when there is none, and the
// total of their values.
struct WonItemList {
    QString list = QStringLiteral("0");
    Decimal total;
};

// Builds the list of the ascending item numbers and values given.
WonItemList wonItemList(const QList<std::int64_t>& items, const QList<Decimal>& values);

// The won items of every participant of the bimester's tenders, read once for the file.
class WonItems {
  public:
    void load(AnnexFile& file, const LicScope& scope);
    WonItemList of(const Value& tender, const Value& participant) const;

  private:
    QHash<QString, WonItemList> byParticipant_;
};

}  // namespace albor
