/*
 * Serializes a TableContent as an XML data packet encoded with ansi::encode. Each record's change
 * state becomes RowState values plus a CHANGE_LOG that describes the pending changes. PacketWriter
 * works out every field's packet type and attribute name once, then write emits the FIELD
 * declarations. ROWDATA is built into a separate string because writing rows fills log_, and
 * PARAMS needs that log yet must come before ROWDATA in the output. escapePacketText escapes every
 * attribute value written.
 */
#include "platform/dataset/datapacket_writer.h"

#include <algorithm>

#include "platform/ansi/ansi.h"
#include "platform/dataset/packet_values.h"

namespace albor {
namespace {

struct LogEntry {
    // order is the record's changeOrder, which the entries are sorted by. row, previous and action
    // are the three numbers written for the entry.
    std::uint64_t order;
    int row, previous, action;
};

bool isNameChar(QChar c, bool first) {
    // The first character must be a letter or underscore; later ones may also be digits, '-' or
    // '.'.
    if (c.isLetter() || c == u'_')
        return true;
    return !first && (c.isDigit() || c == u'-' || c == u'.');
}

// A name usable as an XML attribute: every other character becomes "_".
QString xmlSafeName(const QString& name) {
    QString out = name;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (!isNameChar(out[i], i == 0))
            out[i] = u'_';
    }
    // Example: "2nd total" becomes "_nd_total", and an empty name becomes "_".
    return out.isEmpty() ? QStringLiteral("_") : out;
}

QString attrNameOf(const FieldDef& def) {
    // A name kept from a read packet wins; only fields without one get a derived name.
    return def.packet.attrName.isEmpty() ? xmlSafeName(def.name) : def.packet.attrName;
}

class PacketWriter {
  public:
    explicit PacketWriter(const TableContent& content) : content_(content) {
        for (const FieldDef& def : content.fields) {
            types_.push_back(packetTypeOf(def));
            attrNames_.push_back(attrNameOf(def));
        }
    }

