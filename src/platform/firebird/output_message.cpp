/*
 * Turns the server's description of a statement's output into two lists and a buffer. One list
 * holds the columns that callers see. The other holds where each field and its null flag lie in
 * the row buffer. The buffer is sized to the whole message and is filled by the fetch through
 * buffer(). decode() then reads each field from its offset into a Value. The metadata reference is
 * held for the object's lifetime and released in the destructor, or at once if construction fails.
 */
#include "platform/firebird/output_message.h"

#include <ibase.h>

#include "platform/ansi/ansi.h"
#include "platform/firebird/blob_io.h"
#include "platform/firebird/wire_format.h"

namespace albor::fb {
namespace {

// Sub types 1 and 2 mark NUMERIC and DECIMAL, also those with no fraction digits.
bool isExactNumeric(int subType, int scale) {
    // A negative scale always means an exact number; with scale 0 the sub type decides. For
    // example, a NUMERIC(9,0) stored as SQL_LONG has a non-zero sub type and becomes Decimal,
    // while a plain integer column has sub type 0 and becomes Integer.
    return scale < 0 || subType != 0;
}

ColumnType columnType(const QString& name, unsigned type, int subType, int scale,
                      unsigned charSet) {
    switch (type) {
        case SQL_TEXT:
        case SQL_VARYING:
            // Text in the octets character set is raw bytes, so it is reported as Blob rather than
            // as characters.
            return charSet == wire::kCharsetOctets ? ColumnType::Blob : ColumnType::Text;
        case SQL_NULL:
            return ColumnType::Text;
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            return isExactNumeric(subType, scale) ? ColumnType::Decimal : ColumnType::Integer;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return ColumnType::Double;
        case SQL_TYPE_DATE:
            return ColumnType::Date;
        case SQL_TYPE_TIME:
            return ColumnType::Time;
        case SQL_TIMESTAMP:
            return ColumnType::Timestamp;
        case SQL_BLOB:
            return subType == isc_blob_text && charSet != wire::kCharsetOctets
                       ? ColumnType::TextBlob
                       : ColumnType::Blob;
        case SQL_BOOLEAN:
            return ColumnType::Boolean;
    }
    // Any type not listed ends construction; the constructor's catch releases the metadata before
    // this propagates.
    throw DatasetError(
        QStringLiteral("Column '%1' has a data type (%2) that cannot be read").arg(name).arg(type));
}

std::int64_t readInteger(unsigned type, const unsigned char* at) {
    switch (type) {
        case SQL_SHORT:
            return wire::read<std::int16_t>(at);
        case SQL_LONG:
            return wire::read<std::int32_t>(at);
    }
    // Only the three integer types are passed in, so SQL_INT64 takes this 8-byte read.
    return wire::read<std::int64_t>(at);
}

}  // namespace

OutputMessage::OutputMessage(Firebird::ThrowStatusWrapper* status,
                             Firebird::IMessageMetadata* metadata)
    : metadata_(metadata) {
    try {
        // Every call on the throwing status raises on error, which the catch below handles.
        const unsigned count = metadata->getCount(status);
        for (unsigned i = 0; i < count; ++i) {
            Field f{metadata->getType(status, i),      metadata->getSubType(status, i),
                    metadata->getScale(status, i),     metadata->getCharSet(status, i),
                    metadata->getLength(status, i),    metadata->getOffset(status, i),
                    metadata->getNullOffset(status, i)};
            const QString name = ansi::decode(metadata->getAlias(status, i));
            // With the connection in WIN1252 every character takes one byte.
            const bool text = f.type == SQL_TEXT || f.type == SQL_VARYING;
            // Only text columns report a length; the negated scale gives the count of fraction
            // digits, e.g. scale -2 becomes 2.
            columns_.push_back(Column{name, columnType(name, f.type, f.subType, f.scale, f.charSet),
                                      text ? static_cast<int>(f.length) : 0, -f.scale,
                                      metadata->isNullable(status, i) != 0});
            fields_.push_back(f);
        }
        // The offsets and null offsets taken above index into this buffer, so it must span the
        // whole message.
        buffer_.resize(metadata->getMessageLength(status));
    } catch (...) {
        // A constructor that throws never runs the destructor, so the reference it took over is
        // released here before rethrowing.
        metadata_->release();
        throw;
    }
}

OutputMessage::~OutputMessage() {
    metadata_->release();
}

void OutputMessage::decode(Session& session, Firebird::ITransaction* transaction,
                           std::vector<Value>& row) const {
    // Resizing reuses the caller's row across fetches; every slot is overwritten below.
    row.resize(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i)
        row[i] = decodeField(session, transaction, fields_[i]);
}

Value OutputMessage::decodeField(Session& session, Firebird::ITransaction* transaction,
                                 const Field& field) const {
    // The null flag is a 16-bit value at its own offset; when it is set, the data bytes are
    // ignored.
    if (wire::read<std::int16_t>(&buffer_[field.nullOffset]) != 0)
        return {};
    const unsigned char* at = &buffer_[field.offset];
    switch (field.type) {
        case SQL_TEXT:
        case SQL_VARYING: {
            const bool varying = field.type == SQL_VARYING;
            // VARYING data starts with a 2-byte length followed by the bytes. TEXT uses the
            // declared length, so trailing blanks of a fixed-length column are kept.
            const auto length = varying ? wire::read<std::uint16_t>(at) : field.length;
            const auto* text = reinterpret_cast<const char*>(varying ? at + 2 : at);
            if (field.charSet == wire::kCharsetOctets)
                return QByteArray(text, length);
            // NONE columns hold the product's Windows-1252 bytes unchanged.
            return ansi::decode(QByteArray::fromRawData(text, length));
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            // For exact numbers this is the unscaled value, e.g. stored 12345 with scale -2
            // becomes Decimal(12345, 2).
            const std::int64_t units = readInteger(field.type, at);
            if (isExactNumeric(field.subType, field.scale))
                return Decimal(units, -field.scale);
            return units;
        }
        case SQL_FLOAT:
            return static_cast<double>(wire::read<float>(at));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return wire::read<double>(at);
        case SQL_TYPE_DATE:
            return wire::toDate(wire::read<ISC_DATE>(at));
        case SQL_TYPE_TIME:
            return wire::toTime(wire::read<ISC_TIME>(at));
        case SQL_TIMESTAMP:
            return wire::toDateTime(wire::read<ISC_TIMESTAMP>(at));
        case SQL_BLOB: {
            // The field holds only the blob id; the content is read in the given transaction,
            // which must still be open.
            QByteArray bytes = readBlob(session, transaction, wire::read<ISC_QUAD>(at));
            if (field.subType == isc_blob_text && field.charSet != wire::kCharsetOctets) {
                return ansi::decode(bytes);
            }
            return bytes;
        }
        case SQL_BOOLEAN:
            return wire::read<FB_BOOLEAN>(at) != 0;
    }
    return {};  // SQL_NULL: the column of a bare NULL
}

}  // namespace albor::fb
