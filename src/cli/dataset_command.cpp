/*
 * Implements the dataset command in two modes. The table mode loads the whole file into a
 * ClientDataset, turns every row into display text to size the columns, then prints the fields, a
 * header, a rule and the rows. The JSON mode reads the packet twice. The first reading uses a sink
 * that discards everything, so a malformed file fails before any output. The file is then rewound
 * and read by JsonPrinter, which writes each visible row as it arrives; finish then closes the
 * document. An Error goes to err with kFailure, and bad arguments give kRefused.
 */
#include "cli/dataset_command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/exit_status.h"
#include "platform/dataset/client_dataset.h"
#include "platform/dataset/datapacket_reader.h"
#include "platform/errors/error.h"

namespace albor::cli {
namespace {

// Caps a column's width in the table; longer cells are cut and end in '~'.
constexpr int kWidestColumn = 60;

// Prefers the type as the packet declared it, with its subtype after a slash. When the packet
// declared none, it falls back to the name of the internal type.
QString declaredType(const FieldDef& def) {
    if (def.packet.fieldType.isEmpty())
        return fieldTypeName(def.type);
    if (def.packet.subtype.isEmpty())
        return def.packet.fieldType;
    return def.packet.fieldType + u'/' + def.packet.subtype;
}

QString timeText(const QTime& t) {
    // Milliseconds appear only when non-zero: 10:05:30.250 prints as "10:05:30.250", but
    // 10:05:30.000 prints as "10:05:30".
    return t.toString(t.msec() ? QStringLiteral("hh:mm:ss.zzz") : QStringLiteral("hh:mm:ss"));
}

QString displayText(const FieldDef& def, const Value& v) {
    if (v.isNull())
        return {};
    switch (def.type) {
        case FieldType::Date:
            return v.toDate().toString(Qt::ISODate);
        case FieldType::DateTime: {
            const QDateTime dt = v.toDateTime();
            // Joins the ISO date and the time with a space rather than Qt's 'T' separator, and
            // uses the same optional milliseconds as Time fields.
            return dt.date().toString(Qt::ISODate) + u' ' + timeText(dt.time());
        }
        case FieldType::Time:
            return timeText(v.get<QTime>());
        case FieldType::Blob:
            return QStringLiteral("<%1 bytes>").arg(v.toBytes().size());
        case FieldType::Boolean:
            return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        default:
            break;
    }
    // Line breaks become spaces so each record stays on one table line; "\r\n" is replaced first
    // so it gives one space, not two.
    QString text = v.toString();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(u'\n', u' ')
        .replace(u'\r', u' ');
    return text;
}

QJsonValue jsonValue(const FieldDef& def, const Value& v) {
    if (v.isNull())
        return QJsonValue::Null;
    switch (def.type) {
        case FieldType::Integer:
            // Integers become JSON numbers through qint64, and Blobs become base64 text.
            return QJsonValue(static_cast<qint64>(v.toInteger()));
        case FieldType::Float:
            return v.toDouble();
        case FieldType::Boolean:
            return v.toBool();
        case FieldType::Blob:
            return QString::fromLatin1(v.toBytes().toBase64());
        case FieldType::String:
        case FieldType::TextBlob:
            return v.toString();
        default:
            return displayText(def, v);  // exact decimals, dates and times as text
    }
}

QString withoutTrailingBlanks(QString text) {
    // Strips only spaces, so the padding after the last cell of a row is dropped.
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

QString cell(QString text, int width) {
    // A cell wider than its column keeps width - 1 characters plus '~'. With width 60, a
    // 75-character text prints 59 characters and then '~'.
    if (text.size() > width)
        text = text.left(width - 1) + u'~';
    return text.leftJustified(width);
}

void printTable(ClientDataset& ds, QTextStream& out) {
    const auto& fields = ds.fieldDefs();
    out << "Campos (" << fields.size() << "):\n";
    for (const FieldDef& def : fields)
        out << "  " << def.name << "  " << declaredType(def) << "  " << def.size << '\n';

    std::vector<QStringList> rows;
    std::vector<int> widths;
    // Each column starts at its name's width and grows to its widest value. Once there is a row,
    // it is capped at kWidestColumn. For example, a 70-character name in a file with rows gets
    // width 60, and its header is cut.
    for (const FieldDef& def : fields)
        widths.push_back(static_cast<int>(def.name.size()));
    // Every row is held in memory, because the widths are known only after the last row has been
    // read.
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList row;
        for (int f = 0; f < ds.fieldCount(); ++f) {
            row << displayText(fields[static_cast<std::size_t>(f)], ds.field(f).value());
            auto& w = widths[static_cast<std::size_t>(f)];
            w = std::min(kWidestColumn, std::max(w, static_cast<int>(row.back().size())));
        }
        rows.push_back(row);
    }

    out << "Registros (" << rows.size() << "):\n";
    const auto printRow = [&](const QStringList& values) {
        QStringList cells;
        for (std::size_t f = 0; f < widths.size(); ++f)
            cells << cell(values[static_cast<qsizetype>(f)], widths[f]);
        out << withoutTrailingBlanks(cells.join(QLatin1String(" | "))) << '\n';
    };
    QStringList header, rule;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        header << fields[f].name;
        // The rule's segments are joined with "-+-" so they line up under the " | " separators
        // between cells.
        rule << QString(widths[f], u'-');
    }
    printRow(header);
    out << rule.join(QLatin1String("-+-")) << '\n';
    for (const QStringList& row : rows)
        printRow(row);
}

// One JSON value in its compact text.
QString jsonText(const QJsonValue& value) {
    // A QJsonDocument holds only an array or an object, so the value is wrapped in a one-element
    // array and the outer brackets are cut off. For example, the string a gives ["a"], of which
    // "a" is kept, with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Prints the document as the packet is read, a row at a time, so that memory does not grow
// with the rows: the file, the fields, then one visible row a line.
class JsonPrinter : public DataPacketSink {
  public:
    JsonPrinter(const QString& path, QTextStream& out) : path_(path), out_(out) {}

    // Called before any row. The field list is kept so each row's values can be paired with names
    // by position.
    void metadata(PacketMetadata metadata) override {
        fields_ = std::move(metadata.fields);
        QJsonArray fieldList;
        for (const FieldDef& def : fields_) {
            QJsonObject f{
                {QStringLiteral("name"), def.name},
                {QStringLiteral("type"),
                 def.packet.fieldType.isEmpty() ? fieldTypeName(def.type) : def.packet.fieldType},
                {QStringLiteral("size"), def.size}};
            if (!def.packet.subtype.isEmpty())
                f.insert(QStringLiteral("subtype"), def.packet.subtype);
            fieldList.append(f);
        }
        out_ << "{\n  \"file\": " << jsonText(path_) << ",\n  \"fields\": " << jsonText(fieldList)
             << ",\n  \"rows\": [";
    }

    void row(std::vector<Value> values, int rowState, qint64) override {
        // Rows that isVisibleRow rejects are skipped before firstRow_ is touched, so they affect
        // neither the output nor the comma placement.
        if (!isVisibleRow(rowState))
            return;
        QJsonObject row;
        for (std::size_t f = 0; f < fields_.size(); ++f)
            row.insert(fields_[f].name, jsonValue(fields_[f], values[f]));
        // The comma goes before every row except the first, so the array never ends with a comma.
        out_ << (firstRow_ ? "\n    " : ",\n    ") << jsonText(row);
        firstRow_ = false;
    }

    // Closes the array and the object; with no visible rows, the output reads "rows": [].
    void finish() { out_ << (firstRow_ ? "]\n}\n" : "\n  ]\n}\n"); }

  private:
    // Holds a reference, so the path must outlive the printer; printJson's argument does.
    const QString& path_;
    QTextStream& out_;
    std::vector<FieldDef> fields_;
    bool firstRow_ = true;
};

// A first reading that only checks, so that a refused packet prints nothing.
class PacketCheck : public DataPacketSink {
  public:
    void metadata(PacketMetadata) override {}
    void row(std::vector<Value>, int, qint64) override {}
};

void printJson(const QString& path, QTextStream& out) {
    QFile file(path);
    openPacketFile(file);
    PacketCheck check;
    readDataPacket(file, path, check);
    // Rewinds so the second reading starts from the beginning of the same open file.
    file.seek(0);
    JsonPrinter printer(path, out);
    readDataPacket(file, path, printer);
    printer.finish();
}

}  // namespace

int runDatasetCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    QStringList files;
    bool json = false;
    // --json may come before or after the file. A second file, or any other word starting with
    // '-', is refused with the usage line.
    for (const QString& arg : args) {
        if (arg == QLatin1String("--json")) {
            json = true;
        } else if (arg.startsWith(u'-') || !files.isEmpty()) {
            err << QString::fromUtf8("uso: albor8-cli dataset ARQUIVO [--json]\n");
            return kRefused;
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        err << QString::fromUtf8("dataset pede um arquivo: albor8-cli dataset ARQUIVO [--json]\n");
        return kRefused;
    }
    try {
        if (json) {
            printJson(files.first(), out);
        } else {
            ClientDataset ds(QStringLiteral("dataset"));
            ds.loadFromFile(files.first());
            out << "Arquivo: " << files.first() << '\n';
            printTable(ds, out);
        }
    } catch (const Error& e) {
        err << e.message() << '\n';
        return kFailure;
    }
    out.flush();
    return kSuccess;
}

}  // namespace albor::cli
