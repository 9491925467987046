/*
 * Reads an XML data packet as a stream of scanner events and checks its structure, field
 * declarations and row values against packet_limits. It hands the metadata, then each row, to a
 * DataPacketSink as they are read. PacketReader.read requires a DATAPACKET root and exactly one
 * METADATA, which must come before any ROWDATA. readMetadata fills fields_, which readRow then
 * uses to map row attributes to field positions. Every problem is thrown as XmlSyntaxError through
 * fail, and readDataPacket turns it into a DatasetError prefixed with the source.
 */
#include "platform/dataset/datapacket_reader.h"

#include <QBuffer>
#include <limits>
#include <optional>

#include "platform/dataset/packet_limits.h"
#include "platform/dataset/packet_text.h"
#include "platform/dataset/packet_values.h"
#include "platform/dataset/xml_scanner.h"
#include "platform/errors/echoed_text.h"
#include "platform/errors/error.h"

namespace albor {
namespace {

// readRow refuses RowState values outside 0 to this.
constexpr int kLargestRowState = 255;

bool isTrue(const QString& text) {
    // Only "true" counts, in any case; an absent attribute reads as empty and so as false.
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A whole number from `low` to `high` written in decimal digits; nullopt for anything else.
std::optional<int> numberBetween(QStringView text, int low, int high) {
    text = text.trimmed();
    // At most ten digits keep n within qint64 before the range check. Signs are not digits, so
    // "-1" and "+5" are refused. Example: " 42 " gives 42, while "4294967296" fails when high is
    // the int maximum.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    qint64 n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    if (n < low || n > high)
        return std::nullopt;
    return static_cast<int>(n);
}

[[noreturn]] void fail(const QString& problem) {
    throw XmlSyntaxError{problem};
}

[[noreturn]] void notAPacket() {
    fail(QStringLiteral("não é um pacote de dados"));
}

class PacketReader {
  public:
    // text_ is declared before scanner_, so it is constructed before the scanner whose source
    // lambda reads from it.
    PacketReader(QIODevice& input, DataPacketSink& sink)
        : text_(input), scanner_([this] { return text_.next(); }), sink_(sink) {}

    void read() {
        readRoot();
        bool metadata = false;
        // The loop runs over the root's children and stops at the first non-start event, the
        // root's end. Unknown children are skipped, and several ROWDATA elements are accepted,
        // with row numbers continuing from one to the next.
        while (scanner_.next() == XmlScanner::Event::Start) {
            if (scanner_.name() == u"METADATA") {
                if (metadata)
                    fail(QStringLiteral("o pacote de dados tem mais de um <METADATA>"));
                readMetadata();
                metadata = true;
            } else if (scanner_.name() == u"ROWDATA") {
                if (!metadata)
                    fail(QStringLiteral("<ROWDATA> vem antes de <METADATA>"));
                readRows();
            } else {
                skip();
            }
        }
        if (!metadata)
            fail(QStringLiteral("o pacote de dados não tem <METADATA>"));
        scanner_.next();  // only the end of the document may follow the root
    }

  private:
    // Anything but a DATAPACKET element first is not a data packet, whatever else it is.
    void readRoot() {
        XmlScanner::Event first = XmlScanner::Event::Done;
        // A syntax error in the very first event is also replaced by notAPacket's message, so
        // input that is not XML at all gets that one message.
        try {
            first = scanner_.next();
        } catch (const XmlSyntaxError&) {
            notAPacket();
        }
        if (first != XmlScanner::Event::Start || scanner_.name() != u"DATAPACKET")
            notAPacket();
    }

    // Consumes the rest of the element whose start was just read.
    void skip() {
        // Every event other than Start counts as closing an element, so depth returns to 0 at the
        // matching end.
        for (int depth = 1; depth > 0;)
            depth += scanner_.next() == XmlScanner::Event::Start ? 1 : -1;
    }

    QString attribute(const char* name) const {
        // Matching is exact and case-sensitive, and an absent attribute gives the same empty
        // string as an empty one.
        for (const auto& [key, value] : scanner_.attributes()) {
            if (key == QLatin1String(name))
                return value;
        }
        return {};
    }

    void readMetadata() {
        PacketMetadata metadata;
        while (scanner_.next() == XmlScanner::Event::Start) {
            if (scanner_.name() == u"FIELDS") {
                while (scanner_.next() == XmlScanner::Event::Start) {
                    // readField uses only the start tag's attributes. skip then consumes the rest
                    // of FIELD, and any other child of FIELDS is skipped unread.
                    if (scanner_.name() == u"FIELD")
                        fields_.push_back(readField());
                    skip();
                }
            } else if (scanner_.name() == u"PARAMS") {
                readParams(metadata);
            } else {
                skip();
            }
        }
        // fields_ is kept after the copy because readRow still maps row attributes through it.
        metadata.fields = fields_;
        sink_.metadata(std::move(metadata));
    }

    FieldDef readField() const {
        if (fields_.size() >= static_cast<std::size_t>(packet_limits::kMaxFields))
            fail(QStringLiteral("o pacote de dados tem mais de %1 campos")
                     .arg(packet_limits::kMaxFields));
        FieldDef def;
        def.packet.attrName = attribute("attrname");
        const QString fieldName = attribute("fieldname");
        // Each name falls back to the other. attrname="CODE" alone gives the name CODE, and
        // fieldname="Codigo" alone gives attrName Codigo. With neither, the field is refused by
        // its position counted from 1.
        def.name = fieldName.isEmpty() ? def.packet.attrName : fieldName;
        if (def.packet.attrName.isEmpty())
            def.packet.attrName = def.name;
        if (def.name.isEmpty())
            fail(QStringLiteral("o campo %1 não tem attrname").arg(fields_.size() + 1));
        def.packet.fieldType = attribute("fieldtype");
        def.packet.subtype = attribute("SUBTYPE");
        if (def.packet.fieldType.isEmpty())
            fail(QStringLiteral("campo '%1': falta fieldtype").arg(echoedText(def.name)));
        if (def.packet.fieldType.compare(QLatin1String("nested"), Qt::CaseInsensitive) == 0)
            fail(QStringLiteral("campo '%1': um dataset aninhado (nested) não é aceito")
                     .arg(echoedText(def.name)));
        const auto type = fieldTypeOfPacket(def.packet.fieldType, def.packet.subtype);
        if (!type)
            fail(QStringLiteral("campo '%1': tipo desconhecido '%2'")
                     .arg(echoedText(def.name), echoedText(def.packet.fieldType)));
        def.type = *type;
        // WIDTH is a precision only for fixed-point numbers; elsewhere a size nothing
        // allocates by. DECIMALS means something only for them.
        const bool fixed = def.type == FieldType::Decimal;
        // With no WIDTH the size is 0. A field that is not Decimal may declare any non-negative
        // int.
        def.size = declared(
            def, "WIDTH", fixed ? packet_limits::kMaxFixedWidth : std::numeric_limits<int>::max());
        if (fixed)
            def.scale = declared(def, "DECIMALS", packet_limits::kMaxDecimals);
        def.required = isTrue(attribute("required"));
        def.packet.readOnly = isTrue(attribute("readonly"));
        def.packet.hidden = isTrue(attribute("hidden"));
        def.packet.linkField = isTrue(attribute("linkfield"));
        return def;
    }

    // A size the field declares, 0 when it declares none.
    int declared(const FieldDef& def, const char* name, int largest) const {
        const QString text = attribute(name);
        // WIDTH="" counts as undeclared, the same as having no attribute.
        if (text.isEmpty())
            return 0;
        const auto n = numberBetween(text, 0, largest);
        if (!n)
            fail(QStringLiteral("campo '%1': %2 \"%3\" não está entre 0 e %4")
                     .arg(echoedText(def.name), QLatin1String(name), echoedText(text))
                     .arg(largest));
        return *n;
    }

    void readParams(PacketMetadata& metadata) {
        for (const auto& [key, value] : scanner_.attributes()) {
            // CHANGE_LOG is parsed into numbers. Every other attribute is kept as text, in
            // document order.
            if (key == u"CHANGE_LOG")
                metadata.changeLog = changeLog(value);
            else
                metadata.params.attributes.append({key.toString(), value});
        }
        while (scanner_.next() == XmlScanner::Event::Start) {
            if (scanner_.name() == u"PARAM") {
                Attributes param;
                for (const auto& [key, value] : scanner_.attributes())
                    param.append({key.toString(), value});
                metadata.params.paramElements.append(param);
            }
            // skip runs for every child: it closes a PARAM whose attributes were taken, or passes
            // over anything else.
            skip();
        }
    }

    static std::vector<int> changeLog(const QString& text) {
        std::vector<int> numbers;
        // Runs of spaces are allowed because empty parts are skipped, so "1 0 4  3 2 8" gives {1,
        // 0, 4, 3, 2, 8}. The count of numbers is not checked here.
        for (const QStringView n : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts)) {
            const auto number = numberBetween(n, 0, std::numeric_limits<int>::max());
            if (!number)
                fail(QStringLiteral("CHANGE_LOG com o número inválido \"%1\"").arg(echoedText(n)));
            numbers.push_back(*number);
        }
        return numbers;
    }

    void readRows() {
        while (scanner_.next() == XmlScanner::Event::Start) {
            if (scanner_.name() == u"ROW")
                readRow();
            skip();
        }
    }

    void readRow() {
        // rows_ is incremented first, so rows are numbered from 1 and every ROW counts toward
        // kMaxRows, whatever its RowState.
        if (++rows_ > packet_limits::kMaxRows)
            fail(QStringLiteral("o pacote de dados tem mais de %1 registros")
                     .arg(packet_limits::kMaxRows));
        std::vector<Value> values(fields_.size());
        int state = 0;
        for (const auto& [key, text] : scanner_.attributes()) {
            if (key == u"RowState") {
                const auto n = numberBetween(text, 0, kLargestRowState);
                if (!n)
                    fail(QStringLiteral("registro %1: RowState \"%2\" inválido")
                             .arg(rows_)
                             .arg(echoedText(text)));
                state = *n;
                continue;
            }
            const int f = fieldOfAttribute(key);
            // Attributes that name no field are ignored, and a row without RowState has state 0.
            if (f < 0)
                continue;
            const FieldDef& def = fields_[static_cast<std::size_t>(f)];
            auto value = parsePacketValue(def, text);
            if (!value)
                fail(QStringLiteral("campo '%1', registro %2: valor inválido \"%3\" para o tipo %4")
                         .arg(echoedText(def.name))
                         .arg(rows_)
                         .arg(echoedText(text), echoedText(def.packet.fieldType)));
            values[static_cast<std::size_t>(f)] = std::move(*value);
        }
        sink_.row(std::move(values), state, rows_);
    }

    // Row attributes come in field order, so the field after the last one found is tried first.
    int fieldOfAttribute(QStringView name) {
        const int count = static_cast<int>(fields_.size());
        for (int k = 0; k < count; ++k) {
            // Example: with fields A, B and C and lastField_ at A, B is tried first, so attributes
            // in field order are each found on the first try. With no fields, count is 0 and the
            // loop ends before any modulo.
            const int f = (lastField_ + 1 + k) % count;
            if (fields_[static_cast<std::size_t>(f)].packet.attrName == name) {
                lastField_ = f;
                return f;
            }
        }
        return -1;
    }

    PacketText text_;
    XmlScanner scanner_;
    DataPacketSink& sink_;
    std::vector<FieldDef> fields_;
    qint64 rows_ = 0;
    // Starting at -1 makes the first search begin at field 0.
    int lastField_ = -1;
};

}  // namespace

void readDataPacket(QIODevice& input, const QString& source, DataPacketSink& sink) {
    try {
        PacketReader(input, sink).read();
    } catch (const XmlSyntaxError& e) {
        // Only XmlSyntaxError, including a sink's refusal of a row, gets the source prefix; other
        // exceptions pass through unchanged.
        throw DatasetError(QStringLiteral("%1: %2").arg(echoedPath(source), e.problem));
    }
}

void openPacketFile(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(echoedPath(file.fileName()), file.errorString()));
}

TableContent readDataPacket(const QByteArray& bytes, const QString& source) {
    QBuffer buffer;
    // The bytes are read through an in-memory QBuffer, so the device reader serves both overloads.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readDataPacket(buffer, source);
}

}  // namespace albor
