#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <vector>

#include "platform/dataset/table_content.h"

namespace albor {

// A packet's declarations, as they stand before its rows.
struct PacketMetadata {
    std::vector<FieldDef> fields;
    PacketParams params;         // CHANGE_LOG excluded
    std::vector<int> changeLog;  // the CHANGE_LOG numbers: row, previous row, action, ...
};

// What a data packet is handed to as it is read: its metadata once, then every row in the
// order of the file, invisible versions included.
class DataPacketSink {
  public:
    virtual ~DataPacketSink() = default;
    virtual void metadata(PacketMetadata metadata) = 0;
    // `number` counts every ROW from 1; `values` holds one value per field, null where the
    // row has no attribute. A sink refuses a row by throwing XmlSyntaxError.
    virtual void row(std::vector<Value> values, int rowState, qint64 number) = 0;
};

// Whether a row of that RowState is a visible record (not an earlier version, not deleted).
bool isVisibleRow(int rowState);

// Reads a data packet in either variant from `input`, piece by piece, checking every
// declaration and value before it is used. A packet that is malformed, that declares what
// its types do not allow, or that passes the limits of packet_limits.h throws DatasetError
// "<source>: <problem>" in Portuguese, naming the field and the row where there is one.
void readDataPacket(QIODevice& input, const QString& source, DataPacketSink& sink);

// Opens a packet file to be read; FileError with the platform's text when it cannot be.
void openPacketFile(QFile& file);

// The whole packet in memory: fields, rows, and the pending changes its change log describes.
TableContent readDataPacket(QIODevice& input, const QString& source);
TableContent readDataPacket(const QByteArray& bytes, const QString& source);

}  // namespace albor
