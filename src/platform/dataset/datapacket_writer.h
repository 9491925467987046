#pragma once

#include <QByteArray>

#include "platform/dataset/table_content.h"

namespace albor {

// Writes the plain (Windows code page) variant of a data packet on one line, as the
// platform does: the visible records in storage order, a modified one as its original
// (RowState 1) followed by its current version (RowState 8), inserted ones with RowState 4,
// deleted ones after them with RowState 2, and the CHANGE_LOG that orders those changes.
QByteArray writeDataPacket(const TableContent& content);

// The attribute text with the packets' nine escapes. Characters above 0x7F become references
// (&#NNN;) when asciiOnly, and otherwise only when Windows-1252 has no byte for them.
QString escapePacketText(const QString& text, bool asciiOnly);

}  // namespace albor
