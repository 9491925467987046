#include "platform/dataset/datapacket_reader.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <map>

#include "platform/ansi/ansi.h"
#include "platform/dataset/packet_values.h"
#include "platform/dataset/xml_scanner.h"
#include "platform/errors/error.h"

namespace albor {
namespace {

// RowState bits.
constexpr int kSuperseded = 1, kDeleted = 2, kInserted = 4, kModified = 8;

struct PacketRow {
    std::vector<Value> values;
    int state = 0;
};

bool isTrue(const QString& text) {
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

class PacketReader {
  public:
    explicit PacketReader(const QString& text) : scanner_(text) {}

    TableContent read() {
        if (scanner_.next() != XmlScanner::Event::Start)
            fail(QStringLiteral("the packet is empty"));
        if (scanner_.name() != u"DATAPACKET")
            fail(QStringLiteral("the root element is <%1>, not <DATAPACKET>").arg(scanner_.name()));
        bool metadata = false;
        while (scanner_.next() == XmlScanner::Event::Start) {
            if (scanner_.name() == u"METADATA") {
                readMetadata();
                metadata = true;
            } else if (scanner_.name() == u"ROWDATA") {
                if (!metadata)
                    fail(QStringLiteral("<ROWDATA> comes before <METADATA>"));
                readRows();
            } else {
                skip();
            }
        }
        if (!metadata)
            fail(QStringLiteral("the packet has no <METADATA>"));
        buildRecords();
        return std::move(content_);
    }

  private:
    [[noreturn]] static void fail(const QString& problem) { throw XmlSyntaxError{problem}; }

    // Consumes the rest of the element whose start was just read.
    void skip() {
        for (int depth = 1; depth > 0;)
            depth += scanner_.next() == XmlScanner::Event::Start ? 1 : -1;
    }

    QString attribute(const char* name) const {
        for (const auto& [key, value] : scanner_.attributes()) {
            if (key == QLatin1String(name))
                return value;
        }
        return {};
    }

    void readMetadata() {
        while (scanner_.next() == XmlScanner::Event::Start) {
            if (scanner_.name() == u"FIELDS") {
                while (scanner_.next() == XmlScanner::Event::Start) {
                    if (scanner_.name() == u"FIELD")
                        content_.fields.push_back(readField());
                    skip();
                }
            } else if (scanner_.name() == u"PARAMS") {
                readParams();
            } else {
                skip();
            }
        }
    }

    FieldDef readField() const {
        FieldDef def;
        def.packet.attrName = attribute("attrname");
        const QString fieldName = attribute("fieldname");
        def.name = fieldName.isEmpty() ? def.packet.attrName : fieldName;
        if (def.packet.attrName.isEmpty())
            def.packet.attrName = def.name;
        if (def.name.isEmpty())
            fail(QStringLiteral("field %1 has no attrname").arg(content_.fields.size() + 1));
        def.packet.fieldType = attribute("fieldtype");
        def.packet.subtype = attribute("SUBTYPE");
        if (def.packet.fieldType.isEmpty())
            fail(QStringLiteral("field '%1' has no fieldtype").arg(def.name));
        if (def.packet.fieldType.compare(QLatin1String("nested"), Qt::CaseInsensitive) == 0)
            fail(QStringLiteral("field '%1' is a nested dataset, which is not supported")
                     .arg(def.name));
        const auto type = fieldTypeOfPacket(def.packet.fieldType, def.packet.subtype);
        if (!type)
            fail(QStringLiteral("field '%1' has the unknown type '%2'")
                     .arg(def.name, def.packet.fieldType));
        def.type = *type;
        def.size = attribute("WIDTH").toInt();
        def.scale = attribute("DECIMALS").toInt();
        def.required = isTrue(attribute("required"));
        def.packet.readOnly = isTrue(attribute("readonly"));
        def.packet.hidden = isTrue(attribute("hidden"));
        def.packet.linkField = isTrue(attribute("linkfield"));
        return def;
    }

    void readParams() {
        for (const auto& [key, value] : scanner_.attributes()) {
            if (key == u"CHANGE_LOG") {
                for (const QString& n : value.split(u' ', Qt::SkipEmptyParts))
                    changeLog_.push_back(n.toInt());
            } else {
                content_.params.attributes.append({key.toString(), value});
            }
        }
        while (scanner_.next() == XmlScanner::Event::Start) {
            if (scanner_.name() == u"PARAM") {
                Attributes param;
                for (const auto& [key, value] : scanner_.attributes())
                    param.append({key.toString(), value});
                content_.params.paramElements.append(param);
            }
            skip();
        }
    }

    void readRows() {
        while (scanner_.next() == XmlScanner::Event::Start) {
            if (scanner_.name() == u"ROW")
                rows_.push_back(readRow());
            skip();
        }
    }

    PacketRow readRow() {
        PacketRow row;
        row.values.resize(content_.fields.size());
        for (const auto& [key, text] : scanner_.attributes()) {
            if (key == u"RowState") {
                row.state = text.toInt();
                continue;
            }
            const int f = fieldOfAttribute(key);
            if (f < 0)
                continue;
            const FieldDef& def = content_.fields[static_cast<std::size_t>(f)];
            auto value = parsePacketValue(def, text);
            if (!value)
                fail(QStringLiteral("bad value \"%1\" for field '%2' of type %3 in row %4")
                         .arg(text, def.name, def.packet.fieldType)
                         .arg(rows_.size() + 1));
            row.values[static_cast<std::size_t>(f)] = std::move(*value);
        }
        return row;
    }

    // Row attributes come in field order, so the field after the last one found is tried first.
    int fieldOfAttribute(QStringView name) {
        const int count = static_cast<int>(content_.fields.size());
        if (count == 0)
            return -1;
        for (int k = 0; k < count; ++k) {
            const int f = (lastField_ + 1 + k) % count;
            if (content_.fields[static_cast<std::size_t>(f)].packet.attrName == name) {
                lastField_ = f;
                return f;
            }
        }
        return -1;
    }

    // --- change log ---

    void buildRecords() {
        for (std::size_t t = 0; t + 2 < changeLog_.size(); t += 3) {
            const int row = changeLog_[t], previous = changeLog_[t + 1];
            orderOf_.try_emplace(row, t / 3 + 1);
            if (previous > 0)
                previousOf_.try_emplace(row, previous);
        }
        for (std::size_t i = 0; i < rows_.size(); ++i)
            addRecord(static_cast<int>(i));
    }

    void addRecord(int i) {
        PacketRow& row = rows_[static_cast<std::size_t>(i)];
        const int state = row.state;
        if (state & kInserted) {
            if (state & (kSuperseded | kDeleted))
                return;  // an earlier version, or inserted and deleted
            addVisible(i, RecordChange::Inserted, {});
            return;
        }
        if (state & kSuperseded)
            return;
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
        record->changeOrder = change == RecordChange::None ? 0 : orderOf(i);
        content_.records.push_back(std::move(record));
    }

    // The first version of the row at i: back along the change log's links to superseded
    // rows or, without them, the superseded row written just before it.
    int originalOf(int i) const {
        int current = i;
        for (std::size_t steps = 0; steps < rows_.size(); ++steps) {
            const auto link = previousOf_.find(current + 1);
            if (link == previousOf_.end())
                break;
            const int previous = link->second - 1;
            if (!isSuperseded(previous))
                break;
            current = previous;
        }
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
        return found != orderOf_.end() ? found->second : static_cast<std::uint64_t>(i) + 1;
    }

    XmlScanner scanner_;
    TableContent content_;
    std::vector<PacketRow> rows_;
    std::vector<int> changeLog_;
    std::map<int, int> previousOf_;         // 1-based row to the row it replaces
    std::map<int, std::uint64_t> orderOf_;  // 1-based row to its first place in the log
    int lastField_ = -1;
};

bool declaresUtf8(const QByteArray& bytes) {
    static const QRegularExpression encoding(QStringLiteral(R"(encoding\s*=\s*["']utf-8["'])"),
                                             QRegularExpression::CaseInsensitiveOption);
    const qsizetype end = bytes.indexOf("?>");
    if (!bytes.startsWith("<?xml") || end < 0)
        return false;
    return encoding.match(QString::fromLatin1(bytes.left(end))).hasMatch();
}

}  // namespace

QString decodePacketText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (declaresUtf8(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    return ansi::decode(bytes);
}

TableContent readDataPacket(const QByteArray& bytes, const QString& source) {
    const QString text = decodePacketText(bytes);
    try {
        return PacketReader(text).read();
    } catch (const XmlSyntaxError& e) {
        throw DatasetError(QStringLiteral("%1: %2").arg(source, e.problem));
    }
}

}  // namespace albor
