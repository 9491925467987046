#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/dataset/field_def.h"
#include "platform/value/value.h"

namespace albor {

// The pending change a visible record carries in the change log.
enum class RecordChange { None, Inserted, Modified };

struct Record {
    std::vector<Value> values;
    std::vector<Value> original;  // the values as first read; only for Modified
    RecordChange change = RecordChange::None;
    std::uint64_t changeOrder = 0;  // when the record's pending change began
};

// A record deleted since it was read: invisible, kept to be deleted from the database.
struct DeletedRecord {
    std::vector<Value> original;
    std::uint64_t changeOrder = 0;
};

using Attributes = QList<QPair<QString, QString>>;

// Packet properties this program does not interpret, kept to be written back.
struct PacketParams {
    Attributes attributes;            // of the PARAMS element, CHANGE_LOG excluded
    QList<Attributes> paramElements;  // the PARAM children
};

// Everything a client dataset holds: fields, records in storage order, the deletions of
// its change log, and the packet properties it was loaded with.
struct TableContent {
    std::vector<FieldDef> fields;
    std::vector<std::unique_ptr<Record>> records;
    std::vector<DeletedRecord> deleted;
    PacketParams params;
};

}  // namespace albor
