#pragma once

#include <QByteArray>
#include <QString>

#include "platform/dataset/table_content.h"

namespace albor {

// The text of a data packet: UTF-8 when the bytes begin with its byte-order mark or declare
// encoding="UTF-8" and are valid UTF-8; otherwise the Windows code page (Windows-1252).
QString decodePacketText(const QByteArray& bytes);

// Reads a data packet in either variant: fields, rows, and the pending changes its change
// log describes. A malformed packet throws DatasetError "<source>: <problem>".
TableContent readDataPacket(const QByteArray& bytes, const QString& source);

}  // namespace albor
