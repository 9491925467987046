// A data packet read whole into a table: the rows become records, and the change log the
// packet carries becomes their pending changes.

#include <map>

#include "platform/dataset/datapacket_reader.h"
#include "platform/dataset/packet_limits.h"
#include "platform/dataset/xml_scanner.h"

namespace albor {
namespace {

// RowState bits.
constexpr int kSuperseded = 1, kDeleted = 2, kInserted = 4, kModified = 8;

// One row as the reader gave it: its values and its RowState bits; addVisible moves the values
// out, so a row's values are read only once, when its record is built.
struct PacketRow {
    std::vector<Value> values;
    int state = 0;
};

// A DataPacketSink that keeps the metadata and rows the reader hands it, then turns them into
// records in take(); row() checks its limit against the fields set by metadata(), so that check
// only counts fields once metadata has come.
class PacketTable : public DataPacketSink {
  public:
    void metadata(PacketMetadata metadata) override {
        content_.fields = std::move(metadata.fields);
        content_.params = std::move(metadata.params);
        changeLog_ = std::move(metadata.changeLog);
    }

    void row(std::vector<Value> values, int rowState, qint64 number) override {
        // Row number times field count bounds the values held, e.g. with 4096 fields row 12 208
        // gives 50 003 968, over the 50 000 000 limit, and the packet is refused.
        if (number * static_cast<qint64>(content_.fields.size()) > packet_limits::kMaxValues)
            throw XmlSyntaxError{QStringLiteral("registro %1: o pacote de dados passa de %2 "
                                                "valores (campos × registros)")
                                     .arg(number)
                                     .arg(packet_limits::kMaxValues)};
        rows_.push_back({std::move(values), rowState});
    }

    TableContent take() {
        buildRecords();
        return std::move(content_);
    }

  private:
    void buildRecords() {
        const auto rowCount = static_cast<int>(rows_.size());
        // The change log is read as triples, row then previous row then a third entry unused here;
        // a trailing incomplete triple is ignored, and entries naming no existing row are skipped.
        for (std::size_t t = 0; t + 2 < changeLog_.size(); t += 3) {
            const int row = changeLog_[t], previous = changeLog_[t + 1];
            if (row < 1 || row > rowCount)
                continue;
            // try_emplace keeps the first triple that names the row, so its order is its first
            // place in the log, e.g. the triple at t = 6 gives order 3.
            orderOf_.try_emplace(row, t / 3 + 1);
            if (previous > 0)
                previousOf_.try_emplace(row, previous);
        }
        for (int i = 0; i < rowCount; ++i)
            addRecord(i);
    }

    void addRecord(int i) {
        PacketRow& row = rows_[static_cast<std::size_t>(i)];
        const int state = row.state;
        if (state & kInserted) {
            // An inserted row that is superseded or deleted yields no record at all, neither
            // visible nor deleted.
            if (state & (kSuperseded | kDeleted))
                return;  // an earlier version, or inserted and deleted
            addVisible(i, RecordChange::Inserted, {});
            return;
        }
        if (state & kSuperseded)
            return;
        // Only rows that are neither inserted nor superseded reach here; the original is the row's
        // first version, or the row itself when it has none.
        const int original = originalOf(i);
        if (state & kDeleted) {
            content_.deleted.push_back(
                {rows_[static_cast<std::size_t>(original)].values, orderOf(i)});
        } else if ((state & kModified) && original != i) {
            addVisible(i, RecordChange::Modified, rows_[static_cast<std::size_t>(original)].values);
        } else {
            addVisible(i, RecordChange::None, {});
        }
    }

    void addVisible(int i, RecordChange change, std::vector<Value> original) {
        auto record = std::make_unique<Record>();
        record->values = std::move(rows_[static_cast<std::size_t>(i)].values);
        record->original = std::move(original);
        record->change = change;
        // Unchanged records carry order 0; changed ones the order their change began in the log.
        record->changeOrder = change == RecordChange::None ? 0 : orderOf(i);
        content_.records.push_back(std::move(record));
    }

    // The first version of the row at i: back along the change log's links to superseded
    // rows or, without them, the superseded row written just before it.
    int originalOf(int i) const {
        int current = i;
        // The walk is capped at one step per row, so links that form a cycle cannot loop forever.
        for (std::size_t steps = 0; steps < rows_.size(); ++steps) {
            const auto link = previousOf_.find(current + 1);
            if (link == previousOf_.end())
                break;
            const int previous = link->second - 1;
            if (!isSuperseded(previous))
                break;
            current = previous;
        }
        // With no usable link, a superseded row just before this one is taken as its earlier
        // version.
        if (current == i && isSuperseded(i - 1))
            return i - 1;
        return current;
    }

    bool isSuperseded(int i) const {
        return i >= 0 && i < static_cast<int>(rows_.size()) &&
               (rows_[static_cast<std::size_t>(i)].state & kSuperseded);
    }

    std::uint64_t orderOf(int i) const {
        const auto found = orderOf_.find(i + 1);
        // A row absent from the log is given its own 1-based position as order.
        return found != orderOf_.end() ? found->second : static_cast<std::uint64_t>(i) + 1;
    }

    TableContent content_;
    std::vector<PacketRow> rows_;
    std::vector<int> changeLog_;
    std::map<int, int> previousOf_;         // 1-based row to the row it replaces
    std::map<int, std::uint64_t> orderOf_;  // 1-based row to its first place in the log
};

}  // namespace

bool isVisibleRow(int rowState) {
    return (rowState & (kSuperseded | kDeleted)) == 0;
}

TableContent readDataPacket(QIODevice& input, const QString& source) {
    PacketTable table;
    readDataPacket(input, source, table);
    return table.take();
}

}  // namespace albor