    QByteArray write() {
        out_ += QStringLiteral(
            "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">");
        out_ += QStringLiteral("<METADATA><FIELDS>");
        for (std::size_t f = 0; f < content_.fields.size(); ++f)
            writeField(f);
        out_ += QStringLiteral("</FIELDS>");
        QString rows = writeRows();
        writeParams();
        out_ += QStringLiteral("</METADATA><ROWDATA>") + rows +
                QStringLiteral("</ROWDATA></DATAPACKET>");
        return ansi::encode(out_);
    }

  private:
    void attribute(QString& to, const QString& name, const QString& value, bool asciiOnly = false) {
        to += u' ' + name + QStringLiteral("=\"") + escapePacketText(value, asciiOnly) + u'"';
    }

    void writeField(std::size_t f) {
        const FieldDef& def = content_.fields[f];
        out_ += QStringLiteral("<FIELD");
        // fieldname is written only when it differs, which matches a reader that takes attrname as
        // the name when fieldname is absent.
        if (def.name != attrNames_[f])
            attribute(out_, QStringLiteral("fieldname"), def.name);
        attribute(out_, QStringLiteral("attrname"), attrNames_[f]);
        attribute(out_, QStringLiteral("fieldtype"), types_[f].fieldType);
        const std::pair<bool, const char*> flags[] = {{def.packet.readOnly, "readonly"},
                                                      {def.required, "required"},
                                                      {def.packet.hidden, "hidden"},
                                                      {def.packet.linkField, "linkfield"}};
        for (const auto& [on, flag] : flags) {
            // A flag is written only when set, since a missing flag reads as false.
            if (on)
                attribute(out_, QString::fromLatin1(flag), QStringLiteral("true"));
        }
        if (!types_[f].subtype.isEmpty())
            attribute(out_, QStringLiteral("SUBTYPE"), types_[f].subtype);
        // A Decimal always declares DECIMALS, and its WIDTH falls back to 18 when no size was
        // declared. A TextBlob gets WIDTH only with a declared size, and other types get none.
        if (def.type == FieldType::Decimal) {
            attribute(out_, QStringLiteral("DECIMALS"), QString::number(def.scale));
            attribute(out_, QStringLiteral("WIDTH"), QString::number(def.size > 0 ? def.size : 18));
        } else if (def.type == FieldType::String) {
            attribute(out_, QStringLiteral("WIDTH"), QString::number(stringWidth(f)));
        } else if (def.size > 0 && def.type == FieldType::TextBlob) {
            attribute(out_, QStringLiteral("WIDTH"), QString::number(def.size));
        }
        out_ += QStringLiteral("/>");
    }

    // The declared size, or when none was declared the longest value.
    int stringWidth(std::size_t f) const {
        if (content_.fields[f].size > 0)
            return content_.fields[f].size;
        // Starting at 1 keeps the width positive when there are no records. Example: values "ab"
        // and "abcd" give 4.
        qsizetype longest = 1;
        for (const auto& r : content_.records)
            longest = std::max(longest, r->values[f].toString().size());
        return static_cast<int>(longest);
    }

    void writeParams() {
        QString params;
        for (const auto& [name, value] : content_.params.attributes)
            attribute(params, name, value);
        // CHANGE_LOG is added only when writing the rows produced log entries.
        if (!log_.empty())
            attribute(params, QStringLiteral("CHANGE_LOG"), changeLogText());
        out_ += QStringLiteral("<PARAMS") + params;
        if (content_.params.paramElements.isEmpty()) {
            out_ += QStringLiteral("/>");
            return;
        }
        out_ += u'>';
        for (const Attributes& param : content_.params.paramElements) {
            out_ += QStringLiteral("<PARAM");
            for (const auto& [name, value] : param)
                attribute(out_, name, value);
            out_ += QStringLiteral("/>");
        }
        out_ += QStringLiteral("</PARAMS>");
    }

    QString changeLogText() {
        // A stable sort by change order lists changes in the order they were made rather than in
        // row order; entries with equal orders keep their row order.
        std::stable_sort(log_.begin(), log_.end(),
                         [](const auto& a, const auto& b) { return a.order < b.order; });
        QStringList numbers;
        for (const LogEntry& e : log_)
            numbers << QString::number(e.row) << QString::number(e.previous)
                    << QString::number(e.action);
        return numbers.join(u' ');
    }

    QString writeRows() {
        QString rows;
        // position counts the ROW elements written so far, so position + 1 is the 1-based number
        // of the row being logged.
        int position = 0;
        for (const auto& r : content_.records) {
            switch (r->change) {
                case RecordChange::None:
                    writeRow(rows, r->values, 0);
                    break;
                case RecordChange::Inserted:
                    writeRow(rows, r->values, 4);
                    log_.push_back({r->changeOrder, position + 1, 0, 4});
                    break;
                case RecordChange::Modified:
                    // A modified record is written twice: its original as state 1, then its
                    // current values as state 8. Example: after one unchanged record at row 1, the
                    // original goes to row 2, the new values to row 3, and the entry reads 3 2 8.
                    writeRow(rows, r->original, 1);
                    writeRow(rows, r->values, 8);
                    ++position;
                    log_.push_back({r->changeOrder, position + 1, position, 8});
                    break;
            }
            ++position;
        }
        // Deleted rows follow all records, each with state 2 and previous 0.
        for (const DeletedRecord& d : content_.deleted) {
            writeRow(rows, d.original, 2);
            log_.push_back({d.changeOrder, ++position, 0, 2});
        }
        return rows;
    }

    void writeRow(QString& rows, const std::vector<Value>& values, int rowState) {
        rows += QStringLiteral("<ROW");
        // State 0 is left implicit and null values are omitted, so a row carries only its non-null
        // fields.
        if (rowState != 0)
            rows += QStringLiteral(" RowState=\"%1\"").arg(rowState);
        for (std::size_t f = 0; f < values.size(); ++f) {
            if (values[f].isNull())
                continue;
            const QString text = formatPacketValue(content_.fields[f], types_[f], values[f]);
            // The result of isWideText for the field's packet type decides whether every non-ASCII
            // character is written as a reference.
            attribute(rows, attrNames_[f], text, isWideText(types_[f]));
        }
        rows += QStringLiteral("/>");
    }

    // Held by reference; the writer lives only inside the call to writeDataPacket.
    const TableContent& content_;
    std::vector<PacketType> types_;
    std::vector<QString> attrNames_;
    std::vector<LogEntry> log_;
    QString out_;
};

}  // namespace

QByteArray writeDataPacket(const TableContent& content) {
    return PacketWriter(content).write();
}

QString escapePacketText(const QString& text, bool asciiOnly) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Example: with asciiOnly set, 'é' (U+00E9) is written as "&#233;".
        switch (c.unicode()) {
            case u'<':
                out += QLatin1String("&lt;");
                break;
            case u'>':
                out += QLatin1String("&gt;");
                break;
            case u'"':
                out += QLatin1String("&quot;");
                break;
            case u'&':
                out += QLatin1String("&amp;");
                break;
            case u'\'':
                out += QLatin1String("&apos;");
                break;
            case u'\r':
                // Carriage return, line feed, tab and backslash are written as three-digit numeric
                // references rather than as raw characters.
                out += QLatin1String("&#013;");
                break;
            case u'\n':
                out += QLatin1String("&#010;");
                break;
            case u'\t':
                out += QLatin1String("&#009;");
                break;
            case u'\\':
                out += QLatin1String("&#092;");
                break;
            default:
                // Characters the code page lacks are kept as references rather than lost.
                if (c.unicode() >= 0x80 && (asciiOnly || !ansi::representable(QString(c))))
                    out += QStringLiteral("&#%1;").arg(c.unicode());
                else
                    out += c;
        }
    }
    return out;
}

}  // namespace albor
