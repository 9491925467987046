#pragma once

#include <QString>
#include <QStringList>

namespace albor {

// The files among `fileNames` (names as the run writes them, found in the folder whatever
// their case) whose header says they are a first delivery ("O"). A regeneration would write
// over them, and they may be the only copy of what the court received.
QStringList originalDeliveries(const QString& folder, const QStringList& fileNames);

}  // namespace albor
